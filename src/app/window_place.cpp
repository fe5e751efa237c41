#include "app/window_place.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/centering.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {
constexpr char kSection[] = "Window";

bool wholeNumber(const QString& text, int* value) {
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

// A place that shows none of its title on any screen is of no use: the user could not reach
// the window to move it back.
bool onSomeScreen(const QRect& place) {
    const QRect title(place.topLeft(), QSize(place.width(), 20));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(title)) return true;
    return false;
}

// A smaller screen than the one the size was stored on: the window fits it again.
QRect fittedToScreen(QRect place, QSize smallest) {
    if (const QScreen* screen = QGuiApplication::screenAt(place.topLeft()))
        place.setSize(
            place.size().boundedTo(screen->availableGeometry().size()).expandedTo(smallest));
    return place;
}

void writePlace(const QString& inifile, const QRect& r) {
    const std::pair<const char*, int> keys[] = {
        {"left", r.x()}, {"top", r.y()}, {"width", r.width()}, {"height", r.height()}};
    for (const auto& [key, value] : keys)
        if (!WriteSetting(inifile, kSection, key, QString::number(value))) return;
}

// Writes the place on closing, only when it differs from the place the window opened with:
// a settings file stays as it is until the user moves or resizes the window.
class PlaceKeeper : public QObject {
  public:
    PlaceKeeper(QWidget& window, const LauncherState& state)
        : QObject(&window), window_(window), state_(state) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        // The place the window opened at, once the window system has placed it.
        if (event->type() == QEvent::Show && !opened_.isValid()) opened_ = window_.geometry();
        if (event->type() == QEvent::Close && opened_.isValid()) {
            const QRect now = window_.geometry();
            if (now != opened_ && !state_.inifile.isEmpty()) {
                writePlace(state_.inifile, now);
                opened_ = now;
            }
        }
        return false;
    }

  private:
    QWidget& window_;
    const LauncherState& state_;
    QRect opened_;
};
}  // namespace

bool parseWindowPlace(const QString& left, const QString& top, const QString& width,
                      const QString& height, QSize smallest, QRect* place) {
    int l = 0, t = 0, w = 0, h = 0;
    if (!wholeNumber(left, &l) || !wholeNumber(top, &t) || !wholeNumber(width, &w) ||
        !wholeNumber(height, &h))
        return false;
    if (w < smallest.width() || h < smallest.height() || w > 100000 || h > 100000) return false;
    *place = QRect(l, t, w, h);
    return true;
}

void restoreWindowPlace(QWidget& window, Host& host, LauncherState& state) {
    LauncherState& s = state;
    const QString left = ReadSetting(s.inifile, s.inibuf, kSection, "left", "");
    const QString top = ReadSetting(s.inifile, s.inibuf, kSection, "top", "");
    const QString width = ReadSetting(s.inifile, s.inibuf, kSection, "width", "");
    const QString height = ReadSetting(s.inifile, s.inibuf, kSection, "height", "");
    QRect stored;
    if (parseWindowPlace(left, top, width, height, window.minimumSizeHint(), &stored)) {
        if (onSomeScreen(stored)) {
            window.setGeometry(fittedToScreen(stored, window.minimumSizeHint()));
        } else {
            // A screen that is no longer there: the size stays, centred as always.
            window.resize(stored.size());
            CenterForm(window, host);
        }
    }
    window.installEventFilter(new PlaceKeeper(window, state));
}
