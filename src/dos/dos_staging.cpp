#include "dos/dos_staging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <filesystem>
#include <system_error>

#include "dos/dosbox_conf.h"

namespace {

constexpr int kMaxSlots = 64;

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// A link where the system allows one, else a copy (a folder is then copied whole).
bool linkOrCopy(const QString& target, const QString& link, QString* reason) {
    std::error_code error;
    const bool folder = QFileInfo(target).isDir();
    if (folder)
        std::filesystem::create_directory_symlink(fsPath(target), fsPath(link), error);
    else
        std::filesystem::create_symlink(fsPath(target), fsPath(link), error);
    if (!error) return true;
    std::filesystem::copy(fsPath(target), fsPath(link), std::filesystem::copy_options::recursive,
                          error);
    if (!error) return true;
    *reason = QStringLiteral("%1 can not be linked or copied to %2: %3")
                  .arg(target, link, QString::fromStdString(error.message()));
    return false;
}

bool writeText(const QString& path, const QString& text, QString* reason) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(text.toLocal8Bit()) >= 0 && file.flush())
        return true;
    *reason = QStringLiteral("%1 can not be written: %2").arg(path, file.errorString());
    return false;
}

// Removes everything in the folder; links are removed, never followed.
bool emptyFolder(const QString& folder, QString* reason) {
    std::error_code error;
    std::filesystem::remove_all(fsPath(folder), error);
    if (!error && QDir().mkpath(folder)) return true;
    *reason = QStringLiteral("the folder %1 can not be emptied: %2")
                  .arg(folder, QString::fromStdString(error.message()));
    return false;
}

QString readSmall(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.read(4096)) : QString();
}

// The name a file written as SHORT.EXT gets back: the user's own name and the extension in the
// case the user's name is written in.
QString longName(const CopyBack& back, const QString& suffix) {
    const bool lower = back.longBase != back.longBase.toUpper();
    return back.longBase + u'.' + (lower ? suffix.toLower() : suffix);
}

void moveBack(const QString& staging, const CopyBack& back, QStringList* failures) {
    const QDir folder(QDir(staging).filePath(back.stagedFolder));
    const QString pattern = back.exact ? back.shortBase : back.shortBase + QStringLiteral(".*");
    for (const QFileInfo& file : folder.entryInfoList({pattern}, QDir::Files | QDir::System)) {
        if (file.isSymLink()) continue;  // a file that was there already, reached by a link
        const QString target =
            QDir(back.hostFolder)
                .filePath(back.exact ? back.longBase : longName(back, file.suffix()));
        QFile::remove(target);
        if (!QFile::rename(file.absoluteFilePath(), target) &&
            !QFile::copy(file.absoluteFilePath(), target))
            *failures << target;
    }
}

}  // namespace

StagingSlot::StagingSlot(QString folder, std::unique_ptr<QLockFile> lock)
    : folder_(std::move(folder)), lock_(std::move(lock)) {}

StagingSlot::~StagingSlot() = default;

std::unique_ptr<StagingSlot> claimStagingSlot(const QString& root, QString* reason) {
    if (!QDir().mkpath(root)) {
        *reason = QStringLiteral("the folder %1 can not be made").arg(root);
        return nullptr;
    }
    for (int n = 1; n <= kMaxSlots; ++n) {
        const QString folder = QDir(root).filePath(QString::number(n));
        auto lock = std::make_unique<QLockFile>(folder + QStringLiteral(".lock"));
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) return std::make_unique<StagingSlot>(folder, std::move(lock));
    }
    *reason = QStringLiteral("all %1 start folders in %2 are in use").arg(kMaxSlots).arg(root);
    return nullptr;
}

bool writeStaging(const DosRun& run, QString* reason) {
    const QDir slot(run.slotFolder);
    const QString staging = slot.filePath(kStagingName);
    if (!emptyFolder(run.slotFolder, reason) || !QDir().mkpath(staging)) return false;
#ifndef Q_OS_WIN
    if (!linkOrCopy(run.staging.gameFolder, slot.filePath(kGameLinkName), reason)) return false;
#endif
    for (const QString& folder : run.staging.folders)
        if (!QDir(staging).mkpath(folder)) {
            *reason = QStringLiteral("the folder %1 can not be made in %2").arg(folder, staging);
            return false;
        }
    for (const StagedLink& link : run.staging.links)
        if (!linkOrCopy(link.target, QDir(staging).filePath(link.name), reason)) return false;
    for (const StagedText& text : run.texts)
        if (!writeText(QDir(staging).filePath(text.name), text.text, reason)) return false;
    return writeText(slot.filePath(kConfName), run.confText, reason);
}

DosOutcome collectOutcome(const DosRun& run) {
    const QString staging = QDir(run.slotFolder).filePath(kStagingName);
    DosOutcome outcome;
    outcome.missing = !readSmall(QDir(staging).filePath(kMissingName)).trimmed().isEmpty();
    outcome.errorLevel = errorLevelFromResult(readSmall(QDir(staging).filePath(kResultName)));
    for (const CopyBack& back : run.staging.copyBacks)
        moveBack(staging, back, &outcome.moveFailures);
    return outcome;
}
