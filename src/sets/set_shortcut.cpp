/*
 * Turns a play set's name into a desktop entry file in the user's applications folder. Writing
 * settles the target path first, then builds the entry's bytes in memory, and only then touches
 * the disk, so a refused name leaves no new folder behind. The name is encoded twice by separate
 * rules: as a file name, where odd bytes become hex, and as entry text, where it is quoted for the
 * command line and then escaped as a value. Failures come back as an empty result with a reason.
 */
#include "sets/set_shortcut.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/replace_file.h"
#include "platform/system_folders.h"
#include "settings/settings_location.h"

namespace {

constexpr QLatin1StringView kInstalledName("tarvolin");
// Counts encoded characters, all ASCII. A cut name is at most 150 + 2 + 16 characters, which with
// the 13 of the prefix and the 8 of the ending makes 189, below the usual limit of 255 bytes.
constexpr qsizetype kLongestNamePart = 150;

// The underscore is left out because it starts an escape: a literal one becomes _5F, so it can't
// be mistaken for an encoded byte.
bool keptInFileName(uchar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// What a desktop entry can not hold at all: a control character has no escape but the tab's
// (line breaks never reach a set's name), and the file is UTF-8 text.
QString unfitText(const QString& text, const QString& what) {
    // A lone surrogate turns into a replacement character on the way to UTF-8, so the text that
    // comes back differs.
    if (QString::fromUtf8(text.toUtf8()) != text)
        return QStringLiteral("%1 is not UTF-8 text, which a desktop shortcut can not hold.")
            .arg(what);
    for (const QChar c : text)
        if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f)
            return QStringLiteral(
                       "%1 holds a control character, which a desktop shortcut can "
                       "not hold.")
                .arg(what);
    return {};
}

// The escapes of a string value, applied to the whole value as the reader undoes them first.
QString stringValue(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            out += QLatin1StringView("\\\\");
        else if (c == u'\t')
            out += QLatin1StringView("\\t");
        else
            out += c;
    }
    return out;
}

// One argument of the Exec key: inside double quotes when it holds a character the rules
// reserve, with '"', '`', '$' and '\' escaped there; '%' doubled everywhere, as a single one
// would begin a field code.
QString execArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = argument.isEmpty();
    // A first pass, since the opening quote depends on characters that may come later. '%' is not
    // reserved: 50% becomes 50%% without quotes.
    for (const QChar c : argument)
        if (reserved.contains(c)) quote = true;
    QString out;
    if (quote) out += u'"';
    for (const QChar c : argument) {
        if (c == u'%')
            out += QLatin1StringView("%%");
        else if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += u'\\' + QString(c);
        else
            out += c;
    }
    if (quote) out += u'"';
    return out;
}

}  // namespace

QString shortcutProgramFor(const QString& runningProgram, bool installed,
                           const QString& foundByName) {
    if (installed && !foundByName.isEmpty()) {
        const QString found = QFileInfo(foundByName).canonicalFilePath();
        // A path that does not exist has an empty canonical form, so without the first test two
        // missing files would count as the same program.
        if (!found.isEmpty() && found == QFileInfo(runningProgram).canonicalFilePath())
            return kInstalledName;
    }
    return runningProgram;
}

QString shortcutProgram() {
    const QString running = QCoreApplication::applicationFilePath();
    return shortcutProgramFor(
        running,
        isInstalledProgramFolder(QFileInfo(running).absolutePath(), systemProgramFolders()),
        QStandardPaths::findExecutable(kInstalledName));
}

QString setShortcutFileName(const QString& setName) {
    QString part;
    for (const char byte : setName.toUtf8()) {
        // The cast keeps bytes above 0x7F from turning negative where char is signed: é gives
        // _C3_A9.
        if (keptInFileName(uchar(byte)))
            part += QLatin1Char(byte);
        else
            part += QStringLiteral("_%1").arg(uint(uchar(byte)), 2, 16, QChar(u'0')).toUpper();
    }
    if (part.size() > kLongestNamePart) {
        // Steps back two characters at most: with '_' at index 148, the cut goes from 150 to 148,
        // and an escape that ends exactly at 150 stays whole.
        qsizetype cut = kLongestNamePart;
        // Not inside one character's "_XX".
        while (cut > 0 && (part.at(cut - 1) == u'_' || (cut > 1 && part.at(cut - 2) == u'_')))
            --cut;
        // Taken from the full name, so long names that differ only after the cut still get
        // different files.
        const QByteArray digest =
            QCryptographicHash::hash(setName.toUtf8(), QCryptographicHash::Sha256).toHex();
        part = part.left(cut) + QLatin1StringView("__") + QString::fromLatin1(digest.left(16));
    }
    return QStringLiteral("tarvolin-set-%1.desktop").arg(part);
}

QByteArray setShortcutEntry(const QString& setName, const QString& program, QString* reason) {
    QString problem = unfitText(setName, QStringLiteral("The play set's name \"%1\"").arg(setName));
    if (problem.isEmpty())
        problem = unfitText(program, QStringLiteral("The program's path %1").arg(program));
    if (!problem.isEmpty()) {
        if (reason) *reason = problem;
        return {};
    }
    // Quoting comes first and value escaping second, the reverse of how they are undone. One
    // backslash in the name is doubled by each step and ends up as four.
    const QString exec =
        execArgument(program) + QLatin1StringView(" --set ") + execArgument(setName);
    // Both texts are filled in by one call, so a set named "%2" stays as it is; chained calls
    // would replace it with the command.
    QString entry = QStringLiteral(
                        "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=%1\n"
                        "Comment=Starts this play set of Tarvolin Front End\n"
                        "Exec=%2\n"
                        "Icon=tarvolin\n"
                        "Terminal=false\n"
                        "Categories=Game;ActionGame;\n")
                        .arg(stringValue(setName), stringValue(exec));
    return entry.toUtf8();
}

QString shortcutFolder() {
    const QByteArray value = qgetenv("XDG_DATA_HOME");
    const QString data = QFile::decodeName(value);
    // An unset, empty or relative value falls back to the home folder, as does one whose bytes
    // change when decoded and encoded again, since that path would lead elsewhere.
    const QString base = value.startsWith('/') && QFile::encodeName(data) == value
                             ? QDir::cleanPath(data)
                             : QDir::homePath() + QLatin1StringView("/.local/share");
    return base + QLatin1StringView("/applications");
}

QString writeSetShortcut(const QString& setName, QString* reason) {
    const QString folder = shortcutFolder();
    const QString file = folder + u'/' + setShortcutFileName(setName);
    QString why;
    const QByteArray entry = setShortcutEntry(setName, shortcutProgram(), &why);
    // Empty can only mean refused, as a built entry has at least its fixed lines.
    if (entry.isEmpty()) {
        if (reason) *reason = QStringLiteral("Cannot write %1: %2").arg(file, why);
        return {};
    }
    if (!QDir().mkpath(folder)) {
        if (reason)
            *reason = QStringLiteral("Cannot write %1: the folder %2 can not be made.")
                          .arg(file, QDir::toNativeSeparators(folder));
        return {};
    }
    if (!replaceFileAtomically(file, entry, reason)) return {};
    return file;
}
