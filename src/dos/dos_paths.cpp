#include "dos/dos_paths.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/exact_files.h"
#include "platform/path_text.h"

namespace {

QString driveRoot(char16_t drive) { return QString(QChar(drive)) + QStringLiteral(":\\"); }

// By the text alone: a folder whose name is not UTF-8 is a folder like any other.
QString cleanAbsolute(const QString& path) { return absoluteFolderPath(path); }

bool exists(const QString& path) {
    std::error_code error;
    return std::filesystem::exists(exactPath(path), error);
}

bool isFolder(const QString& path) {
    std::error_code error;
    return std::filesystem::is_directory(exactPath(path), error);
}

// The names of the files in the folder that start with prefix, in any case.
QStringList namesStartingWith(const QString& folder, const QString& prefix) {
    QStringList names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(exactPath(folder), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kind;
        const QString name = exactPathText(it->path().filename());
        if (it->is_regular_file(kind) && name.startsWith(prefix, Qt::CaseInsensitive))
            names << name;
    }
    names.sort();
    return names;
}

QString parentOf(const QString& path) { return QFileInfo(cleanAbsolute(path)).absolutePath(); }

bool isRoot(const QString& path) { return QDir(path).isRoot(); }

// The path relative to the game folder, or the empty text when it is not inside it.
QString insideGameFolder(const QString& gameFolder, const QString& path) {
    if (gameFolder.isEmpty()) return {};
    const QString relative = QDir(cleanAbsolute(gameFolder)).relativeFilePath(cleanAbsolute(path));
    if (relative.isEmpty() || relative == u"." || relative.startsWith(u"..") ||
        QDir::isAbsolutePath(relative))
        return {};
    return relative;
}

// An 8.3 base made from a name the game completes with its own extension: every dot goes.
QString outputBase(const QString& name) {
    ShortNamer fresh;
    QString base = fresh.take(QString(name).remove(u'.'));
    return base.left(8);
}

// A name that ends in a dot and one to three characters: the game writes it as it stands.
bool hasExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 && name.size() - dot - 1 >= 1 && name.size() - dot - 1 <= 3;
}

QString linkTopLevel(StagingPlan& plan, const QString& hostPath) {
    const QString name = plan.names.take(QFileInfo(hostPath).fileName());
    plan.links << StagedLink{name, cleanAbsolute(hostPath)};
    return driveRoot(kStagingDrive) + name;
}

#ifdef Q_OS_WIN
// Links need rights most Windows users lack, and a copied folder would keep what the game
// writes: files to be written always go through a folder that is moved out afterwards.
constexpr bool kLinksReliable = false;
#else
constexpr bool kLinksReliable = true;
#endif

// A file not there yet (a demo to record; a Doom-engine game adds the extension, a Build-engine
// game is given it). A name DOS writes as
// it stands (a valid 8.3 name in capitals) is written where it belongs: in the game folder or
// a linked folder. Any other name is written in a folder of the staging area and moved out
// under the user's own name once the game ends.
QString outputPath(StagingPlan& plan, const QString& hostPath) {
    const QString base = QFileInfo(cleanAbsolute(hostPath)).fileName();
    const QString parent = parentOf(hostPath);
    if (kLinksReliable && isValidShortName(base) && base == base.toUpper()) {
        const QString dos = gameFolderDosPath(insideGameFolder(plan.gameFolder, hostPath));
        if (!dos.isEmpty()) return dos;
        return linkTopLevel(plan, parent) + u'\\' + base;
    }
    const QString folder = plan.names.take(QStringLiteral("OUT"));
    plan.folders << folder;
    if (hasExtension(base)) {
        const QString name = ShortNamer().take(base);
        plan.copyBacks << CopyBack{folder, name, parent, base, true};
        return driveRoot(kStagingDrive) + folder + u'\\' + name;
    }
    const QString shortBase = outputBase(base);
    plan.copyBacks << CopyBack{folder, shortBase, parent, base, false};
    // Files of that name already there (a demo to play back) are reached under the short name.
    const QStringList existing = namesStartingWith(parent, base + u'.');
    for (const QString& file : existing)
        plan.links << StagedLink{
            folder + u'/' + shortBase + u'.' + QFileInfo(file).suffix().left(3).toUpper(),
            QDir(parent).filePath(file)};
    return driveRoot(kStagingDrive) + folder + u'\\' + shortBase;
}

}  // namespace

QString gameFolderDosPath(const QString& relativePath) {
    if (relativePath.isEmpty()) return {};
    const QStringList parts = relativePath.split(u'/');
    for (const QString& part : parts)
        if (!isValidShortName(part)) return {};
    return driveRoot(kGameDrive) + parts.join(u'\\').toUpper();
}

bool isHostPathArgument(const QString& argument) {
    if (argument.isEmpty() || !QDir::isAbsolutePath(argument)) return false;
    if (exists(argument)) return !isRoot(cleanAbsolute(argument));
    const QString parent = parentOf(argument);
    return isFolder(parent) && !isRoot(parent);
}

QString dosPathOf(StagingPlan& plan, const QString& hostPath) {
    if (!exists(hostPath)) return outputPath(plan, hostPath);
    const QString dos = gameFolderDosPath(insideGameFolder(plan.gameFolder, hostPath));
    return dos.isEmpty() ? linkTopLevel(plan, hostPath) : dos;
}

QString stagedFileDosPath(StagingPlan& plan, const QString& wantedName, QString* name) {
    *name = plan.names.take(wantedName);
    return driveRoot(kStagingDrive) + *name;
}
