#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <optional>

#include "support/fake_host.h"
#include "support/file_bytes.h"
#include "support/process_guards.h"
#include "support/qstring_print.h"

// Real DOSBox, headless, for one test: SDL's dummy drivers, HOME and the cache in folders of
// the test's own, and a user configuration without sound (which the starts copy in, so the
// tests also show that the user's sections arrive and the user's autoexec does not run).
class DosboxEnvironment {
  public:
    QTemporaryDir home;
    std::optional<EnvironmentGuard> homeGuard, cacheGuard, video, audio;

    // The DOS test programs assembled at build time.
    static QString program(const char* name) { return QStringLiteral(DOS_PROGRAMS_DIR "/") + name; }

    // Why the test can not run, or the empty text.
    static QString missing() {
        if (QStandardPaths::findExecutable("dosbox").isEmpty()) return "dosbox is not installed";
        if (!QFile::exists(program("TAILDUMP.EXE"))) return "nasm was not found at build time";
        return {};
    }
    // The same for the network tests, which also need the network stand-ins.
    static QString missingForNetwork() {
        if (QString why = missing(); !why.isEmpty()) return why;
        if (!QFile::exists(program("SERPEER.EXE")))
            return "the network test programs were not built";
        return {};
    }

    void setUp() {
        homeGuard.emplace("HOME", QFile::encodeName(home.path()));
        cacheGuard.emplace("XDG_CACHE_HOME", QFile::encodeName(home.filePath(".cache")));
        video.emplace("SDL_VIDEODRIVER", "dummy");
        audio.emplace("SDL_AUDIODRIVER", "dummy");
        QDir().mkpath(home.filePath(".dosbox"));
        writeBytes(home.filePath(".dosbox/dosbox-0.74-3.conf"),
                   "[sdl]\nfullscreen=false\noutput=surface\n[mixer]\nnosound=true\n[midi]\n"
                   "mpu401=none\nmididevice=none\n[dos]\nkeyboardlayout=none\n[autoexec]\n"
                   "echo the user's autoexec ran> C:\\USERAUTO.TXT\n");
    }

    // Waits until every DOSBox the host started has ended and its end was handled; one still
    // running after the limit is killed and the test fails.
    static void waitForEnds(FakeHost& host, int limitMs = 20000) {
        QElapsedTimer clock;
        clock.start();
        for (qint64 pid : host.watchedPids) {
            while (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) {
                if (clock.elapsed() > limitMs) {
                    ::kill(pid_t(pid), SIGKILL);
                    ADD_FAILURE() << "DOSBox " << pid << " did not end";
                    break;
                }
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                QThread::msleep(5);
            }
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
