#include <QDirIterator>
#include <QFileInfo>

#include "platform/file_list_names.h"

// Windows tells hidden files by their attribute, and programs by their .exe name, so the
// execute permission is never asked for here.
bool scanFolderEntries(const QString& folder, bool, EntryVisitor visitor, void* context,
                       QString* reason) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable()) {
        if (reason) *reason = QStringLiteral("the folder can not be read");
        return false;
    }
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        if (!fi.isDir() && !fi.isFile()) continue;
        const QByteArray name = nameBytes(fi.fileName());
        FolderEntry entry;
        entry.name = name;
        entry.folder = fi.isDir();
        entry.hidden = fi.isHidden();
        visitor(context, entry);
    }
    return true;
}

QString nameText(QByteArrayView name) { return QString::fromUtf8(name); }
QByteArray nameBytes(const QString& text) { return text.toUtf8(); }
