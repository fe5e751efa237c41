#include "platform/console_host.h"

#include <QStringList>
#include <cstdio>

namespace {
// A message is one line on the standard error, as a command line program's are: its lines are
// joined by blanks, the empty ones between its paragraphs dropped.
QString oneLine(const QString& text) {
    QStringList parts;
    for (const QString& line : text.split(u'\n'))
        if (const QString kept = line.trimmed(); !kept.isEmpty()) parts << kept;
    return parts.join(u' ');
}
}  // namespace

Answer ConsoleHost::showMessage(const QString& text, Buttons buttons, const QString& title) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(oneLine(text)));
    return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
}

QString ConsoleHost::askText(const QString& prompt, const QString& title) {
    std::fprintf(stderr, "%s: %s (no answer without a display)\n", qPrintable(title),
                 qPrintable(oneLine(prompt)));
    return {};
}
