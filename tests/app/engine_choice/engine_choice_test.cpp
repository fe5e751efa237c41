// The Engine and Compatibility drop-downs of the real window: the engine changed in one action
// and started by the run button, the compatibility level offered only for the engines that take
// one, with what the chosen pack suggests marked and put on the line only when chosen.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThreadPool>

#include "app/engine_choice/engine_chooser.h"
#include "engines/engine_search.h"
#include "engines/wad_fixture.h"
#include "games/game_table.h"
#include "launch/list_clicks.h"
#include "maps/map_fixture.h"
#include "platform/file_list.h"
#include "support/form_fixture.h"
#include "support/qstring_print.h"

namespace {

class EngineChoiceTest : public FormTest {
  protected:
    QString bin, wads, levels, iwad;

    void SetUp() override {
        FormTest::SetUp();
        bin = makeDir("engines");
        wads = makeDir("game data");
        levels = makeDir("levels");
        for (const char* engine : {"chocolate-doom", "crispy-doom", "dsda-doom", "woof"})
            putFile(bin, engine, "#!/bin/sh\n", true);
        iwad = putFile(wads, "freedoom2.wad", wadBytes(kFreedoom2Lumps));
        // A pack of Boom specials, and a vanilla one.
        putFile(levels, "boomish.wad", wadOf(editorRoom("MAP01", 242)));
        putFile(levels, "plain.wad", wadOf(editorRoom("MAP01")));
    }

    // Doom II set up with the engine and Freedoom, the found engines searched for when the
    // Engine list opens, and the game chosen.
    frmd2fe& loadWith(const char* engine) {
        writeIni(QStringLiteral("[doom2]\r\nnameofexe=%1/%2\r\ndirofexe=%1\r\ndriveofexe=/\r\n"
                                "diroflevels=%3/\r\niwad=%4\r\n")
                     .arg(bin, QLatin1String(engine), levels, iwad)
                     .toUtf8());
        frmd2fe& f = load();
        f.engineSearch().setPlaces({{bin}, {}, {wads}});
        f.gameOption(*gameBySection("doom2"))->click();
        host.messages.clear();
        return f;
    }

    static bool waitFor(const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 10000) QCoreApplication::processEvents();
        return done();
    }

    QStringList lines(const QComboBox* combo) const {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    }

    int lineStarting(const QComboBox* combo, const QString& start) const {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(start)) return i;
        ADD_FAILURE() << "no line " << start.toStdString() << " in "
                      << lines(combo).join(" | ").toStdString();
        return -1;
    }

    // The Engine list opened (which starts the search) until it shows what was found.
    void openEngines() {
        form->cboengine->showPopup();
        ASSERT_TRUE(waitFor([this] { return form->engineSearch().findings() != nullptr; }));
        QCoreApplication::processEvents();
        form->cboengine->hidePopup();
    }

    // A line of an open list chosen with the mouse, as the user chooses it.
    static void choose(QComboBox* combo, int row) {
        ASSERT_GE(row, 0);
        combo->showPopup();
        clicks::click(combo->view(), row);
        QCoreApplication::processEvents();
    }

    void selectLevel(const QString& name, bool on = true) {
        for (int i = 0; i < form->File1->count(); ++i)
            if (form->File1->text(i) == name) form->File1->select(i, on);
    }

    bool signsRead() const {
        auto* chooser = form->findChild<EngineChooser*>("engineChooser");
        return chooser && chooser->signsKnown();
    }
};

