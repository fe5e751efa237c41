#include "app/level_tab/map_chooser.h"

#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressDialog>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "app/frmd2fe.h"
#include "app/level_tab/level_browser.h"
#include "app/level_tab/level_view.h"
#include "app/line_tip.h"
#include "app/twips.h"
#include "app/wiring.h"
#include "engines/engine_table.h"
#include "launch/map_warp.h"
#include "maps/map_loader.h"
#include "maps/map_preview.h"
#include "maps/name_text.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "platform/host.h"

namespace {
// The popup's drawing at the classic size; in a larger window the drawing fills its place.
constexpr int kPopupSize = 256;
// Below this the place beside the choice is too small to draw in; the popup stands in.
constexpr int kSmallestPlace = 96;
// A run waiting for the map reading shows that it waits once it has waited this long.
constexpr int kWaitShownAfterMs = 300;

// The drawing fills its picture along one side and starts at the top left corner; it is shown
// in the middle of its place.
QImage pictureImage(const MapPicture& p) {
    int left = p.width, right = -1, top = p.height, bottom = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.pixels[size_t(y) * size_t(p.width) + size_t(x)] != kPreviewBackground) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Moved by the difference of the room left on either side, halved.
    const int dx = right < 0 ? 0 : ((p.width - 1 - right) - left) / 2;
    const int dy = bottom < 0 ? 0 : ((p.height - 1 - bottom) - top) / 2;
    QImage image(p.width, p.height, QImage::Format_ARGB32);
    image.fill(kPreviewBackground);
    for (int y = std::max(0, -dy); y < p.height && y + dy < p.height; ++y) {
        const uint32_t* from = p.pixels.data() + size_t(y) * size_t(p.width);
        auto* to = reinterpret_cast<uint32_t*>(image.scanLine(y + dy));
        const int first = std::max(0, -dx), last = std::min(p.width, p.width - dx);
        std::copy(from + first, from + last, to + first + dx);
    }
    return image;
}
}  // namespace

QPoint popupPlace(const QRect& choice, QSize popup, const QRect& window, const QRect& screen) {
    QPoint at(choice.left(), choice.top() - popup.height() - 4);
    // Within the window's right edge where it is wide enough, and on the screen in any case;
    // below the choice when there is no room above it.
    if (popup.width() <= window.width())
        at.setX(std::min(at.x(), window.right() - popup.width() + 1));
    if (screen.isValid()) {
        if (at.y() < screen.top()) at.setY(choice.bottom() + 5);
        at.setX(std::clamp(at.x(), screen.left(),
                           std::max(screen.left(), screen.right() - popup.width() + 1)));
        at.setY(std::clamp(at.y(), screen.top(),
                           std::max(screen.top(), screen.bottom() - popup.height() + 1)));
    }
    return at;
}

MapChoiceInput readMapChoiceInput(const LevelView& view, const QString& programText,
                                  LauncherState& state) {
    const LevelSelection levels = selectedLevels(view, state);
    return mapChoiceInput({.section = state.nameofgame,
                           .programText = programText,
                           .gameData = state.iwad,
                           .levelFolder = levels.folder,
                           .levelNames = levels.names});
}

