// The level tab's "Map:" choice in the real window: the maps of the chosen files by name,
// warp by choosing one, the drawing, and the run's question for an engine that can't run them.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTextDocument>
#include <QThreadPool>
#include <QTimer>
#include <memory>

#include "app/level_tab/map_chooser.h"
#include "launch/launch_fixture.h"
#include "maps/map_fixture.h"
#include "maps/map_preview.h"
#include "packs/pack_files.h"
#include "support/window_controls.h"

namespace {

// Runs the "Map:" choice against real map data. A test usually calls chooseWith() to get a window
// with the game set up, selects level files, and then calls settle(), because the maps are read
// and drawn on a worker; checks made before that would see an unfinished list.
class MapChoiceTest : public LaunchFormTest {
  protected:
    QByteArray freedoom2;

    void SetUp() override {
        LaunchFormTest::SetUp();
        // Without the Freedoom data files the test is skipped here, before the file is read.
        SKIP_WITHOUT_FREEDOOM();
        freedoom2 = fileBytes(kFreedoom2);
    }

    // The game with its program named as given (a file of that name in the game folder), the
    // data file chosen, and level files written into the level folder.
    frmd2fe& chooseWith(const char* section, const QString& program, const QString& iwad,
                        const std::vector<std::pair<QString, QByteArray>>& files) {
        // Files and settings are all in place before load(), since the window reads them as it
        // starts. The program is an empty file: the tests need it to exist and to have the right
        // name, as the name decides what the engine is taken to be able to do.
        gameDir = makeDir(QString("games/") + section);
        exe = gameDir + "/" + program;
        makeFile(QString("games/") + section + "/" + program);
        levels = makeDir("WADS");
        for (const auto& [name, bytes] : files) makeFile("WADS/" + name, bytes);
        writeIni(QStringLiteral("[%1]\r\nnameofexe=%2\r\ndirofexe=%3\r\ndriveofexe=%4\r\n"
                                "diroflevels=%5/\r\niwad=%6\r\n")
                     .arg(section, exe, gameDir, gameDir.left(3), levels, iwad)
                     .toUtf8());
        frmd2fe& f = load();
        f.gameOption(*gameBySection(section))->click();
        // Forgets what loading and choosing the game recorded, so that a test counts only what it
        // causes itself.
        host.calls.clear();
        host.messages.clear();
        return f;
    }

    // Waits until the choice has its list and the drawing is made.
    void settle(frmd2fe& f) { controls::settleMapChoice(f); }

    // Gives a WAD with Freedoom's MAP07 under the given marker, followed by further lumps such as
    // a UMAPINFO. With the marker "SLIME01" the same map becomes one that has no number.
    QByteArray levelOf(const QByteArray& marker, std::vector<NamedLump> more = {}) {
        std::vector<NamedLump> lumps = mapLumps(freedoom2, "MAP07", marker);
        lumps.insert(lumps.end(), more.begin(), more.end());
        return wadOf(lumps);
    }

    // Matches the start of the entry, because entries read like "MAP07: Mine" and the title
    // depends on the files.
    int indexOf(frmd2fe& f, const QString& start) {
        for (int i = 0; i < f.mapChoice->cbomap->count(); ++i)
            if (f.mapChoice->cbomap->itemText(i).startsWith(start)) return i;
        // ASSERT can't be used in a function that returns a value, so the failure is recorded and
        // the caller gets -1.
        ADD_FAILURE() << "no map " << start.toStdString();
        return -1;
    }

