#include "app/frmsplash.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "app/centering.h"
#include "app/font_families.h"
#include "app/splash_picture.h"
#include "app/twips.h"

namespace {
constexpr int kLastTick = 300;
constexpr int kKeepTick = 20;

// The logo's letters in block capitals, five cells wide and seven high. Drawn from cells, the
// logo needs no font: the splash is up before any font has to be found.
constexpr const char* kLogoLetters[][7] = {
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},  // I
    {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"},  // N
};

QPixmap drawLogo(QSize size) {
    QPixmap logo(size);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    constexpr int kLetters = std::size(kLogoLetters);
    constexpr int kColumns = kLetters * 6 - 1;  // a blank column between letters
    const int cell = std::max(1, std::min(size.width() / kColumns, size.height() * 2 / 5 / 7));
    const int left = (size.width() - kColumns * cell) / 2;
    const int top = size.height() / 4;
    QLinearGradient g(0, top, 0, top + 7 * cell);
    g.setColorAt(0.0, QColor(0xFF, 0xD0, 0x40));
    g.setColorAt(1.0, QColor(0xC0, 0x30, 0x10));
    const QBrush fire(g);
    for (int letter = 0; letter < kLetters; ++letter)
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (kLogoLetters[letter][row][col] == '#')
                    p.fillRect(left + (letter * 6 + col) * cell, top + row * cell, cell, cell,
                               fire);
    return logo;
}

void colours(QWidget* w, QColor text, std::optional<QColor> back) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    if (back) {
        p.setColor(QPalette::Window, *back);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QFont makeFont(const char* family, double points, bool bold) {
    return classicFont(family, QFont::SansSerif, points, bold);
}

// Impact is narrow; the font that stands in for it may not be, and the credit must show whole.
// The width of a line grows with the font's size, so one measurement gives the size that fits
// (in half points, no smaller than 8); a second makes sure of it.
void fitFont(QLabel* label) {
    QFont f = label->font();
    const int room = label->width() - 8;
    const int wide = QFontMetrics(f).horizontalAdvance(label->text());
    if (wide <= room) return;
    f.setPointSizeF(std::max(8.0, std::floor(f.pointSizeF() * room / wide * 2) / 2));
    if (QFontMetrics(f).horizontalAdvance(label->text()) > room && f.pointSizeF() > 8)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
}

// A label of the splash. Shown from the kept picture, it draws nothing of its own, or, for
// the "LOADING" line, the state of the picture that has as many dots as its text.
class SplashLabel : public QLabel {
  public:
    using QLabel::QLabel;

    void showFromPicture(QImage states = {}, int stateCount = 0) {
        pictured_ = true;
        setAutoFillBackground(false);
        if (stateCount <= 0 || states.isNull()) return;
        states_ = std::move(states);
        states_.setDevicePixelRatio(devicePixelRatioF());
        stateCount_ = stateCount;
    }

    // Once the splash is gone its states are only memory.
    void dropPicture() {
        states_ = {};
        stateCount_ = 0;
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!pictured_) return QLabel::paintEvent(event);
        if (stateCount_ == 0) return;
        const int dots = int(text().size() - text().trimmed().remove('.').size());
        const int h = states_.height() / stateCount_;
        const int state = std::clamp(dots, 0, stateCount_ - 1);
        QPainter(this).drawImage(QPointF(0, 0), states_, QRectF(0, state * h, states_.width(), h));
    }

  private:
    bool pictured_ = false;
    QImage states_;  // every state of the line, one below the other
    int stateCount_ = 0;
};

constexpr int kLoadingStates = kLastTick / 10 + 1;
const char kLoading[] = "LOADING";

// Everything the picture shows that could change between versions of the program.
QString pictureTexts(const frmSplash& s) {
    QStringList texts;
    for (const QLabel* l : {s.lblVersion, s.Label3, s.Label2, s.lblWarning})
        texts << l->objectName() + ':' + l->text() + ':' + l->font().toString() +
                     QString::number(l->x()) + ',' + QString::number(l->y());
    return texts.join('|');
}

QSize pixels(QSize size, qreal scale) { return (QSizeF(size) * scale).toSize(); }

// Each state of the "LOADING" line in its place, one below the other, drawn as the label draws
// its plain text (its background, then its text by the style, centred in it), without a pass
// of the label's own painting for each.
void drawLoadingStates(const QLabel& label, QImage& into) {
    QPainter painter(&into);
    painter.setFont(label.font());
    const QPalette& palette = label.palette();
    const int flags =
        int(QStyle::visualAlignment(Qt::LeftToRight, label.alignment())) | Qt::TextForceLeftToRight;
    for (int i = 0; i < kLoadingStates; ++i) {
        const QRect place = label.rect().translated(0, i * label.height());
        painter.fillRect(place, palette.brush(label.backgroundRole()));
        label.style()->drawItemText(&painter, label.contentsRect().translated(place.topLeft()),
                                    flags, palette, label.isEnabled(), kLoading + QString(i, '.'),
                                    label.foregroundRole());
    }
}
}  // namespace

