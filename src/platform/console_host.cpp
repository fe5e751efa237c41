/*
 * Writes each message or prompt to standard error and returns a fixed answer at once, so that its
 * callers never wait for a user.
 */
#include "platform/console_host.h"

#include <cstdio>

Answer ConsoleHost::showMessage(const QString& text, Buttons buttons, const QString& title) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
}

QString ConsoleHost::askText(const QString& prompt, const QString& title) {
    std::fprintf(stderr, "%s: %s (no answer without a display)\n", qPrintable(title),
                 qPrintable(prompt));
    return {};
}
