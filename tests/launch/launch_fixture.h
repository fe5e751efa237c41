#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <ostream>

#include "games/game_table.h"
#include "launch/list_clicks.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "support/fakegame_log.h"
#include "support/form_fixture.h"
#include "support/process_guards.h"
#include "support/qstring_print.h"

// The main window with one game set up in the settings file: its program in a game folder
// and its level folder below the work folder.
class LaunchFormTest : public FormTest {
  protected:
    QString gameDir;
    QString exe;
    QString levels;

    // Writes the game's section (and the level files), loads the window and chooses the game.
    frmd2fe& chooseGame(const char* section, const QStringList& levelFiles = {},
                        const QString& levelFolder = "WADS") {
        gameDir = makeDir(QString("games/") + section);
        exe = gameDir + "/" + QString(section).toUpper() + ".EXE";
        levels = makeDir(levelFolder);
        for (const QString& f : levelFiles) makeFile(levelFolder + "/" + f);
        writeIni(QStringLiteral("[%1]\r\nnameofexe=%2\r\ndirofexe=%3\r\ndriveofexe=%4\r\n"
                                "diroflevels=%5/\r\n")
                     .arg(section, exe, gameDir, gameDir.left(3), levels)
                     .toUtf8());
        frmd2fe& f = load();
        f.gameOption(*gameBySection(section))->click();
        host.calls.clear();
        host.messages.clear();
        return f;
    }

    // Ticks a box the way the tests need it: without its own action (whose prompts belong to
    // the options); the fragment is set by the test.
    static void tick(QCheckBox* box) {
        const bool blocked = box->blockSignals(true);
        box->setChecked(true);
        box->blockSignals(blocked);
    }

    static QStringList items(const FileList* list) {
        QStringList names;
        for (int i = 0; i < list->count(); ++i) names << list->text(i);
        return names;
    }

    static int rowOf(const FileList* list, const QString& name) {
        for (int i = 0; i < list->count(); ++i)
            if (list->text(i) == name) return i;
        ADD_FAILURE() << "no item " << name.toStdString();
        return -1;
    }

    void selectLevels(const QStringList& names) {
        for (const QString& n : names) form->File1->select(rowOf(form->File1, n), true);
    }

    bool anySelected(const FileList* list) const {
        for (int i = 0; i < list->count(); ++i)
            if (list->selected(i)) return true;
        return false;
    }

    // The boxes a launch switches off, and whether each is ticked.
    QList<QCheckBox*> oneShotBoxes() const {
        return {form->chkextraparm, form->chkrdemo,   form->chkpdemo, form->chknomonsters,
                form->chkfast,      form->chkrespawn, form->chkload};
    }
};

// The same window starting real programs: the fakegame helper stands in for the game and
// logs each run; the current folder a launch changes is put back afterwards.
class RealLaunchFormTest : public LaunchFormTest {
  protected:
    QString log;
    std::optional<RealRunsGuard> guard;

    void SetUp() override {
        LaunchFormTest::SetUp();
        log = workDir.filePath("runs.log");
        guard.emplace(log);
        host.forReal = true;
    }

    void TearDown() override {
        guard.reset();
        LaunchFormTest::TearDown();
    }

    FakeGameRun onlyRun() {
        const auto runs = waitForFakeGameRuns(log, 1);
        EXPECT_EQ(runs.size(), 1u);
        return runs.empty() ? FakeGameRun{} : runs[0];
    }
};
