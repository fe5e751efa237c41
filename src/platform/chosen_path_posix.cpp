/*
 * Turns a path that Qt decoded with loss back into the text of a real path, by walking it from the
 * root and scanning the folder of each damaged part. The name found at one level becomes part of
 * the folder scanned at the next, so the walk has to run from left to right. The start folder for
 * a dialog is found the other way round, by cutting parts off the end.
 */
#include <QStringList>

#include "platform/chosen_path.h"
#include "platform/file_list_names.h"
#include "platform/path_text.h"

namespace {
// How Qt shows a name: its bytes decoded as UTF-8, each bad byte as U+FFFD.
QString qtShown(QByteArrayView name) { return QString::fromUtf8(name); }

// The names in the folder that Qt shows as the part (which holds U+FFFD).
QStringList lookAlikes(const QString& folder, const QString& part) {
    QStringList found;
    scanFolder(
        folder.isEmpty() ? QStringLiteral("/") : folder, false,
        [&](const FolderEntry& e) {
            // A name that really contains U+FFFD in valid UTF-8 matches too, so it counts among
            // the look-alikes.
            if (qtShown(e.name) == part) found << pathText(e.name);
        },
        nullptr);
    return found;
}
}  // namespace

bool exactChosenPath(const QString& dialogPath, QString* exact, QString* reason) {
    if (!dialogPath.contains(QChar::ReplacementCharacter)) {
        *exact = dialogPath;
        return true;
    }
    // "/a/b" splits into "", "a" and "b"; the empty first part is what puts the leading slash back
    // when they are joined.
    const QStringList parts = dialogPath.split(u'/');
    QString path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        if (part.contains(QChar::ReplacementCharacter)) {
            const QStringList names = lookAlikes(path, part);
            const bool last = i == parts.size() - 1;
            if (names.size() > 1 || (names.isEmpty() && !last)) {
                *reason = names.isEmpty() ? QStringLiteral(
                                                "The folder %1 can not be found again: its name "
                                                "is not in UTF-8")
                                                .arg(dialogPath)
                                          : QStringLiteral(
                                                "The name of %1 is not in UTF-8 and looks like "
                                                "another name in its folder, so the dialog can "
                                                "not tell which is meant. Rename one of them and "
                                                "choose again.")
                                                .arg(dialogPath);
                return false;
            }
            if (!names.isEmpty()) part = names.front();
        }
        path += (i == 0 ? QString() : QStringLiteral("/")) + part;
    }
    *exact = path;
    return true;
}

QString dialogStartFolder() {
    QString folder = currentFolderPath();
    // Stopping at index 0 keeps "/x" from being cut to an empty text; if such a name still has
    // escaped bytes, the root is returned instead.
    while (hasEscapedBytes(folder) && folder.lastIndexOf(u'/') > 0)
        folder.truncate(folder.lastIndexOf(u'/'));
    return hasEscapedBytes(folder) ? QStringLiteral("/") : folder;
}