frmSplash::frmSplash(Host& host, std::function<void()> openMain, QWidget* parent,
                     const QString& pictureFolder)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      host_(host),
      openMain_(std::move(openMain)) {
    setObjectName("frmSplash");
    setFixedSize(twipsRect(0, 0, 7380, 4245).size());
    setFocusPolicy(Qt::StrongFocus);
    const QColor navy(0x00, 0x00, 0x80);
    colours(this, Qt::white, QColor(Qt::black));

    Frame1 = placeControl<QFrame>(this, "Frame1", 150, 180, 7080, 3930);
    Frame1->setFrameShape(QFrame::NoFrame);
    colours(Frame1, Qt::white, navy);
    Frame1->installEventFilter(this);

    imgLogo = placeControl<SplashLabel>(Frame1, "imgLogo", 840, -360, 5400, 2160);
    lblVersion =
        placeControl<SplashLabel>(Frame1, "lblVersion", 4920, 1800, 1500, 300, "Version 3.5");
    Label3 = placeControl<SplashLabel>(Frame1, "Label3", 1440, 2520, 3975, 495,
                                       "by the Tarvolin developers");
    Label2 = placeControl<SplashLabel>(Frame1, "Label2", 1920, 3120, 3015, 255, kLoading);
    lblWarning =
        placeControl<SplashLabel>(Frame1, "lblWarning", 150, 3660, 6855, 195,
                                  "Warning: I am not responisble for any thing this product does.");

    // The fonts as asked for; which installed family stands in is only looked up when the
    // splash is drawn here rather than shown from its picture.
    const struct {
        QLabel* label;
        const char* family;
        double points;
        bool bold;
    } fonts[] = {{lblVersion, "Arial", 12, true},
                 {Label3, "Impact", 18, false},
                 {Label2, "Arial", 9.75, true},
                 {lblWarning, "Arial", 8.25, false}};
    for (const auto& f : fonts) {
        QFont font(f.family);
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(f.points);
        font.setBold(f.bold);
        f.label->setFont(font);
    }
    if (!pictureFolder.isEmpty()) {
        picturePath_ = splashPicturePath(pictureFolder, pictureTexts(*this), devicePixelRatioF());
        const QSize loading = pixels(Label2->size(), devicePixelRatioF());
        picture_ = readSplashPicture(picturePath_, pixels(Frame1->size(), devicePixelRatioF()),
                                     {loading.width(), loading.height() * kLoadingStates});
    }
    for (const auto& f : fonts)
        if (!picture_) f.label->setFont(makeFont(f.family, f.points, f.bold));

    if (!picture_) imgLogo->setPixmap(drawLogo(imgLogo->size()));

    colours(lblVersion, QColor(0x00, 0xFF, 0x00), std::nullopt);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (picture_)
        lblVersion->resize(picture_->versionSize);
    else
        lblVersion->adjustSize();

    colours(Label3, Qt::white, navy);
    Label3->setAlignment(Qt::AlignCenter);
    if (picture_) {
        QFont f = Label3->font();
        f.setPointSizeF(picture_->creditPoints);
        Label3->setFont(f);
    } else {
        fitFont(Label3);
    }

    colours(Label2, QColor(0xFF, 0x00, 0x00), navy);
    Label2->setAlignment(Qt::AlignCenter);
    colours(lblWarning, QColor(0x00, 0xFF, 0x00), std::nullopt);
    if (picture_) showPicture();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::ticksDue);
}

