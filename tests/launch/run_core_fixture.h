#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "launch/run_selection.h"
#include "shared/launcher_state.h"
#include "support/fake_host.h"
#include "support/file_bytes.h"
#include "support/recording_run_window.h"

// A run's core without a window: the state as choosing a game leaves it, a game folder and a
// level folder with real files, the scripted host and the recording window.
class RunCoreTest : public ::testing::Test {
  protected:
    QTemporaryDir work;
    FakeHost host;
    RecordingRunWindow window{host.calls};
    LauncherState state;
    QString gameDir;
    QString levelDir;

    void SetUp() override { ASSERT_TRUE(work.isValid()); }

    // What the host and the window saw so far, forgotten.
    void forget() {
        host.calls.clear();
        host.messages.clear();
        host.starts.clear();
        host.prompts.clear();
    }

    // The game chosen: its section, its program in its own folder, the Build engine or not.
    void chooseGame(const QString& section, const QString& program, bool build = false) {
        gameDir = work.filePath("games/" + section);
        levelDir = work.filePath("levels");
        QDir().mkpath(gameDir);
        QDir().mkpath(levelDir);
        state.inifile = work.filePath("TARVOLIN.INI");
        state.nameofgame = section;
        state.gameexe = gameDir + u'/' + program;
        state.gamedir = gameDir;
        state.gamedrive = gameDir.left(3);
        state.gametype = build ? QStringLiteral("duke") : QString();
    }

    // The level files made in the level folder and selected there, in this order; the list
    // holds them and `others` more.
    RunSelection selecting(const QStringList& names, int others = 0) {
        for (const QString& n : names) writeBytes(levelDir + u'/' + n, "level");
        return {.levels = {levelDir, names},
                .listed = static_cast<int>(names.size()) + others,
                .extraWads = {},
                .boxes = {.exe = state.gameexe,
                          .skill = QStringLiteral("1"),
                          .warp = QStringLiteral("1"),
                          .level = {},
                          .turbo = QStringLiteral("100")}};
    }

    // The window effects after a Doom-engine run: the level list read again, then the boxes
    // unticked in their classic order.
    static QStringList doomOneShotEffects() {
        return {"Window refreshLevelList",  "Window untick chkextraparm",  "Window untick chkrdemo",
                "Window untick chkpdemo",   "Window untick chknomonsters", "Window untick chkfast",
                "Window untick chkrespawn", "Window untick chkload"};
    }
    static QStringList buildOneShotEffects() {
        return doomOneShotEffects() << "Window untick chkusegrp"
                                    << "Window untick chkusecon";
    }
};
