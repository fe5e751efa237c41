/*
 * Works out the configuration folder from the environment, comparing bytes to choose between a
 * plain text path and an open handle. On macOS Qt gives the answer instead.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include "platform/user_config_folder.h"

#ifndef Q_OS_MACOS
namespace {

QString defaultFolder() { return QDir::homePath() + QStringLiteral("/.config"); }

// Each missing folder on the way, private to the user as the base-directory rules ask.
void makeFolders(const QByteArray& path) {
    // For "/a/b/c" this makes /a, then /a/b, and the last folder after the loop. Results are not
    // looked at: a folder already there makes mkdir fail harmlessly, and the open that follows
    // shows whether the path can be used.
    for (qsizetype at = path.indexOf('/', 1); at != -1; at = path.indexOf('/', at + 1))
        ::mkdir(path.left(at).constData(), 0700);
    ::mkdir(path.constData(), 0700);
}

// The folder of those bytes, by a handle kept open while the launcher runs.
QString folderByHandle(const QByteArray& path) {
    static QHash<QByteArray, QString> opened;
    // The same bytes give the same handle again, so repeated calls do not use up descriptors.
    if (const auto it = opened.constFind(path); it != opened.constEnd()) return *it;
    const QString handles = QStringLiteral("/proc/self/fd");
    if (!QFileInfo(handles).isDir()) return defaultFolder();
    makeFolders(path);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return defaultFolder();
    const QString folder = handles + u'/' + QString::number(fd);
    opened.insert(path, folder);
    return folder;
}

}  // namespace
#endif

QString userConfigFolder() {
#ifdef Q_OS_MACOS
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#else
    const QByteArray value = qgetenv("XDG_CONFIG_HOME");
    // An unset or empty variable fails this test as well.
    if (!value.startsWith('/')) return defaultFolder();
    const QString text = QFile::decodeName(value);
    if (QFile::encodeName(text) == value) return QDir::cleanPath(text);
    return folderByHandle(value);
#endif
}
