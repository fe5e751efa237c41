#pragma once

#include <QString>
#include <QStringList>

// Command lines are built as one text, the way the games' own start-up code reads them:
// blanks and tabs separate arguments, double quotes group and are removed, with the usual
// backslash-before-quote rules. Runs of blanks produce no empty arguments; an explicit ""
// gives an empty one. Inside a quoted run, "" stands for one literal quote and the run goes
// on (what the Microsoft C runtime of the last twenty years does).
QStringList splitCommandLine(const QString& commandLine);

// Wraps an argument in double quotes when it is empty or holds a blank, a tab or a double
// quote (an inner quote escaped, backslashes before a quote or the closing quote doubled);
// any other text is returned unchanged.
QString quoteArgument(const QString& argument);

// The arguments quoted where needed and joined by single blanks; splitting the result gives
// the same arguments back.
QString joinArguments(const QStringList& arguments);

// The text without its first `count` arguments (as splitting reads them) and the blanks after
// them; the rest is kept exactly as it stands, quotes and inner blanks included.
QString argumentTextAfter(const QString& text, qsizetype count);

// The launcher's own argument text outside Windows: argv[1...] decoded without loss (a level
// file named in Latin-1 keeps its bytes, see path_text.h) and joined as above, so that splitting it
// again gives back the same arguments.
QString argumentText(int argc, char** argv);

// The argument text on Windows: the raw command line with the program name skipped the way
// the C runtime skips it (a quote toggles quoting, the name ends at a blank or tab outside
// quotes, no backslash rules) and the blanks after it dropped; the rest is kept as it stands.
QString argumentTextFromRawCommandLine(const QString& raw);
