// The distribution's chocolate-doom, started as the Run button starts a native game, given a
// map that its data file does not hold: it ends at once with its own error line, after the
// lines its sound library writes on a machine without a sound card. The message shows the
// engine's lines, not the library's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/program_start.h"
#include "support/fake_host.h"
#include "support/process_guards.h"
#include "support/qstring_print.h"
#include "support/real_engine.h"

namespace {

TEST(RealEngineEarlyEnd, TheEnginesErrorLineIsShownAndTheSoundLibraryLinesAreLeftOut) {
    RealEngine engine;
    if (!engine.missing().isEmpty()) GTEST_SKIP() << engine.missing().toStdString();
    if (!QFile::exists("/usr/share/games/doom/freedoom2.wad"))
        GTEST_SKIP() << "freedoom2.wad is missing";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The engine keeps its configuration under HOME; -nogui keeps its error in its output
    // rather than in a box of its own.
    const EnvironmentGuard homeGuard("HOME", QFile::encodeName(home.path()));
    // The sound a player has: ALSA, which on a machine without a sound card says so at length.
    const EnvironmentGuard sound("SDL_AUDIODRIVER", "alsa");
    FakeHost host;
    host.forReal = true;
    ASSERT_TRUE(startGame(
        host, engine.enginePath() + " -nogui -iwad /usr/share/games/doom/freedoom2.wad -warp 40",
        WindowStyle::NormalFocus));
    ASSERT_EQ(host.gameLogs.size(), 1);
    QElapsedTimer t;
    t.start();
    while (host.messages.empty() && t.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    ASSERT_EQ(host.messages.size(), 1u) << "the engine did not end at once";
    const QString text = host.messages[0].text;
    EXPECT_TRUE(text.startsWith("chocolate-doom ended at once, with exit status "))
        << text.toStdString();
    const QString shown = text.section("\n\n", 1, 1);
    EXPECT_TRUE(shown.endsWith("Bad music number 72") || shown.contains("MAP40"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("ALSA lib")) << text.toStdString();
    // Where the sound library spoke, its lines are in the log and counted in the message.
    const QByteArray kept = [&] {
        QFile f(host.gameLogs[0]);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const int alsaLines = int(kept.count("\nALSA lib ")) + (kept.startsWith("ALSA lib ") ? 1 : 0);
    if (alsaLines > 0) {
        EXPECT_TRUE(text.contains(" lines of its sound and graphics libraries"))
            << text.toStdString();
    }
    EXPECT_TRUE(text.endsWith("All of its error output is kept in " + host.gameLogs[0] + "."))
        << text.toStdString();
}

}  // namespace
