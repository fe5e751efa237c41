#include "settings/settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/system_folders.h"
#include "platform/user_config_folder.h"

namespace {
// Permission bits do not tell (access lists, read-only mounts): try to make a file.
bool canWriteIn(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    QTemporaryFile probe(QDir(folder).filePath(".tarvolin-probe-XXXXXX"));
    return probe.open();
}

// The folder as the file system names it: links followed, "." and ".." gone.
QString realFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

bool isBelow(const QString& folder, const QString& top) {
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(top));
    if (clean.isEmpty()) return false;
    const Qt::CaseSensitivity cs =
#ifdef Q_OS_WIN
        Qt::CaseInsensitive;
#else
        Qt::CaseSensitive;
#endif
    return folder.compare(clean, cs) == 0 ||
           folder.startsWith(clean.endsWith(u'/') ? clean : clean + u'/', cs);
}

// How the install lays the launcher out: the program in the prefix's bin/ (games/ for the
// Debian package), its manual in the prefix's share/tarvolin/. A Windows install keeps the
// manual beside the program, as its portable ZIP does, so only its folder can tell.
bool isInstallLayout(const QString& folder) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return false;
#else
    const QString name = QFileInfo(folder).fileName();
    if (name != QLatin1String("bin") && name != QLatin1String("games")) return false;
    return QFileInfo(QDir(folder).filePath(QStringLiteral("../share/tarvolin"))).isDir();
#endif
}
}  // namespace

bool isInstalledProgramFolder(const QString& programFolder, const QStringList& systemFolders) {
    const QString folder = realFolder(QDir::fromNativeSeparators(programFolder));
    for (const QString& top : systemFolders) {
        if (isBelow(folder, top) || isBelow(folder, realFolder(top))) return true;
    }
    return isInstallLayout(folder);
}

QString settingsFolderFor(const QString& programFolder, const QString& userConfigFolder,
                          const QStringList& systemFolders) {
    if (!isInstalledProgramFolder(programFolder, systemFolders) &&
        (QFileInfo(QDir(programFolder).filePath("TARVOLIN.INI")).exists() ||
         canWriteIn(programFolder)))
        return programFolder;
    const QString folder = QDir(userConfigFolder).filePath("tarvolin");
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

QString settingsFolderFor(const QString& programFolder, const QString& userConfigFolder) {
    return settingsFolderFor(programFolder, userConfigFolder, systemProgramFolders());
}

QString settingsFolder(const QString& programFolder) {
    return settingsFolderFor(programFolder, userConfigFolder());
}
