#pragma once

#include <QList>
#include <QString>

// One argument of a command line as the games' start-up code reads it (the rules of
// splitCommandLine), with where its text stands in the line, quotes included.
struct ArgumentSpan {
    qsizetype begin = 0;
    qsizetype end = 0;  // one past the last character
    QString value;      // the argument, quotes removed
};

// The arguments of text, in order. With lineBreaksSeparate, CR and LF separate arguments too
// (the text of a response file).
QList<ArgumentSpan> argumentSpans(const QString& text, bool lineBreaksSeparate = false);

// text with each span's text replaced by its replacement (spans in order, not overlapping);
// every other character stays as it was.
struct SpanReplacement {
    qsizetype begin = 0;
    qsizetype end = 0;
    QString text;
};
QString replaceSpans(const QString& text, const QList<SpanReplacement>& replacements);