void frmSplash::Form_Load() {
    CenterForm(*this, host_);
    Timer1->start();
    running_.start();
}

// The timer's ticks fall every 10 ms from its start. One held up (by what is made while the
// splash stands) is not lost: the ticks that fell in the meantime follow at once, so that the
// splash stands its thirty ticks' time however busy its thread is. The thirtieth always comes
// on a timer event of its own: the main window opened at the end of a burst of ticks was seen
// to be drawn twice.
void frmSplash::ticksDue() {
    const qint64 due = running_.isValid() ? running_.elapsed() / Timer1->interval() : 0;
    do Timer1_Timer();
    while (Timer1->isActive() && a_ < kLastTick - 10 && a_ / 10 < due);
}

void frmSplash::Timer1_Timer() {
    if (a_ >= kLastTick) return;
    Label2->setText(Label2->text() + '.');
    a_ += 10;
    // Drawn here, the splash is kept as a picture once it stands; on the screen
    // the rest of its ticks are then shown from the picture, as on later starts.
    if (a_ == kKeepTick && !picture_ && !picturePath_.isEmpty()) {
        SplashPicture kept = keepPicture();
        if (isVisible()) {
            picture_ = std::move(kept);
            showPicture();
        }
    }
    if (a_ == kLastTick) {
        Timer1->stop();
        if (picture_) dropPicture();
        // The main window must be open before the splash goes, or the program would end with
        // its last window.
        setAttribute(Qt::WA_QuitOnClose, false);
        close();
        if (openMain_) openMain_();
    }
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty() || event->key() == Qt::Key_Escape ||
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Backspace) {
        Timer1->stop();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Frame1 && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!Frame1->childAt(press->position().toPoint())) {
            Timer1->stop();
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frmSplash::shownFromPicture() const { return picture_.has_value(); }

void frmSplash::showPicture() {
    picture_->panel.setDevicePixelRatio(devicePixelRatioF());
    QPalette p = Frame1->palette();
    p.setBrush(QPalette::Window, QBrush(picture_->panel));
    Frame1->setPalette(p);
    for (QLabel* l : {imgLogo, lblVersion, Label3, lblWarning})
        static_cast<SplashLabel*>(l)->showFromPicture();
    static_cast<SplashLabel*>(Label2)->showFromPicture(picture_->loading, kLoadingStates);
}

// Drawn here once, the splash is kept as a picture for the next start: the panel, and the
// "LOADING" line with each number of dots. A picture that can not be kept is no fault.
SplashPicture frmSplash::keepPicture() {
    SplashPicture p;
    p.panel = Frame1->grab().toImage();
    // Every state drawn straight into its place in one image, one painter for them all.
    const qreal scale = devicePixelRatioF();
    const QSize state = pixels(Label2->size(), scale);
    p.loading = QImage(state.width(), state.height() * kLoadingStates, p.panel.format());
    p.loading.setDevicePixelRatio(scale);
    p.loading.fill(Qt::transparent);
    drawLoadingStates(*Label2, p.loading);
    p.loading.setDevicePixelRatio(1);
    p.versionSize = lblVersion->size();
    p.creditPoints = Label3->font().pointSizeF();
    writeSplashPicture(picturePath_, p);
    return p;
}

// The splash stays in memory while the program runs; its picture need not, nor the kept file
// the picture is shown from.
void frmSplash::dropPicture() {
    QPalette p = Frame1->palette();
    p.setBrush(QPalette::Window, QColor(0x00, 0x00, 0x80));
    Frame1->setPalette(p);
    static_cast<SplashLabel*>(Label2)->dropPicture();
    picture_->panel = {};
    picture_->loading = {};
}
