#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "monotonic_clock.h"

extern char** environ;

// A program the benchmark starts: its own folder, the benchmark's environment with the
// display given and no Qt platform forced, its output thrown away.
struct ChildProcess {
    pid_t pid = -1;
    std::int64_t startedAt = 0;  // monotonic nanoseconds just before the exec
    long peakKib = 0;            // once reaped
    int status = 0;

    static ChildProcess start(const QStringList& argv, const QString& folder,
                              const QStringList& environment) {
        std::vector<QByteArray> args, env;
        for (const QString& a : argv) args.push_back(a.toLocal8Bit());
        // A variable given replaces the inherited one of that name.
        std::vector<QByteArray> given;
        for (const QString& e : environment) given.push_back(e.toLocal8Bit());
        const auto replaced = [&given](const QByteArray& e) {
            if (e.startsWith("QT_QPA_PLATFORM=") || e.startsWith("DISPLAY=")) return true;
            for (const QByteArray& g : given)
                if (g.contains('=') && e.startsWith(g.left(g.indexOf('=') + 1))) return true;
            return false;
        };
        for (char** e = environ; *e; ++e)
            if (!replaced(QByteArray(*e))) env.emplace_back(*e);
        for (QByteArray& e : given) env.push_back(std::move(e));
        std::vector<char*> argp, envp;
        for (QByteArray& a : args) argp.push_back(a.data());
        for (QByteArray& e : env) envp.push_back(e.data());
        argp.push_back(nullptr);
        envp.push_back(nullptr);
        const QByteArray dir = folder.toLocal8Bit();

        ChildProcess c;
        c.startedAt = monotonicNs();
        c.pid = fork();
        if (c.pid == 0) {
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 1);
            dup2(null, 2);
            if (chdir(dir.constData()) != 0) _exit(126);
            execve(argp[0], argp.data(), envp.data());
            _exit(127);
        }
        return c;
    }

    // Waits for the end; with stop, ends the program first.
    void reap(bool stop) {
        if (pid <= 0) return;
        if (stop) kill(pid, SIGTERM);
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        peakKib = usage.ru_maxrss;
        pid = -1;
    }

    // The kernel's word on whether the program waits (for an event, a timer) right now.
    bool sleeping() const {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) return false;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        return close > 0 && close + 2 < line.size() && line[close + 2] == 'S';
    }

    // Waits until the program has been waiting for quietMs on end.
    void waitUntilIdle(int quietMs, int timeoutMs) const {
        const std::int64_t until = monotonicNs() + std::int64_t(timeoutMs) * 1000000;
        std::int64_t quietSince = monotonicNs();
        while (monotonicNs() < until) {
            if (!sleeping()) quietSince = monotonicNs();
            if (monotonicNs() - quietSince >= std::int64_t(quietMs) * 1000000) return;
            usleep(2000);
        }
    }
};