MapChooser::MapChooser(QWidget& window, QWidget* page, LevelView& view, const MapChoiceBoxes& boxes,
                       Host& host, LauncherState& state)
    : QObject(&window), window_(window), view_(view), boxes_(boxes), host_(host), state_(state) {
    // Below the text files' list, in the room the classic tab leaves under it.
    const int top = view.File2->geometry().bottom() + 5;
    const QRect list = view.File2->geometry();
    Label20 = new QLabel(QStringLiteral("Map:"), page);
    Label20->setObjectName("Label20");
    Label20->setGeometry(list.x(), top + 3, twipsRect(0, 0, 435, 255).width(), 17);
    cbomap = new QComboBox(page);
    cbomap->setObjectName("cbomap");
    const int comboLeft = Label20->geometry().right() + 2;
    cbomap->setGeometry(comboLeft, top, view.txtextrawads->geometry().right() - comboLeft + 1, 21);
    cbomap->setAccessibleName("Map:");
    cbomap->setEnabled(false);
    Label20->setBuddy(cbomap);
    // The drawing's place: none at the classic size, the room the level lists give up when
    // the window grows.
    imgmap = new QLabel(page);
    imgmap->setObjectName("imgmap");
    imgmap->setGeometry(list.x(), top - 2, list.width(), 0);
    imgmap->setAccessibleName("Map preview");
    imgmap->setAlignment(Qt::AlignCenter);
    imgmap->hide();
    // Shown once a level file is chosen: until then there is nothing to choose, and the
    // window's first paint is the classic one.
    Label20->hide();
    cbomap->hide();
    cbomap->installEventFilter(this);
    connect(cbomap, &QComboBox::currentIndexChanged, this, [this] { askPicture(); });
    connect(cbomap, &QComboBox::activated, this, &MapChooser::choose);
}

// The worker and the popup are made when first needed: the window's start pays for neither.
MapLoader& MapChooser::loader() {
    if (loader_) return *loader_;
    loader_ = new MapLoader(this);
    connect(loader_, &MapLoader::listReady, this, &MapChooser::showList);
    connect(loader_, &MapLoader::needsReady, this, [this](unsigned needs) {
        deepNeeds_ = needs;
        needsKnown_ = true;
        showTip();
    });
    connect(loader_, &MapLoader::pictureReady, this,
            [this](const QByteArray&, const MapRead& map, const MapPicture& picture) {
                const QString line = cbomap->currentText();
                QString description = map.error.isEmpty()
                                          ? pictureDescription(line, map.geometry, picture)
                                          : line + QStringLiteral(": ") + unreadableText(map.error);
                const QPixmap pixmap = QPixmap::fromImage(pictureImage(picture));
                for (QLabel* l : {imgmap, &popup()}) {
                    l->setPixmap(pixmap);
                    l->setAccessibleDescription(description);
                    l->setToolTip(description);
                }
            });
    return *loader_;
}

QLabel& MapChooser::popup() {
    if (!popup_) {
        popup_ = new QLabel(&window_, Qt::ToolTip);
        popup_->setObjectName("mapPopup");
        popup_->setAccessibleName("Map preview");
    }
    return *popup_;
}

bool MapChooser::busy() const { return loader_ && loader_->busy(); }

QString MapChooser::filePath(int file) const {
    const bool data = !input_.gameData.isEmpty();
    if (data && file == 0) return input_.gameData;
    const int level = data ? file - 1 : file;
    return level >= 0 && level < list_.levelFiles.size() ? list_.levelFiles[level] : QString();
}

// Nothing is read before a level file is chosen.
void MapChooser::refresh() {
    const MapChoiceInput in = readMapChoiceInput(view_, boxes_.txtexe->text(), state_);
    const bool sameFiles = in.levelFiles == input_.levelFiles && in.archives == input_.archives &&
                           in.gameData == input_.gameData;
    if (sameFiles && in.section == input_.section && in.programName == input_.programName) return;
    input_ = in;
    Label20->setVisible(!in.noFiles());
    cbomap->setVisible(!in.noFiles());
    if (sameFiles) {
        showTip();
        return;
    }
    deepNeeds_ = 0;
    needsKnown_ = false;
    if (in.noFiles()) {
        showList({});
        return;
    }
    // The archives' maps are read on the worker: the first look at a large pack reads all of it.
    std::function<QStringList()> packFiles;
    if (!in.archives.isEmpty())
        packFiles = [archives = in.archives, build = in.buildGame] {
            return archiveMapFiles(archives, build);
        };
    loader().requestList(in.gameData, in.levelFiles, std::move(packFiles));
}