    // Whether a pack's member was unpacked into the cache (the cache is the test program's).
    static bool unpacked(const QString& member) {
        // Searches the whole cache, which is not limited to one test. A member name looked for
        // here should therefore not be one that another test unpacks, or it may be found for the
        // wrong reason.
        QDirIterator it(packCacheRoot(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (it.next().endsWith("/files/" + member)) return true;
        return false;
    }

    // Chooses the map as a user does in the drop-down.
    void pick(frmd2fe& f, const QString& start) {
        const int i = indexOf(f, start);
        f.mapChoice->cbomap->setCurrentIndex(i);
        // Qt sends activated only when a user chooses, not when the index is set by code, so it is
        // sent by hand. This is how the window tells a choice by the user from its own updates.
        emit f.mapChoice->cbomap->activated(i);
        settle(f);
    }
};

TEST_F(MapChoiceTest, NothingIsReadBeforeALevelFileIsChosen) {
    frmd2fe& f =
        chooseWith("doom2", "chocolate-doom", kFreedoom2, {{"mine.wad", levelOf("MAP07")}});
    // Gives anything that loading might have queued a chance to start, so that busy() being false
    // means something.
    QApplication::processEvents();
    EXPECT_FALSE(f.mapChoice->busy());
    EXPECT_EQ(f.mapChoice->cbomap->count(), 0);
    EXPECT_FALSE(f.mapChoice->cbomap->isEnabled());
    EXPECT_TRUE(f.mapChoice->cbomap->isHidden()) << "shown once a level file is chosen";
    EXPECT_TRUE(f.mapChoice->Label20->isHidden());
    EXPECT_TRUE(f.mapChoice->imgmap->isHidden()) << "no room for the drawing at the classic size";
    // The choice sits below the level lists, inside the tab, clear of the classic controls.
    const QRect row = f.mapChoice->cbomap->geometry();
    EXPECT_GT(row.top(), f.File2->geometry().bottom());
    EXPECT_LE(row.bottom(), f.SSTab1->widget(0)->height());
    EXPECT_LE(row.right(), f.txtextrawads->geometry().right());
    EXPECT_GT(row.top(), f.txtextrawads->geometry().bottom());
}

TEST_F(MapChoiceTest, ListsTheMapsByNameAndWarpsByChoosingOne) {
    frmd2fe& f = chooseWith(
        "doom2", "chocolate-doom", kFreedoom2,
        {{"mine.wad", levelOf("MAP07", {{"UMAPINFO", "map MAP07 { levelname = \"Mine\" }"}})}});
    // Typed before the level is selected, so that the choice must find map 7 by itself once the
    // list is there.
    f.txtwarp->setText("7");
    selectLevels({"mine.wad"});
    settle(f);
    // The data file's 32 maps. The level file's MAP07 takes the place of the one in the data file
    // instead of adding a 33rd, and its UMAPINFO gives the title; being the seventh, it has index
    // 6.
    ASSERT_EQ(f.mapChoice->cbomap->count(), 32);
    EXPECT_FALSE(f.mapChoice->cbomap->isHidden());
    EXPECT_EQ(f.mapChoice->Label20->buddy(), f.mapChoice->cbomap);
    EXPECT_EQ(f.mapChoice->cbomap->itemText(0), "MAP01: Hydroelectric Plant");
    EXPECT_EQ(f.mapChoice->cbomap->itemText(6), "MAP07: Mine");
    EXPECT_EQ(f.mapChoice->cbomap->currentIndex(), 6) << "the map the warp boxes name";

    pick(f, "MAP12");
    EXPECT_EQ(f.txtwarp->text(), "12");
    EXPECT_EQ(f.txtlevel->text(), "");
    f.btnrun->click();
    ASSERT_EQ(host.starts.size(), 1u);
    // Choosing MAP12 puts 12 into the Warp box, and the line follows. The Level box stays empty,
    // which leaves two spaces before -turbo.
    EXPECT_TRUE(host.starts[0].commandLine.endsWith(" -skill 1 -warp 12  -turbo 100"))
        << host.starts[0].commandLine.toStdString();
    EXPECT_TRUE(host.messageTexts().filter("need").isEmpty());
}

TEST_F(MapChoiceTest, TheMapsOfAnUnpackedArchiveAreThoseOfTheWadsItHolds) {
    const QString bsdtar = QStandardPaths::findExecutable("bsdtar");
    if (bsdtar.isEmpty())
        GTEST_SKIP() << "bsdtar is not installed (Debian package libarchive-tools)";
    // The level folder holds only the archive: a pack that zips a folder.
    makeFile("packsrc/pack/mine.wad",
             levelOf("MAP07", {{"UMAPINFO", "map MAP07 { levelname = \"Packed\" }"}}));
    // bsdtar does not make the folder it writes to, so it has to exist before the packing.
    // chooseWith() makes it again later, and the archive is still there by then.
    makeDir("WADS");
    QProcess zip;
    // Packing from inside packsrc gives the member the path pack/mine.wad rather than one that
    // begins at the root.
    zip.setWorkingDirectory(workDir.filePath("packsrc"));
    zip.start(bsdtar, {"-a", "-cf", workDir.filePath("WADS/pack.zip"), "pack"});
    ASSERT_TRUE(zip.waitForFinished(30000) && zip.exitCode() == 0);
    frmd2fe& f = chooseWith("doom2", "chocolate-doom", kFreedoom2, {});
    selectLevels({"pack.zip"});
    settle(f);
    // Read straight from the archive: listed at once, and nothing unpacked.
    ASSERT_EQ(f.mapChoice->cbomap->count(), 32);
    EXPECT_EQ(f.mapChoice->cbomap->itemText(6), "MAP07: Packed");
    EXPECT_FALSE(unpacked("pack/mine.wad")) << "choosing the archive unpacks nothing";
    // Its first run unpacks it; from then on its maps are those of the unpacked WAD.
    f.btnrun->click();
    ASSERT_EQ(host.starts.size(), 1u);
    // Unselecting and selecting again makes the choice read its maps anew, this time with the
    // archive already unpacked by the run.
    f.File1->select(rowOf(f.File1, "pack.zip"), false);
    selectLevels({"pack.zip"});
    settle(f);
    ASSERT_EQ(f.mapChoice->cbomap->count(), 32);
    EXPECT_EQ(f.mapChoice->cbomap->itemText(6), "MAP07: Packed");
    pick(f, "MAP07");
    EXPECT_EQ(f.txtwarp->text(), "7");
}

TEST_F(MapChoiceTest, TheChoiceShowsTheMapTheWarpBoxesNameWhateverFilesAreChosen) {
    // Steps build on each other: a null file keeps the files chosen before, and a null warp keeps
    // what was typed before.
    struct Step {
        const char* file;   // the level file chosen instead of the one before, or none
        const char* warp;   // typed into the Warp box, or none
        const char* shown;  // the start of what the choice shows; "" for no map
    };
    struct Case {
        QString iwad;
        std::vector<Step> steps;
    };
    // In the first case seven.wad lists MAP07 alone, so with 8 in the box no map is shown; with
    // eight.wad the same 8 finds MAP08 without being typed again. In the second case the data file
    // has maps 1 to 32, so 33 shows nothing and still shows nothing after another file is chosen.
    const Case cases[] = {
        // Without the data file only the level files' maps are listed.
        {QString(),
         {{"seven.wad", "8", ""},
          {"eight.wad", nullptr, "MAP08"},
          {"seven.wad", nullptr, ""},
          {nullptr, "7", "MAP07"},
          {"eight.wad", nullptr, ""}}},
        // The data file holds MAP01 to MAP32: the boxes' map is found in it.
        {kFreedoom2,
         {{"seven.wad", nullptr, "MAP01: Hydroelectric Plant"},
          {nullptr, "8", "MAP08"},
          {"eight.wad", nullptr, "MAP08"},
          {nullptr, "33", ""},
          {"seven.wad", nullptr, ""},
          {nullptr, "12", "MAP12"}}},
    };
    for (const Case& c : cases) {
        frmd2fe& f = chooseWith("doom2", "chocolate-doom", c.iwad,
                                {{"seven.wad", levelOf("MAP07")}, {"eight.wad", levelOf("MAP08")}});
        // Starts from the window's own value, 1, as the second case types nothing in its first
        // step and expects MAP01.
        QString warp = f.txtwarp->text();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(QString("data file \"%1\", file %2, warp %3")
                             .arg(c.iwad, step.file ? step.file : "-", step.warp ? step.warp : "-")
                             .toStdString());
            if (step.warp) {
                warp = step.warp;
                f.txtwarp->setText(warp);
            }
            if (step.file) {
                // selectLevels() comes after clearing every row, so the step's file replaces the
                // one before instead of joining it.
                for (int row = 0; row < f.File1->count(); ++row) f.File1->select(row, false);
                selectLevels({step.file});
                QDeadlineTimer deadline(20000);
                // Events are processed once before busy() is first asked, in case the reading has
                // not begun yet. The deadline keeps a stuck worker from hanging the test.
                do QApplication::processEvents(QEventLoop::AllEvents, 20);
                while (f.mapChoice->busy() && !deadline.hasExpired());
                QApplication::processEvents();  // the worker's last answer
            }
            ASSERT_GT(f.mapChoice->cbomap->count(), 0);
            const QString shown = f.mapChoice->cbomap->currentText();
            // An empty string stands for no map, which the drop-down shows as index -1.
            if (*step.shown)
                EXPECT_TRUE(shown.startsWith(step.shown)) << shown.toStdString();
            else
                EXPECT_EQ(f.mapChoice->cbomap->currentIndex(), -1) << shown.toStdString();
            EXPECT_EQ(f.txtwarp->text(), warp) << "the boxes keep what the user typed";
            EXPECT_TRUE(f.txtcmdline->text().contains(" -warp " + warp + " "))
                << f.txtcmdline->text().toStdString();
        }
    }
}

TEST_F(MapChoiceTest, EpisodeMapsFillBothBoxes) {
    const QByteArray doom1Map = [&] {
        // Freedoom's first map under its own marker, as a Doom level file holds it.
        return wadOf(mapLumps(fileBytes(kFreedoom1), "E1M1", "E1M4"));
    }();
    frmd2fe& f = chooseWith("doom", "crispy-doom", kFreedoom1, {{"ep.wad", doom1Map}});
    // The Warp box still holds 1, so the two boxes together name E1M4: the episode in Warp and the
    // map in Level.
    f.txtlevel->setText("4");
    selectLevels({"ep.wad"});
    settle(f);
    // Four episodes of nine maps. The level file's E1M4 takes the place of the data file's and
    // adds no entry.
    ASSERT_EQ(f.mapChoice->cbomap->count(), 36);
    EXPECT_EQ(f.mapChoice->cbomap->currentText(), "E1M4: Supply Depot");
    // Splits into 3 for Warp and 2 for Level, which the line shows as "-warp 3 2".
    pick(f, "E3M2");
    EXPECT_EQ(f.txtwarp->text(), "3");
    EXPECT_EQ(f.txtlevel->text(), "2");
    EXPECT_TRUE(f.txtcmdline->text().endsWith(" -warp 3 2 -turbo 100"))
        << f.txtcmdline->text().toStdString();
}

TEST_F(MapChoiceTest, AMapTheClassicWarpCantReachIsToldOrStartedByName) {
    // The marker has neither the MAPxx nor the ExMy form, so there is no number that -warp could
    // take.
    const QByteArray slime = levelOf("SLIME01");
    {
        frmd2fe& f = chooseWith("doom2", "chocolate-doom", kFreedoom2, {{"s.wad", slime}});
        selectLevels({"s.wad"});
        settle(f);
        // Changed from the starting value, so that boxes left alone can be told from boxes set
        // back to 1.
        f.txtwarp->setText("5");
        pick(f, "SLIME01");
        EXPECT_EQ(f.txtwarp->text(), "5");
        EXPECT_TRUE(f.mapChoice->cbomap->currentText().startsWith("MAP05"))
            << "the choice goes back to the map the line warps to";
        EXPECT_EQ(host.messageTexts(),
                  QStringList{"SLIME01 can't be reached with -warp, and chocolate-doom is not "
                              "known to start a map by its name. The warp boxes are left as they "
                              "are."});
    }
    host.messages.clear();
    // Loading a window for gzdoom replaces the first one, which is why f is kept to the inner
    // block and not used from here on.
    frmd2fe& g = chooseWith("doom2", "gzdoom", kFreedoom2, {{"s.wad", slime}});
    selectLevels({"s.wad"});
    settle(g);
    pick(g, "SLIME01");
    EXPECT_EQ(g.txtwarp->text(), "1");
    // The engine can start a map by its name, so the switch goes into the Level box. The line puts
    // that box right behind the warp number, which gives "-warp 1 +map SLIME01".
    EXPECT_EQ(g.txtlevel->text(), "+map SLIME01");
    EXPECT_TRUE(g.txtcmdline->text().endsWith(" -warp 1 +map SLIME01 -turbo 100"));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(MapChoiceTest, TheDrawingIsNamedAndDescribedAndGrowsWithTheWindow) {
    frmd2fe& f =
        chooseWith("doom2", "chocolate-doom", kFreedoom2, {{"mine.wad", levelOf("MAP07")}});
    f.txtwarp->setText("7");
    // The window has to be shown, since isVisible() is false for everything inside a hidden one.
    f.show();
    selectLevels({"mine.wad"});
    settle(f);
    QLabel* img = f.mapChoice->imgmap;
    EXPECT_EQ(img->accessibleName(), "Map preview");
    EXPECT_TRUE(img->accessibleDescription().startsWith("MAP07: Outer Storage Warehouse: "))
        << img->accessibleDescription().toStdString();
    EXPECT_TRUE(img->accessibleDescription().endsWith("the first player's start is marked."));
    EXPECT_FALSE(img->pixmap().isNull());
    // At the classic size the drawing pops up while the pointer is over the choice.
    auto* popup = f.findChild<QLabel*>("mapPopup");
    ASSERT_NE(popup, nullptr);
    // The pointer is not moved; the events it would cause are sent to the drop-down directly.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(f.mapChoice->cbomap, &enter);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->accessibleName(), "Map preview");
    EXPECT_EQ(popup->pixmap().size(), QSize(256, 256));
    EXPECT_LT(popup->geometry().bottom(), f.mapChoice->cbomap->mapToGlobal(QPoint(0, 0)).y())
        << "above the choice";
    QApplication::sendEvent(f.mapChoice->cbomap, &leave);
    EXPECT_FALSE(popup->isVisible());

    // Large enough for the drawing to get a place of its own, between the text list and the
    // choice.
    f.resize(1200, 900);
    settle(f);
    EXPECT_TRUE(img->isVisible());
    EXPECT_GT(img->height(), 96);
    EXPECT_LT(img->geometry().bottom(), f.mapChoice->cbomap->geometry().top());
    EXPECT_GT(img->geometry().top(), f.File2->geometry().bottom());
    const QImage drawn = img->pixmap().toImage();
    EXPECT_EQ(drawn.size(), img->size());
    // Something bright is drawn, inside the picture's margins.
    int bright = 0;
    // Each comparison adds 0 or 1, so this counts the pixels of exactly that colour. More than 500
    // of them means that lines were drawn and not just a dot or two.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) bright += drawn.pixel(x, y) == 0xFFE8E8E8;
    EXPECT_GT(bright, 500);
    QApplication::sendEvent(f.mapChoice->cbomap, &enter);
    EXPECT_FALSE(popup->isVisible()) << "the drawing has its own place now";
    // Asks for less room than the drawing needs, which must make it disappear again.
    f.resize(200, 100);
    settle(f);
    EXPECT_TRUE(img->isHidden());
}

// The rectangle of what is drawn in the picture: the pixels that are not the background.
QRect drawnPart(const QImage& image) {
    // Begins invalid, and joining the first pixel gives that pixel's own rectangle. A picture with
    // nothing but background therefore gives back an invalid rectangle, which the caller checks
    // for.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kPreviewBackground) drawn |= QRect(x, y, 1, 1);
    return drawn;
}

TEST_F(MapChoiceTest, TheDrawingIsCentredAndScaledToItsPlace) {
    frmd2fe& f = chooseWith("doom2", "chocolate-doom", kFreedoom2,
                            {{"eight.wad", wadOf(mapLumps(freedoom2, "MAP08"))}});
    f.txtwarp->setText("8");
    f.show();
    // MAP08 is tall: its place is wider than the drawing at 1000 by 700, taller at 599 by 900.
    int placesSeen = 0;
    for (const QSize window : {QSize(1000, 700), QSize(1590, 960), QSize(599, 900)}) {
        SCOPED_TRACE(QString("%1x%2").arg(window.width()).arg(window.height()).toStdString());
        f.resize(window);
        // The level is selected in the first round only; selecting it again would do nothing for
        // the later sizes, which test a drawing made anew for a list that is already there.
        if (f.mapChoice->cbomap->count() == 0) selectLevels({"eight.wad"});
        settle(f);
        QLabel* img = f.mapChoice->imgmap;
        // A size without a place is passed over, not failed. The count after the loop makes sure
        // that at least two of the three sizes were really tested.
        if (!img->isVisible()) continue;  // no room for the place at this size
        ++placesSeen;
        const QImage picture = img->pixmap().toImage();
        ASSERT_EQ(picture.size(), img->size());
        const QRect drawn = drawnPart(picture);
        ASSERT_TRUE(drawn.isValid());
        // right() and bottom() are the last pixel inside, hence the - 1: in a picture 100 wide
        // with the drawing from 10 to 89, the room is 10 on the left and 100 - 1 - 89 = 10 on the
        // right. Rounding may make the two differ by a pixel or two.
        const int leftRoom = drawn.left(), rightRoom = picture.width() - 1 - drawn.right();
        const int topRoom = drawn.top(), bottomRoom = picture.height() - 1 - drawn.bottom();
        EXPECT_LE(std::abs(leftRoom - rightRoom), 2)
            << leftRoom << " left, " << rightRoom << " right";
        EXPECT_LE(std::abs(topRoom - bottomRoom), 2)
            << topRoom << " above, " << bottomRoom << " below";
        // The map keeps its shape, so it can reach the edges of its place along one side only; the
        // larger of the two shares is the one that must come near 1.
        EXPECT_GT(std::max(double(drawn.width()) / picture.width(),
                           double(drawn.height()) / picture.height()),
                  0.9)
            << "fills its place along one side";
    }
    EXPECT_GE(placesSeen, 2);
}

TEST_F(MapChoiceTest, ThePopupDrawingStaysOnTheScreenAndWithinTheWindow) {
    frmd2fe& f =
        chooseWith("doom2", "chocolate-doom", kFreedoom2, {{"mine.wad", levelOf("MAP07")}});
    const QRect screen = f.screen()->availableGeometry();
    f.txtwarp->setText("7");
    f.show();
    // Kept before the window grows, so that it can go back to exactly this size.
    const QSize classic = f.size();
    selectLevels({"mine.wad"});
    settle(f);
    // Drawn in its own place in a larger window first, then back at the classic size against
    // the screen's right edge.
    f.resize(1000, 700);
    settle(f);
    ASSERT_TRUE(f.mapChoice->imgmap->isVisible());
    f.resize(classic);
    // Puts the window's last pixel column on the screen's last one: x + width - 1 = right(). A
    // popup as wide as 256 pixels would then stick out if it simply began at the choice.
    f.move(screen.right() - f.frameGeometry().width() + 1, screen.top() + 300);
    settle(f);
    auto* popup = f.findChild<QLabel*>("mapPopup");
    ASSERT_NE(popup, nullptr);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.mapChoice->cbomap, &enter);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->pixmap().size(), QSize(256, 256)) << "drawn again for the popup";
    EXPECT_TRUE(screen.contains(popup->frameGeometry()))
        << popup->frameGeometry().right() << " against the screen's " << screen.right();
    EXPECT_LE(popup->frameGeometry().right(), f.frameGeometry().right());
    EXPECT_LT(popup->geometry().bottom(), f.mapChoice->cbomap->mapToGlobal(QPoint(0, 0)).y());
}

TEST(MapPopupPlaceTest, AboveTheChoiceWithinTheWindowAndOnTheScreen) {
    const QRect screen(0, 0, 800, 600);
    const QSize popup(256, 256);
    struct Case {
        const char* where;
        QRect choice, window;
        QPoint at;
    };
    // The popup begins at the choice's left edge and ends 4 pixels above it: 400 - 256 - 4 = 140.
    // A window that ends at 650 moves it to 650 - 256 = 394, and the screen's end at 800 to 544.
    // Without room above it goes below: 100 + 21 + 4 = 125. In a window narrower than the popup it
    // stays at the choice's edge, 20.
    const Case cases[] = {
        {"room everywhere", QRect(100, 400, 200, 21), QRect(50, 100, 600, 400), QPoint(100, 140)},
        {"past the window's right edge", QRect(400, 400, 200, 21), QRect(50, 100, 600, 400),
         QPoint(394, 140)},
        {"past the screen's right edge", QRect(700, 400, 100, 21), QRect(700, 100, 400, 400),
         QPoint(544, 140)},
        {"no room above", QRect(100, 100, 200, 21), QRect(50, 50, 600, 400), QPoint(100, 125)},
        {"a window narrower than the drawing", QRect(20, 400, 100, 21), QRect(10, 100, 200, 400),
         QPoint(20, 140)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(popupPlace(c.choice, popup, c.window, screen), c.at) << c.where;
}

// A Build map of version 7: one square sector, its last wall facing another sector.
QByteArray squareBuildMap() {
    QByteArray m;
    // The order and width of the values are the file format: 32-bit values first, then 16-bit
    // ones, with each count standing right before its records. A value of the wrong width would
    // shift all that follows.
    for (int v : {7, 512, 256, 0}) put32(m, v);
    for (int v : {0, 0, 1}) put16(m, v);
    m.append(QByteArray(40, '\0'));
    put16(m, 4);
    const int corners[4][2] = {{0, 0}, {1024, 0}, {1024, 1024}, {0, 1024}};
    for (int i = 0; i < 4; ++i) {
        put32(m, corners[i][0]);
        put32(m, corners[i][1]);
        // The next corner of wall 3 is (3 + 1) % 4 = 0, which closes the square. Wall 3 also names
        // wall 7 and sector 1, neither of which is in this map of four walls and one sector; it
        // must still be counted as two-sided, without a lookup of what it names.
        for (int v : {(i + 1) % 4, i == 3 ? 7 : -1, i == 3 ? 1 : -1}) put16(m, v);
        // Fills the wall up to its 32 bytes: 8 for the corner, 6 for the three links and 18 zeros.
        m.append(QByteArray(18, '\0'));
    }
    put16(m, 1);
    m.append(QByteArray(44, '\0'));
    return m;
}

TEST_F(MapChoiceTest, ABuildGameListsItsMapFilesAndDrawsThem) {
    frmd2fe& f = chooseWith("duke3d", "DUKE3D.EXE", "",
                            {{"castle.map", squareBuildMap()}, {"other.wad", levelOf("MAP07")}});
    selectLevels({"castle.map", "other.wad"});
    settle(f);
    ASSERT_EQ(f.mapChoice->cbomap->count(), 1) << "a Build game's run takes the .map files only";
    EXPECT_EQ(f.mapChoice->cbomap->itemText(0), "castle.map");
    // The counts are those of squareBuildMap(): four walls, of which the last faces another
    // sector, one sprite and one sector.
    EXPECT_EQ(f.mapChoice->imgmap->accessibleDescription(),
              "castle.map: 4 lines (1 two-sided), 1 things, 1 sectors; the first player's start "
              "is marked.");
    f.txtwarp->setText("2");
    // The map is started by its file and not by a number, so choosing it must leave the Warp box
    // as typed and ask nothing.
    emit f.mapChoice->cbomap->activated(0);
    EXPECT_EQ(f.txtwarp->text(), "2");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(f.txtcmdline->toolTip().isEmpty());
}

TEST_F(MapChoiceTest, ABuildPortsLineTakesTheFirstMapAndItsTipSaysWhatIsLeftOut) {
    frmd2fe& f = chooseWith("duke3d", "raze", "",
                            {{"castle.map", squareBuildMap()}, {"city.map", squareBuildMap()}});
    selectLevels({"castle.map", "city.map"});
    settle(f);
    // A skill that was set on purpose can't be passed on to raze, so the tip has to say that it is
    // left out.
    f.txtskill->setText("3");
    EXPECT_EQ(f.txtcmdline->text(), exe + " -map " + levels + "/castle.map");
    QTextDocument tip;
    // The tip is rich text; going through a document gives its plain words and turns its breaks
    // into line ends that can be compared.
    tip.setHtml(f.txtcmdline->toolTip());
    EXPECT_EQ(tip.toPlainText(),
              "raze takes one map: " + levels + "/castle.map starts, " + levels +
                  "/city.map left out\n"
                  "raze has no episode and level switch: Warp and Level are left out\n"
                  "raze has no skill switch: the Skill box is left out");
}

TEST_F(MapChoiceTest, AZippedUdmfMapAsksBeforeARunAsTheUnzippedWadDoes) {
    const QString bsdtar = QStandardPaths::findExecutable("bsdtar");
    if (bsdtar.isEmpty())
        GTEST_SKIP() << "bsdtar is not installed (Debian package libarchive-tools)";
    // A marker, the map as text and an end marker are enough to make this a UDMF map; the
    // namespace is what the warning quotes.
    const QByteArray udmf = wadOf({{"MAP01", {}},
                                   {"TEXTMAP", "namespace = \"zdoom\";\nvertex { x = 0; y = 0; }"},
                                   {"ENDMAP", {}}});
    makeFile("packsrc/u.wad", udmf);
    makeDir("WADS");
    QProcess zip;
    zip.setWorkingDirectory(workDir.filePath("packsrc"));
    zip.start(bsdtar, {"-a", "-cf", workDir.filePath("WADS/u.zip"), "u.wad"});
    ASSERT_TRUE(zip.waitForFinished(30000) && zip.exitCode() == 0);
    // The same bytes as in the zip, so any difference between the two tips comes from the packing
    // and not from the map.
    makeFile("WADS/u.wad", udmf);
    // woof reads the zip itself; chocolate-doom gets it unpacked. Neither loads UDMF.
    for (const char* program : {"chocolate-doom", "woof"}) {
        frmd2fe& f = chooseWith("doom2", program, kFreedoom2, {});
        selectLevels({"u.wad"});
        settle(f);
        QTextDocument tip;
        tip.setHtml(f.txtcmdline->toolTip());
        // What the unzipped file gives is kept as the expected text, so the zip is compared with
        // it instead of with words written down here.
        const QString unzipped = tip.toPlainText();
        ASSERT_TRUE(unzipped.contains("UDMF")) << unzipped.toStdString();
        f.File1->select(rowOf(f.File1, "u.wad"), false);
        selectLevels({"u.zip"});
        settle(f);
        tip.setHtml(f.txtcmdline->toolTip());
        EXPECT_EQ(tip.toPlainText(), unzipped) << program;
        host.answers.push_back(Answer::No);
        f.btnrun->click();
        EXPECT_TRUE(host.starts.empty()) << program;
        ASSERT_EQ(host.messages.size(), 1u) << program;
        EXPECT_EQ(host.messages[0].text, unzipped + "\n\nStart the game anyway?") << program;
        // The map's format was found out by looking into the archive, and the run was refused, so
        // there was no reason to unpack it.
        EXPECT_FALSE(unpacked("u.wad")) << program;
        host.messages.clear();
    }
}

TEST_F(MapChoiceTest, ARunTheEngineCantDoAsksFirstAndTheLineViewTellsTheSame) {
    const QByteArray udmf = wadOf({{"MAP01", {}},
                                   {"TEXTMAP", "namespace = \"zdoom\";\nvertex { x = 0; y = 0; }"},
                                   {"ENDMAP", {}}});
    frmd2fe& f = chooseWith("doom2", "chocolate-doom", kFreedoom2, {{"u.wad", udmf}});
    selectLevels({"u.wad"});
    settle(f);
    // The tip is rich text, so that it wraps on screen; its words are the warning's.
    const QString tip = f.txtcmdline->toolTip();
    // A plain-text tip would be shown as one long line; Qt wraps only a tip that it takes for rich
    // text.
    EXPECT_TRUE(Qt::mightBeRichText(tip));
    QTextDocument doc;
    doc.setHtml(tip);
    const QString warning = doc.toPlainText();
    EXPECT_TRUE(
        warning.startsWith("The chosen maps need the UDMF map format (namespace "
                           "\"zdoom\"), which chocolate-doom does not load."))
        << warning.toStdString();

    host.answers.push_back(Answer::No);
    f.btnrun->click();
    EXPECT_TRUE(host.starts.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, warning + "\n\nStart the game anyway?");
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_TRUE(host.messages[0].defaultNo) << "Enter must not start a game expected to fail";

    // The earlier No is not remembered: the second click asks again, and this answer lets the run
    // go on.
    host.answers.push_back(Answer::Yes);
    f.btnrun->click();
    EXPECT_EQ(host.starts.size(), 1u) << "Yes goes on";
}

// Takes every thread of the shared pool until released: the map worker's requests wait. Qt's
// painting uses the same pool, so nothing may be painted meanwhile.
class HeldPool {
  public:
    HeldPool() {
        // One blocker for each thread the pool may use; with one fewer, a map request would still
        // find a free thread.
        const int threads = QThreadPool::globalInstance()->maxThreadCount();
        for (int i = 0; i < threads; ++i)
            QThreadPool::globalInstance()->start([started = started_, gate = gate_] {
                // Tells that this blocker has got its thread; it then waits at the gate. The
                // lambda owns both semaphores through its copies of the pointers, so they stay
                // alive even if a thread wakes up after this object is gone.
                started->release();
                gate->acquire();
            });
        // Waits until all blockers are running. Without this a request made right after the
        // constructor could still get a thread before them.
        started_->acquire(threads);
        threads_ = threads;
    }
    // Lets the threads go also when a failed ASSERT leaves the test early; otherwise the shared
    // pool would stay blocked for the tests that follow.
    ~HeldPool() { release(); }
    void release() {
        // Lets exactly as many through as are waiting. A second call does nothing, so a test may
        // release early and the destructor can still run.
        if (!released_) gate_->release(threads_);
        released_ = true;
    }
    bool released() const { return released_; }

  private:
    std::shared_ptr<QSemaphore> started_ = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> gate_ = std::make_shared<QSemaphore>();
    int threads_ = 0;
    bool released_ = false;
};

// The first look at an archive reads all of it: the worker does that, not the window's thread.
TEST_F(MapChoiceTest, ChoosingAnArchiveReadsItOnTheWorker) {
    const QString bsdtar = QStandardPaths::findExecutable("bsdtar");
    if (bsdtar.isEmpty())
        GTEST_SKIP() << "bsdtar is not installed (Debian package libarchive-tools)";
    makeFile("packsrc/held.wad",
             levelOf("MAP07", {{"UMAPINFO", "map MAP07 { levelname = \"Held\" }"}}));
    makeDir("WADS");
    QProcess zip;
    zip.setWorkingDirectory(workDir.filePath("packsrc"));
    zip.start(bsdtar, {"-a", "-cf", workDir.filePath("WADS/held.zip"), "held.wad"});
    ASSERT_TRUE(zip.waitForFinished(30000) && zip.exitCode() == 0);
    frmd2fe& f = chooseWith("doom2", "chocolate-doom", kFreedoom2, {});
    // Where the worker leaves its files when it reads an archive. New files here are the sign that
    // the archive has been read.
    const QString standIns = packCacheRoot() + "-maps";
    auto standInFiles = [&] {
        QDirIterator it(standIns, QDir::Files, QDirIterator::Subdirectories);
        int n = 0;
        for (; it.hasNext(); it.next()) ++n;
        return n;
    };
    // Other tests may have left files here, so the checks compare with this number and not with
    // zero.
    const int before = standInFiles();
    {
        // Lives to the end of the block. While it does, the request is stuck in the queue, so
        // whatever is seen here was done on the window's own thread; leaving the block lets the
        // worker go.
        HeldPool held;
        selectLevels({"held.zip"});
        EXPECT_TRUE(f.mapChoice->busy());
        EXPECT_EQ(standInFiles(), before) << "nothing of the archive read on the window's thread";
        // The window is not shown, as nothing may be painted now, so the question is whether the
        // choice would be visible with it.
        EXPECT_TRUE(f.mapChoice->cbomap->isVisibleTo(&f)) << "the choice is shown at once";
    }
    settle(f);
    EXPECT_GT(standInFiles(), before);
    ASSERT_EQ(f.mapChoice->cbomap->count(), 32);
    EXPECT_EQ(f.mapChoice->cbomap->itemText(6), "MAP07: Held");
}

TEST_F(MapChoiceTest, RunWhileTheMapsAreReadWaitsForTheWorkerWithTheWindowAnswering) {
    const QByteArray udmf = wadOf({{"MAP01", {}},
                                   {"TEXTMAP", "namespace = \"zdoom\";\nvertex { x = 0; y = 0; }"},
                                   {"ENDMAP", {}}});
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "the wait cancelled" : "waited for");
        frmd2fe& f = chooseWith("doom2", "chocolate-doom", kFreedoom2, {{"u.wad", udmf}});
        // Taken before the level is selected, so that the reading is certain to be unfinished when
        // Run is clicked.
        HeldPool held;
        selectLevels({"u.wad"});
        ASSERT_TRUE(f.mapChoice->busy());
        // Released before the wait shows itself: the pool also paints the window.
        QString waitText;
        // Fires inside the event loop that Run keeps going while it waits. The click below returns
        // only after that, so the captured locals are still there. If Run blocked the thread
        // instead, this would not fire and the pool would never be released.
        QTimer::singleShot(100, &f, [&] {
            auto* wait = f.findChild<QProgressDialog*>("mapWait");
            if (wait) waitText = wait->labelText();
            // Cancel is pressed before the pool is released, so the wait ends through the button
            // and not because the reading is done.
            if (cancel && wait) wait->findChild<QPushButton*>()->click();
            held.release();
        });
        bool askedAfterTheWorker = false;
        // Notes at the moment of the question whether the worker could already have run; a
        // question asked earlier would come from maps not yet read.
        host.whileMessageShows = [&](const QString&) { askedAfterTheWorker = held.released(); };
        // Queued only when a question is expected, so that no answer is left over in the cancelled
        // round.
        if (!cancel) host.answers.push_back(Answer::No);
        f.btnrun->click();
        // The function refers to locals of this round, so it must not stay behind for a later
        // message.
        host.whileMessageShows = nullptr;
        EXPECT_TRUE(held.released()) << "Run waited, the window's events going on";
        EXPECT_EQ(waitText, "Reading the maps of the chosen level files...")
            << "the window tells that it waits, with a way out";
        EXPECT_TRUE(host.starts.empty());
        if (cancel) {
            EXPECT_TRUE(host.messages.empty()) << "a cancelled wait starts and asks nothing";
            continue;
        }
        EXPECT_TRUE(askedAfterTheWorker) << "the question comes from the worker's reading";
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_TRUE(host.messages[0].text.startsWith("The chosen maps need the UDMF map format"))
            << host.messages[0].text.toStdString();
    }
}

}  // namespace
