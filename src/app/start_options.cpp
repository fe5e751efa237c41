#include "app/start_options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/console_output.h"
#include "platform/path_text.h"

#ifndef TARVOLIN_VERSION
#error "TARVOLIN_VERSION is set by the build"
#endif

namespace {
constexpr QLatin1String kProgram("tarvolin");

const StartOptionRow* findRow(const QString& argument) {
    // The whole argument must match, case included: "--Help" and "--help=x" find no row.
    for (const StartOptionRow& row : startOptionTable())
        if (argument == QLatin1String(row.name)) return &row;
    return nullptr;
}

// Returns false, with errno set, when the text could not all be written (a full disk, a
// closed pipe): the caller says so rather than end as if it had been read.
bool printBytes(std::FILE* to, const QByteArray& bytes) {
    errno = 0;
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to) == size_t(bytes.size());
    return std::fflush(to) == 0 && written;
}

bool print(std::FILE* to, const QString& text) { return printBytes(to, text.toLocal8Bit()); }

// Prints the bytes to the standard output; when they can not be written, one line on the
// standard error says so and the status is 1.
int printOrTell(const QByteArray& bytes, const char* what) {
    if (printBytes(stdout, bytes)) return 0;
    const int error = errno;
    print(stderr, QStringLiteral("%1: can not write the %2: %3\n")
                      .arg(kProgram, QLatin1String(what),
                           QString::fromLocal8Bit(std::strerror(error ? error : EIO))));
    return 1;
}

// Prints the text to the standard output; when it can not be written, one line on the
// standard error says so and the status is 1.
int printOrTell(const QString& text, const char* what) {
    return printOrTell(text.toLocal8Bit(), what);
}
}  // namespace

const std::vector<StartOptionRow>& startOptionTable() {
    static const std::vector<StartOptionRow> table = {
        {.name = "--help",
         .action = StartAction::Help,
         .values = 0,
         .help = "show this help and exit"},
        {.name = "--version",
         .action = StartAction::Version,
         .values = 0,
         .help = "show the name and version and exit"},
        {.name = "--set",
         .action = StartAction::PlaySet,
         .values = 1,
         .help = "start the play set NAME as it was saved, without the window",
         .value = "NAME"},
        {.name = "--list-sets",
         .action = StartAction::ListSets,
         .values = 0,
         .help = "print the names of the play sets, the latest used first"},
        {.name = "--",
         .action = StartAction::EndOfOptions,
         .values = 0,
         .help = "end of the options; what follows is level text"},
    };
    return table;
}

// The first option decides: --help, --version or an option of the launcher's own use end the
// reading; "--" ends it too and leaves the rest as the level text.
StartOptions readStartOptions(const QStringList& arguments,
                              const std::function<bool(const QString&)>& exists) {
    if (arguments.isEmpty()) return {};
    const QString& argument = arguments.front();
    // A single dash is a game's switch or a level named so (-file, -reverse): level text.
    if (!argument.startsWith(QLatin1String("--"))) return {};
    // The row is looked up before the file check because "--" must win even over a file of that
    // name. For "-- a.wad b" taken is 1, which leaves "a.wad b" as the level text.
    const StartOptionRow* row = findRow(argument);
    if (row && row->action == StartAction::EndOfOptions)
        return {.action = StartAction::Launch, .option = argument, .values = {}, .taken = 1};
    // Any other name is a level when a file of that name is there.
    if (exists(argument)) return {};
    // Reached only when no such file exists, so a level named like an unknown option is not
    // refused. Nothing counts as taken.
    if (!row)
        return {.action = StartAction::UnknownOption, .option = argument, .values = {}, .taken = 0};
    // The option itself is not one of its values, hence the minus one: a row with values = 2 and
    // three arguments in all has just enough, with two it ends here.
    if (arguments.size() - 1 < row->values)
        return {.action = StartAction::MissingValue, .option = argument, .values = {}, .taken = 0};
    // With values = 0, as for --help, the list is empty and taken is 1; arguments after it are
    // left unread.
    return {.action = row->action,
            .option = argument,
            .values = arguments.mid(1, row->values),
            .taken = 1 + row->values};
}