void MapChooser::showList(const MapList& list) {
    list_ = list;
    // Archives holding no level file of the game's kind (or refused) leave nothing to choose.
    Label20->setVisible(!list.levelFiles.isEmpty());
    cbomap->setVisible(!list.levelFiles.isEmpty());
    const QSignalBlocker quiet(cbomap);
    cbomap->clear();
    for (const auto& m : list.maps) cbomap->addItem(m.line);
    cbomap->setEnabled(!list.maps.empty());
    // A Build game's warp boxes name the game's own episode and level, never a map file: its
    // first map is the one to look at. For the others the choice shows what the line warps to.
    cbomap->setCurrentIndex(list.maps.empty() ? -1 : input_.buildGame ? 0 : boxesMap());
    if (!list.problems.isEmpty())
        cbomap->setToolTip(list.problems.join(u'\n'));
    else
        cbomap->setToolTip(QString());
    askPicture();
    showTip();
}

void MapChooser::askPicture() {
    const int i = cbomap->currentIndex();
    if (i < 0 || i >= int(list_.maps.size())) {
        for (QLabel* l : {imgmap, popup_})
            if (l) {
                l->clear();
                l->setAccessibleDescription(QString());
            }
        return;
    }
    const auto& m = list_.maps[size_t(i)];
    const QSize size =
        imgmap->height() >= kSmallestPlace ? imgmap->size() : QSize(kPopupSize, kPopupSize);
    pictureSize_ = size;
    loader().requestPicture(filePath(m.file), m.marker, m.buildMap, size);
}

WarpChoice MapChooser::warpFor(const MapChoice& m) const {
    return warpForMap(input_.section, m.marker, m.buildMap, engineByFileName(input_.programName),
                      input_.programName);
}

int MapChooser::boxesMap() const {
    const bool episodic = isEpisodicGame(input_.section);
    const QString typed = warpSwitch(boxes_.txtwarp->text(), boxes_.txtlevel->text(), episodic);
    if (typed.isEmpty()) return -1;
    // A map the data file and a level file both hold is listed once; the level file's wins.
    for (size_t i = 0; i < list_.maps.size(); ++i) {
        const WarpChoice w = warpFor(list_.maps[i]);
        if (w.change && warpSwitch(w.warp, w.level, episodic) == typed) return int(i);
    }
    return -1;
}

void MapChooser::followBoxes() {
    if (fillingBoxes_ || input_.buildGame || list_.maps.empty()) return;
    const int shown = boxesMap();
    if (shown != cbomap->currentIndex()) cbomap->setCurrentIndex(shown);
}

void MapChooser::choose(int index) {
    if (index < 0 || index >= int(list_.maps.size())) return;
    const WarpChoice w = warpFor(list_.maps[size_t(index)]);
    if (w.change) {
        fillingBoxes_ = true;
        boxes_.txtwarp->setText(w.warp);
        boxes_.txtlevel->setText(w.level);
        fillingBoxes_ = false;
    } else if (!w.message.isEmpty()) {
        host_.MessageBox(w.message, Buttons::Ok, QStringLiteral("Tarvolin"));
        // The line still warps where the boxes say; so does the choice.
        followBoxes();
    }
}

MapFitInput MapChooser::fitInput(const MapList& list, unsigned needs) const {
    return {.section = input_.section,
            .programName = input_.programName,
            .needs = list.needs | needs,
            .episodeMaps = list.episodeMaps,
            .numberedMaps = list.numberedMaps,
            .dataEpisodeMaps = list.dataEpisodeMaps,
            .dataNumberedMaps = list.dataNumberedMaps};
}

void MapChooser::showTip() {
    setLineTipPart(boxes_.txtcmdline, LineTipPart::MapFit,
                   mapFit(fitInput(list_, deepNeeds_), engineInstalled, list_.uses).warning);
}