TEST_F(EngineChoiceTest, TheEngineChangesInOneActionAndTheRunStartsIt) {
    frmd2fe& f = loadWith("chocolate-doom");
    ASSERT_TRUE(f.cboengine->isVisibleTo(&f));
    EXPECT_EQ(f.Label21->buddy(), f.cboengine);
    EXPECT_EQ(f.cboengine->accessibleName(), "Engine:");
    EXPECT_EQ(f.cboengine->currentText(), "chocolate-doom — freedoom2.wad (set up)");
    openEngines();
    // The set-up program first, then the found lines, it not again.
    const QStringList shown = lines(f.cboengine);
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown[0], "chocolate-doom — freedoom2.wad (set up)");
    EXPECT_EQ(shown.filter("chocolate-doom").size(), 1) << shown.join(" | ").toStdString();

    choose(f.cboengine, lineStarting(f.cboengine, "crispy-doom — freedoom2.wad"));

    EXPECT_TRUE(host.messages.empty()) << "no restart to be told of";
    EXPECT_EQ(f.cboengine->currentText(), "crispy-doom — freedoom2.wad (set up)");
    EXPECT_EQ(f.txtexe->text(), bin + "/crispy-doom");
    // Written as "Save Current Game" writes a found line.
    EXPECT_EQ(
        readFile(iniPath()),
        QStringLiteral("[doom2]\r\nnameofexe=%1/crispy-doom\r\ndirofexe=%1\r\ndriveofexe=/\r\n"
                       "diroflevels=%2/\r\niwad=%3\r\n")
            .arg(bin, levels, iwad)
            .toUtf8());
    const QString shownLine = f.txtcmdline->text();
    EXPECT_TRUE(shownLine.startsWith(bin + "/crispy-doom -iwad \"" + iwad + "\""))
        << shownLine.toStdString();

    f.btnrun->click();
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].commandLine, shownLine);

    // The other found line, with its data file, is one action too.
    choose(f.cboengine, lineStarting(f.cboengine, "dsda-doom"));
    EXPECT_EQ(f.txtexe->text(), bin + "/dsda-doom");
    EXPECT_TRUE(f.txtcmdline->text().startsWith(bin + "/dsda-doom "))
        << f.txtcmdline->text().toStdString();
}

TEST_F(EngineChoiceTest, CompatibilityOnlyForEnginesThatTakeALevelAndOnlyWhenChosen) {
    frmd2fe& f = loadWith("chocolate-doom");
    selectLevel("boomish.wad");
    ASSERT_TRUE(waitFor([this] { return signsRead(); }));
    EXPECT_FALSE(f.cbocomplevel->isVisibleTo(&f)) << "chocolate-doom takes no level";
    EXPECT_FALSE(f.Label22->isVisibleTo(&f));

    // The engines that load the pack's maps are marked, the most faithful suggested.
    openEngines();
    const int dsda = lineStarting(f.cboengine, "dsda-doom — freedoom2.wad");
    EXPECT_TRUE(f.cboengine->itemText(dsda).endsWith("suggested for Boom, MBF or MBF21 maps"))
        << f.cboengine->itemText(dsda).toStdString();
    EXPECT_FALSE(f.cboengine->itemText(lineStarting(f.cboengine, "crispy-doom")).contains("load"));
    EXPECT_FALSE(f.cboengine->itemText(0).contains("suggested"));

    choose(f.cboengine, dsda);
    ASSERT_TRUE(f.cbocomplevel->isVisibleTo(&f));
    EXPECT_EQ(f.Label22->buddy(), f.cbocomplevel);
    EXPECT_EQ(f.cbocomplevel->accessibleName(), "Compatibility:");
    EXPECT_EQ(f.cbocomplevel->currentText(), "the engine's own");
    const int suggested =
        lineStarting(f.cbocomplevel, "suggested: 9 — from the maps: Boom specials");
    // Not taken without the choice: the line is the classic one.
    EXPECT_EQ(f.state.complevel, "");
    EXPECT_FALSE(f.txtcmdline->text().contains("-complevel")) << f.txtcmdline->text().toStdString();

    choose(f.cbocomplevel, suggested);
    EXPECT_EQ(f.state.complevel, "9");
    const QString shownLine = f.txtcmdline->text();
    EXPECT_TRUE(shownLine.endsWith(" -turbo 100 -complevel 9")) << shownLine.toStdString();
    f.btnrun->click();
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].commandLine, shownLine);

    // Back to an engine without the switch: the list goes, and so does the switch.
    choose(f.cboengine, lineStarting(f.cboengine, "chocolate-doom"));
    EXPECT_FALSE(f.cbocomplevel->isVisibleTo(&f));
    EXPECT_FALSE(f.txtcmdline->text().contains("-complevel")) << f.txtcmdline->text().toStdString();
}

