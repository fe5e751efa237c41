#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The launcher's own options. One comes first on the command line, before any level: the first
// argument that is not an option (or the argument after "--") begins the level text that the
// pass-through hands to the default game, unchanged. An argument that begins with "--" is taken as
// an option only when no file of that name exists, so a level file named "--help" still reaches the
// game.
enum class StartAction {
    Launch,         // open the window, or hand the level text over when there is one
    Help,           // print the usage and the options, exit 0 (1 when it can not be written)
    Version,        // print the name and version, exit 0 (1 when it can not be written)
    UnknownOption,  // one line naming the option, exit 2
    MissingValue,   // an option given without the values it takes: one line, exit 2
    PlaySet,        // start the play set named by the value, without the window
    ListSets,       // print the play sets' names, newest first, exit 0
    EndOfOptions,   // "--": only in the table, never the result
};

// One option the launcher knows. To add one: a row in the table in start_options.cpp, an
// action here and its handling in main(). A row that is not listed is for the launcher's own
// use (it starts itself with it) and stays out of --help and the manual page.
struct StartOptionRow {
    const char* name;
    StartAction action;
    int values;                   // arguments that belong to the option and follow it
    const char* help;             // what --help says of it
    bool listed = true;           // shown by --help and in the manual page
    const char* value = nullptr;  // what --help calls its value ("NAME")
};

// What the command line asks for. `taken` is the number of leading arguments that were
// options, their values and the "--" that ends them; the rest is the level text.
struct StartOptions {
    StartAction action = StartAction::Launch;
    QString option;       // the option that decided the action
    QStringList values;   // the values it was given
    qsizetype taken = 0;  // leading arguments consumed
};

const std::vector<StartOptionRow>& startOptionTable();

// Reads the leading options. `exists` tells whether a file of that name is there (relative
// names from the current folder).
StartOptions readStartOptions(const QStringList& arguments,
                              const std::function<bool(const QString&)>& exists);

// The texts printed for --help and --version, each ending in a line break.
QString startOptionsHelp();
QString versionText();
// The line printed for an option the launcher does not know, ending in a line break.
QString unknownOptionText(const QString& option);

// What main() does with an action other than Launch: prints its text to standard output (help,
// version) or standard error (an unknown option) and returns the exit status. Text that can
// not be written (a full disk, a closed pipe) gives one line on the standard error and 1.
int runStartOption(const StartOptions& options);

// Writes the text to the standard error as it stands (one line, ending in a line break).
void writeError(const QString& text);

// --list-sets: prints the names, one a line, each as the bytes --set takes back; status 0. A
// reason (the sets file could not be read) is one line on the standard error instead, status 1.
int printSetNames(const QStringList& names, const QString& reason);
