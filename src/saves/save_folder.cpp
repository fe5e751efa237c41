/*
 * Gives a play set a save folder of its own and finds out whether that folder can take files.
 * setFolderName works on the UTF-8 bytes of the name: it escapes what a folder name can't hold,
 * then shortens the result when it is too long; setSaveFolder puts it below the root it is given.
 * saveFolderProblem takes the finished path, makes the folder and tries a write, and turns a
 * failure into one text of cause and remedy.
 */
#include "saves/save_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "platform/exact_files.h"
#include "platform/path_text.h"

namespace fs = std::filesystem;

namespace {

// Longest folder name made, in bytes: most file systems hold 255, some encrypted ones less.
constexpr qsizetype kMaxNameBytes = 143;
// Digest characters a cut name ends in.
constexpr int kDigestChars = 16;

// Windows takes these names for devices with an extension too, so the part before the first dot is
// compared, in capitals: "com1.old" gives COM1 and matches, "common" does not.
bool isWindowsDeviceName(const QByteArray& name) {
    const QByteArray stem =
        name.left(name.indexOf('.') < 0 ? name.size() : name.indexOf('.')).toUpper().trimmed();
    static const char* const devices[] = {"CON", "PRN", "AUX", "NUL"};
    for (const char* device : devices)
        if (stem == device) return true;
    return stem.size() == 4 && (stem.startsWith("COM") || stem.startsWith("LPT")) &&
           stem[3] >= '0' && stem[3] <= '9';
}

bool mustEscape(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return true;
    // The % is here so that an escape can't be imitated: "a/" becomes a%2F, while a typed "a%2F"
    // becomes a%252F. The ~ is here so that it stands unescaped only before the digest of a cut
    // name. Bytes from 0x80 up, the parts of longer UTF-8 characters, pass.
    return QByteArrayView("%/\\:*?\"<>|~").contains(c);
}

void escape(QByteArray* out, char c) {
    out->append('%');
    out->append(QByteArray(1, c).toHex().toUpper());
}

// Cut at a character's start, so the cut name is still UTF-8.
qsizetype characterStart(const QByteArray& bytes, qsizetype at) {
    while (at > 0 && (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80) --at;
    return at;
}

QString systemText(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message().c_str());
}

QString remedy(const std::error_code& error, const QString& folder) {
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large)
        return QStringLiteral(
            "The disk that holds it is full: free some space on it, then "
            "start the game again.");
    if (error == std::errc::read_only_file_system)
        return QStringLiteral(
            "The disk that holds it is mounted read-only: mount it for "
            "writing, then start the game again.");
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return QStringLiteral(
                   "Your user may not write there: give it the right to (for "
                   "example \"chmod -R u+w %1\"), then start the game again.")
            .arg(shownPath(folder));
    return QStringLiteral("Check that the folder can be written, then start the game again.");
}

QString problem(const QString& setName, const QString& folder, const QString& cause,
                const QString& what) {
    return QStringLiteral("The saves of the play set \"%1\" can not be kept in %2: %3. %4")
        .arg(setName, shownPath(folder), cause, what);
}

}  // namespace

QString savesRootFor(const QString& settingsFolder, bool portable, const QString& dataHome) {
    if (portable) return QDir(settingsFolder).filePath(QStringLiteral("saves"));
    return QDir(dataHome).filePath(QStringLiteral("tarvolin/saves"));
}

QString savesRoot(const QString& settingsFolder, bool portable) {
    return savesRootFor(settingsFolder, portable,
                        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString setFolderName(const QString& setName) {
    const QByteArray name = setName.toUtf8();
    QByteArray out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool last = i == name.size() - 1;
        // Escaping the first byte is enough to break a device name: "CON" becomes %43ON. In ".."
        // the first dot is caught as leading and the second as last, which gives %2E%2E.
        if (mustEscape(c) || (i == 0 && c == '.') || (last && (c == ' ' || c == '.')) ||
            (i == 0 && isWindowsDeviceName(name)))
            escape(&out, c);
        else
            out.append(c);
    }
    // An empty name has a folder too, which no other name escapes to.
    if (out.isEmpty()) out = "%";
    // The cut leaves at most 143 - 16 - 1 = 126 bytes, and "~" with 16 digest characters brings
    // that back to 143. The digest is taken of the unescaped name.
    if (out.size() > kMaxNameBytes) {
        const QByteArray digest =
            QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(kDigestChars);
        out.truncate(characterStart(out, kMaxNameBytes - kDigestChars - 1));
        // A cut never leaves half an escape behind.
        const qsizetype percent = out.lastIndexOf('%');
        // An escape is three bytes, so a % in the last two places has lost digits: in 126 bytes,
        // one at index 124 or 125 is cut off, one at 123 is whole.
        if (percent >= 0 && percent > out.size() - 3) out.truncate(percent);
        out += '~' + digest;
    }
    return QString::fromUtf8(out);
}

QString setSaveFolder(const QString& savesRoot, const QString& setName) {
    return QDir(savesRoot).filePath(setFolderName(setName));
}

QString saveFolderProblem(const QString& setName, const QString& folder) {
    std::error_code error;
    const fs::path path = exactPath(folder);
    // The link itself is examined, not its target, or the test below would not see it.
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_symlink(status)) {
        std::error_code ignored;
        const QString target = exactPathText(fs::read_symlink(path, ignored));
        return problem(setName, folder,
                       QStringLiteral("it is a link (to %1)").arg(shownPath(target)),
                       QStringLiteral("The launcher keeps a set's saves in a folder of their "
                                      "own: remove the link, then start the game again."));
    }
    if (fs::exists(status) && !fs::is_directory(status))
        return problem(setName, folder, QStringLiteral("a file of that name is in its place"),
                       QStringLiteral("Move the file away, then start the game again."));
    error.clear();
    fs::create_directories(path, error);
    if (error) return problem(setName, folder, systemText(error), remedy(error, folder));
    // Permission bits and mount flags do not tell everything (root, access lists, quotas):
    // a file is written and taken away again.
    const QString probe = QDir(folder).filePath(QStringLiteral(".tarvolin-save-probe"));
    // The probe has content because a full disk may still take an empty file. A failed write can
    // leave a piece behind, so it is removed there too, with a separate error code that keeps the
    // cause for the message.
    if (!writeExactFile(probe, QByteArray(4096, '\0'), &error)) {
        std::error_code ignored;
        fs::remove(exactPath(probe), ignored);
        return problem(setName, folder, systemText(error), remedy(error, folder));
    }
    std::error_code ignored;
    fs::remove(exactPath(probe), ignored);
    return {};
}