TEST_F(EngineChoiceTest, VanillaMapsSuggestChocolateAndTheDataFilesLevel) {
    frmd2fe& f = loadWith("dsda-doom");
    selectLevel("plain.wad");
    ASSERT_TRUE(waitFor([this] { return signsRead(); }));
    ASSERT_TRUE(f.cbocomplevel->isVisibleTo(&f));
    lineStarting(f.cbocomplevel,
                 "suggested: 2 — from the maps: vanilla maps with the data of Doom and Doom II");
    openEngines();
    EXPECT_TRUE(f.cboengine->itemText(lineStarting(f.cboengine, "chocolate-doom"))
                    .endsWith("suggested for vanilla maps"));
    EXPECT_TRUE(f.cboengine->itemText(0).endsWith("loads these maps"))
        << f.cboengine->itemText(0).toStdString();
}

TEST_F(EngineChoiceTest, TheLevelChosenStaysChosenInTheNextEnginesForm) {
    frmd2fe& f = loadWith("dsda-doom");
    ASSERT_TRUE(f.cbocomplevel->isVisibleTo(&f));
    choose(f.cbocomplevel, lineStarting(f.cbocomplevel, "3 — The Ultimate Doom"));
    EXPECT_TRUE(f.txtcmdline->text().endsWith(" -complevel 3"))
        << f.txtcmdline->text().toStdString();

    openEngines();
    choose(f.cboengine, lineStarting(f.cboengine, "woof"));
    EXPECT_EQ(f.cbocomplevel->currentText(), "vanilla");
    EXPECT_EQ(f.state.complevel, "3");
    EXPECT_TRUE(f.txtcmdline->text().endsWith(" -complevel vanilla"))
        << f.txtcmdline->text().toStdString();
    choose(f.cboengine, lineStarting(f.cboengine, "dsda-doom"));
    EXPECT_EQ(f.cbocomplevel->currentText(), "3 — The Ultimate Doom");

    // The engine's own again: nothing on the line.
    choose(f.cbocomplevel, 0);
    EXPECT_EQ(f.state.complevel, "");
    EXPECT_FALSE(f.txtcmdline->text().contains("-complevel")) << f.txtcmdline->text().toStdString();
}

TEST_F(EngineChoiceTest, ABuildGamesPortChangesAsWell) {
    putFile(bin, "rednukem", "#!/bin/sh\n", true);
    putFile(bin, "eduke32", "#!/bin/sh\n", true);
    writeIni(QStringLiteral("[duke3d]\r\nnameofexe=%1/rednukem\r\ndirofexe=%1\r\ndriveofexe=/\r\n")
                 .arg(bin)
                 .toUtf8());
    frmd2fe& f = load();
    f.engineSearch().setPlaces({{bin}, {}, {wads}});
    f.gameOption(*gameBySection("duke3d"))->click();
    host.messages.clear();
    EXPECT_EQ(f.cboengine->currentText(), "rednukem (set up)");
    EXPECT_FALSE(f.cbocomplevel->isVisibleTo(&f));
    openEngines();
    choose(f.cboengine, lineStarting(f.cboengine, "eduke32"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(f.cboengine->currentText(), "eduke32 (set up)");
    f.btnrunbuild->click();
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_TRUE(host.starts[0].commandLine.startsWith(bin + "/eduke32"))
        << host.starts[0].commandLine.toStdString();
    EXPECT_EQ(host.starts[0].commandLine, f.txtcmdline->text());
}

TEST_F(EngineChoiceTest, AFileNoLongerChosenSuggestsNothing) {
    frmd2fe& f = loadWith("dsda-doom");
    selectLevel("boomish.wad");
    selectLevel("boomish.wad", false);
    // The reading of the pack ends, and its answer comes to nothing.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(signsRead());
    EXPECT_TRUE(lines(f.cbocomplevel).filter("suggested").isEmpty())
        << lines(f.cbocomplevel).join(" | ").toStdString();
}

TEST_F(EngineChoiceTest, NothingShowsBeforeAGameIsChosenAndTheStartSearchesNothing) {
    frmd2fe& f = load();
    EXPECT_FALSE(f.cboengine->isVisibleTo(&f));
    EXPECT_FALSE(f.cbocomplevel->isVisibleTo(&f));
    EXPECT_FALSE(f.engineSearch().running());
    EXPECT_EQ(f.engineSearch().findings(), nullptr);
}

}  // namespace