QString startOptionsHelp() {
    QString options;
    for (const StartOptionRow& row : startOptionTable()) {
        if (!row.listed) continue;
        const QString option = row.value ? QStringLiteral("%1 %2").arg(QLatin1String(row.name),
                                                                       QLatin1String(row.value))
                                         : QString::fromLatin1(row.name);
        options += QStringLiteral("  %1  %2\n").arg(option, -11).arg(row.help);
    }
    return QStringLiteral(
               "Usage: tarvolin [--help | --version | --list-sets]\n"
               "       tarvolin --set NAME\n"
               "       tarvolin [--] LEVEL [ARGUMENT]...\n"
               "A launcher for Doom, Doom2, Heretic, Hexen, Duke3D, Shadow Warrior and Blood.\n"
               "\n"
               "Without a level it opens its window. With a level file (or any other text),\n"
               "it hands the text to the default game, named by DefaultGame in the [StartUp]\n"
               "section of TARVOLIN.INI, as \"<game> -file <text>\", and ends.\n"
               "\n"
               "Options (only before the first level):\n"
               "%1"
               "An argument that begins with -- and names an existing file is a level.\n"
               "\n"
               "Play sets: the Play Sets menu keeps a choice of the window (the game, its\n"
               "program and data file, the files in their load order, the options) under a\n"
               "name. --set NAME starts one as the window would start it, without the\n"
               "window: a name no set has is one line on the standard error and status 2.\n"
               "Make Desktop Shortcut (Play Sets > Manage Play Sets) writes a menu entry\n"
               "that runs --set, as tarvolin-set-NAME.desktop in\n"
               "~/.local/share/applications. The sets are kept in playsets.ini beside\n"
               "TARVOLIN.INI.\n"
               "\n"
               "Settings: an installed launcher (below /usr or /opt, or in the bin/ or games/\n"
               "folder of the prefix it was installed into) keeps TARVOLIN.INI and the player\n"
               "database tarvolin.ddb in tarvolin/ in the user's configuration folder\n"
               "($XDG_CONFIG_HOME, or ~/.config), whoever runs it, and writes nothing beside\n"
               "itself. A copy unpacked into a folder of its own keeps them beside the program\n"
               "when that folder holds a TARVOLIN.INI or can be written.\n"
               "The manual: F1 in the window, or man 6 tarvolin.\n")
        .arg(options);
}

// The macro has to be a quoted string, as it is joined to the text around it at compile time.
QString versionText() { return QStringLiteral("Tarvolin Front End " TARVOLIN_VERSION "\n"); }

QString unknownOptionText(const QString& option) {
    // Both values go in with one call, which replaces the markers in a single pass: a "%1" typed
    // inside the option is printed as it stands.
    return QStringLiteral("%1: unknown option %2 (%1 --help lists the options)\n")
        .arg(kProgram, option);
}

int runStartOption(const StartOptions& options) {
    reachStartingConsole();
    switch (options.action) {
        case StartAction::Help:
            return printOrTell(startOptionsHelp(), "help");
        case StartAction::Version:
            return printOrTell(versionText(), "version");
        case StartAction::UnknownOption:
            print(stderr, unknownOptionText(options.option));
            return 2;
        case StartAction::MissingValue:
            print(stderr, QStringLiteral("%1: option %2 needs a value (%1 --help lists the "
                                         "options)\n")
                              .arg(kProgram, options.option));
            return 2;
        // main() runs these itself: they need the program's folder.
        case StartAction::PlaySet:
        case StartAction::ListSets:
        case StartAction::Launch:
        case StartAction::EndOfOptions:
            break;
    }
    return 0;
}

void writeError(const QString& text) {
    reachStartingConsole();
    print(stderr, text);
}

int printSetNames(const QStringList& names, const QString& reason) {
    reachStartingConsole();
    if (!reason.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\n").arg(kProgram, reason));
        return 1;
    }
    QByteArray bytes;
    for (const QString& name : names) {
        QByteArray line;
        bytes += localBytes(name, &line) ? line : name.toLocal8Bit();
        bytes += '\n';
    }
    return printOrTell(bytes, "names");
}
