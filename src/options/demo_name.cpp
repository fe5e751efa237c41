#include "options/demo_name.h"

namespace {
// The path without the extension of its last part. A dot that starts the name begins no
// extension (".lmp" is a name of its own).
QString withoutExtension(const QString& path, QChar separator) {
    const qsizetype nameStart = path.lastIndexOf(separator) + 1;
    const qsizetype dot = path.lastIndexOf('.');
    return dot > nameStart ? path.left(dot) : path;
}
}  // namespace

QString demoName(const QString& fileName, const QString& gamedir, QChar separator,
                 Qt::CaseSensitivity folderCase) {
    const QString stem = withoutExtension(fileName, separator);
    if (gamedir.isEmpty()) return stem;
    // The stored folder has no trailing separator except at a root.
    const QString prefix = gamedir.endsWith(separator) ? gamedir : gamedir + separator;
    // A doubled separator after the folder would leave a name that starts with one, which the
    // game reads from the root of its drive: such a file goes by its full path.
    if (stem.size() > prefix.size() && stem.startsWith(prefix, folderCase) &&
        stem[prefix.size()] != separator)
        return stem.mid(prefix.size());
    return stem;
}
