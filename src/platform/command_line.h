#pragma once

#include <QString>
#include <QStringList>

// Command lines are built as one text, the way the games' own start-up code reads them:
// blanks and tabs separate arguments, double quotes group and are removed, with the usual
// backslash-before-quote rules. Runs of blanks produce no empty arguments.
QStringList splitCommandLine(const QString& commandLine);

// Wraps an argument in double quotes when it holds a blank, a tab or a double quote (an inner
// quote escaped, backslashes before a quote doubled); any other text is returned unchanged.
QString quoteArgument(const QString& argument);

// The arguments quoted where needed and joined by single blanks; splitting the result gives
// the same arguments back.
QString joinArguments(const QStringList& arguments);