bool MapChooser::awaitNeeds() {
    if (needsKnown_ || !loader_) return needsKnown_;
    // The worker is still reading the files: the window waits for it, painting and showing
    // that it waits after a moment, rather than reading them again itself.
    QProgressDialog wait(QStringLiteral("Reading the maps of the chosen level files..."),
                         QStringLiteral("Cancel"), 0, 0, &window_);
    wait.setObjectName("mapWait");
    wait.setWindowTitle(QStringLiteral("Tarvolin"));
    wait.setWindowModality(Qt::WindowModal);
    QTimer::singleShot(kWaitShownAfterMs, &wait, [&wait] { wait.show(); });
    QEventLoop loop;
    connect(loader_, &MapLoader::needsReady, &loop, &QEventLoop::quit);
    connect(&wait, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    loop.exec();
    return needsKnown_;
}

QString MapChooser::runWarning() {
    refresh();
    if (input_.noFiles() || !needsKnown_) return {};
    return mapFit(fitInput(list_, deepNeeds_), engineInstalled, list_.uses).warning;
}

bool MapChooser::confirmRun() {
    refresh();
    if (!input_.noFiles() && !awaitNeeds()) return false;  // the user gave up waiting
    const QString warning = runWarning();
    if (warning.isEmpty()) return true;
    // Enter answers No: the launcher expects this run to fail.
    return host_.AskDefaultNo(warning + QStringLiteral("\n\nStart the game anyway?"),
                              QStringLiteral("Tarvolin")) == Answer::Yes;
}

bool MapChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cbomap && event->type() == QEvent::Enter && !imgmap->isVisible() && popup_ &&
        !popup_->pixmap().isNull()) {
        popup_->adjustSize();
        const QScreen* screen = cbomap->screen();
        popup_->move(popupPlace(QRect(cbomap->mapToGlobal(QPoint(0, 0)), cbomap->size()),
                                popup_->size(), window_.frameGeometry(),
                                screen ? screen->availableGeometry() : QRect()));
        popup_->show();
    } else if (watched == cbomap &&
               (event->type() == QEvent::Leave || event->type() == QEvent::Hide)) {
        if (popup_) popup_->hide();
    } else if (watched == cbomap &&
               (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // The choice moves when the window grows; the drawing's place, hidden, gets no
        // events of its own until it shows.
        const bool room = imgmap->height() >= kSmallestPlace;
        if (room == imgmap->isHidden()) imgmap->setVisible(room);
        if (room != (pictureSize_.height() >= kSmallestPlace) ||
            (room && pictureSize_ != imgmap->size()))
            askPicture();
    }
    return false;
}

void wireMapChoice(frmd2fe& form) {
    auto* choice = new MapChooser(form, form.SSTab1->widget(frmd2fe::kLevelTab), form.levelView,
                                  {.txtwarp = form.txtwarp,
                                   .txtlevel = form.txtlevel,
                                   .txtexe = form.txtexe,
                                   .txtcmdline = form.txtcmdline},
                                  form.host, form.state);
    form.mapChoice = choice;
    auto refresh = [choice] { choice->refresh(); };
    // The level list shown anew after its folder changed is read once its choice is back.
    auto followList = [&form, choice] {
        if (!form.File1->reshowing()) choice->refresh();
    };
    QObject::connect(form.File1->selectionModel(), &QItemSelectionModel::selectionChanged, choice,
                     followList);
    QObject::connect(form.File1->model(), &QAbstractItemModel::modelReset, choice, followList);
    QObject::connect(form.File1, &FileList::Reshown, choice, followList);
    QObject::connect(form.Dir1, &DirList::Change, choice, refresh);
    QObject::connect(form.txtexe, &QLineEdit::textChanged, choice, refresh);
    // What the user types in the warp boxes is what the choice shows.
    for (QLineEdit* box : {form.txtwarp, form.txtlevel})
        QObject::connect(box, &QLineEdit::textChanged, choice, [choice] { choice->followBoxes(); });
}
