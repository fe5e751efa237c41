/*
 * Puts a planned start on disk and brings its results back. A caller claims a slot, has
 * writeStaging empty and fill its folder, runs the game, then calls collectOutcome. The slot must
 * be kept through all of that, because whoever claims the same number next wipes the folder.
 * Failures while claiming or writing go into the reason text, most of them worded by cacheProblem,
 * while files that could not be moved back are listed in the outcome.
 */
#include "dos/dos_staging.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "dos/dosbox_conf.h"
#include "platform/exact_files.h"
#include "platform/path_text.h"

namespace fs = std::filesystem;

namespace {

// The most starts that can hold a slot at once; their folders are named "1" to "64".
constexpr int kMaxSlots = 64;

QString systemText(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message().c_str());
}

// What a user can do about each cause.
QString remedy(const QString& folder, const std::error_code& error) {
    // Comparing with std::errc values matches the causes by meaning, whatever numbers the system
    // uses for them.
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large)
        return QStringLiteral(
            "The disk that holds it is full: free some space on it, then start the game again.");
    if (error == std::errc::read_only_file_system)
        return QStringLiteral(
            "The disk that holds it is mounted read-only: mount it for writing, or set "
            "XDG_CACHE_HOME to a folder on a disk that can be written, then start the game again.");
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return QStringLiteral(
                   "Your user may not write there: give it the right to (for example \"chmod -R "
                   "u+w %1\"), or remove the folder and the launcher makes it again.")
            .arg(shownPath(folder));
    return QStringLiteral("Check that the folder can be written, then start the game again.");
}

// A link where the system allows one, else a copy (a folder is then copied whole).
bool linkOrCopy(const QString& target, const QString& link, QString* reason) {
    // Windows has separate links for folders and files, so the target's type picks the call. That
    // call sets error anew, so the test after it sees the link's result alone.
    std::error_code error;
    const fs::path from = exactPath(target), to = exactPath(link);
    if (fs::is_directory(from, error))
        fs::create_directory_symlink(from, to, error);
    else
        fs::create_symlink(from, to, error);
    if (!error) return true;
    std::error_code copyError;
    fs::copy(from, to, fs::copy_options::recursive, copyError);
    if (!copyError) return true;
    // The link's failure is the telling one: a copy is only the way out where links are not
    // allowed.
    *reason = cacheProblem(QFileInfo(link).absolutePath(), error);
    return false;
}

// Text that localBytes can not convert is reported as an invalid argument, and no file is written.
bool writeText(const QString& path, const QString& text, QString* reason) {
    QByteArray bytes;
    std::error_code error;
    if (!localBytes(text, &bytes)) error = std::make_error_code(std::errc::invalid_argument);
    if (!error && writeExactFile(path, bytes, &error)) return true;
    *reason = cacheProblem(QFileInfo(path).absolutePath(), error);
    return false;
}

// Removes everything in the folder; links are removed, never followed.
bool emptyFolder(const QString& folder, QString* reason) {
    std::error_code error;
    fs::remove_all(exactPath(folder), error);
    // Made again only after a complete removal, so success means the folder exists and is empty.
    if (!error) fs::create_directories(exactPath(folder), error);
    if (!error) return true;
    *reason = cacheProblem(folder, error);
    return false;
}

// A folder that is there already is no error, and missing parents are made too.
bool makeFolder(const QString& folder, QString* reason) {
    std::error_code error;
    fs::create_directories(exactPath(folder), error);
    if (!error) return true;
    *reason = cacheProblem(folder, error);
    return false;
}

// A file that can not be read gives the empty text, the same as an empty one, so callers need not
// ask first whether the game's lines wrote it.
QString readSmall(const QString& path) {
    QByteArray bytes;
    return readExactFile(path, 4096, &bytes) ? localText(bytes) : QString();
}

// The name a file written as SHORT.EXT gets back: the user's own name and the extension in the
// case the user's name is written in.
QString longName(const CopyBack& back, const QString& suffix) {
    // One small letter in the user's name is enough: "my demo" with LMP gives "my demo.lmp", while
    // "MY DEMO" gives "MY DEMO.LMP".
    const bool lower = back.longBase != back.longBase.toUpper();
    return back.longBase + u'.' + (lower ? suffix.toLower() : suffix);
}

// Without an exact name the dot is part of the test: for the base DEMO, "demo.lmp" matches but
// "DEMO2.LMP" and a bare "DEMO" do not.
bool matches(const CopyBack& back, const QString& name) {
    if (back.exact) return name.compare(back.shortBase, Qt::CaseInsensitive) == 0;
    return name.startsWith(back.shortBase + u'.', Qt::CaseInsensitive);
}

// The files the game wrote in the folder: plain files only (a link is a file that was there
// already, reached under its short name).
QStringList writtenFiles(const QString& folder, const CopyBack& back) {
    QStringList names;
    std::error_code error;
    for (fs::directory_iterator it(exactPath(folder), error), end; !error && it != end;
         it.increment(error)) {
        const QString name = exactPathText(it->path().filename());
        std::error_code kind;
        // The link test has to come first, because is_regular_file follows a link and would say
        // yes for one that points at a plain file.
        if (it->is_symlink(kind) || !it->is_regular_file(kind) || !matches(back, name)) continue;
        names << name;
    }
    return names;
}

// The names are collected before the first move, so the folder is not changed while it is being
// listed.
void moveBack(const QString& staging, const CopyBack& back, QStringList* failures) {
    const QString folder = QDir(staging).filePath(back.stagedFolder);
    for (const QString& name : writtenFiles(folder, back)) {
        // A name without a dot gives the whole name here, which does no harm: only an exact name
        // can lack one, and it does not use the suffix.
        const QString suffix = name.mid(name.lastIndexOf(u'.') + 1);
        const QString target =
            back.hostFolder + u'/' + (back.exact ? back.longBase : longName(back, suffix));
        const fs::path from = exactPath(folder + u'/' + name), to = exactPath(target);
        std::error_code error;
        // A target that does not exist is no error for remove, and rename sets error anew in
        // either case.
        fs::remove(to, error);
        fs::rename(from, to, error);
        if (error) {
            error.clear();
            // A rename can not cross file systems, and the cache and the game's folder may be on
            // different ones. Without options copy_file refuses an existing target, so it relies
            // on the removal above. The copied original stays in the slot until that is next
            // emptied.
            fs::copy_file(from, to, error);
        }
        // A failure is noted and the loop goes on, so one file does not keep the others from being
        // moved.
        if (error) *failures << shownPath(target);
    }
}

}  // namespace

QString cacheProblem(const QString& folder, const std::error_code& error) {
    // The three texts are put in by one call, so a percent sign in the folder's name is not taken
    // for a placeholder.
    return QStringLiteral("The launcher's DOSBox folder %1 can not be written: %2. %3")
        .arg(shownPath(folder), systemText(error), remedy(folder, error));
}

// The slot owns the lock object, so keeping the slot keeps the lock.
StagingSlot::StagingSlot(QString folder, std::unique_ptr<HeldLock> lock)
    : folder_(std::move(folder)), lock_(std::move(lock)) {}

StagingSlot::~StagingSlot() = default;

std::unique_ptr<StagingSlot> claimStagingSlot(const QString& root, QString* reason) {
    if (!makeFolder(root, reason)) return nullptr;
    // The lowest free number wins: with 1 and 2 held, the next start gets 3.
    for (int n = 1; n <= kMaxSlots; ++n) {
        const QString folder = QDir(root).filePath(QString::number(n));
        bool busy = false;
        std::error_code error;
        // The lock file lies beside the slot's folder, not in it, so emptying the folder leaves
        // the lock alone.
        if (auto lock = HeldLock::take(folder + QStringLiteral(".lock"), &busy, &error))
            return std::make_unique<StagingSlot>(folder, std::move(lock));
        // Only a busy slot leads on to the next number; any other failure ends the search and is
        // reported.
        if (!busy) {
            *reason = cacheProblem(root, error);
            return nullptr;
        }
    }
    *reason = QStringLiteral("all %1 start folders in %2 are in use").arg(kMaxSlots).arg(root);
    return nullptr;
}

bool writeStaging(const DosRun& run, QString* reason) {
    const QDir slot(run.slotFolder);
    const QString staging = slot.filePath(kStagingName);
    // Clears out what an earlier start left under this number, including one that stopped halfway
    // through writing.
    if (!emptyFolder(run.slotFolder, reason) || !makeFolder(staging, reason)) return false;
#ifndef Q_OS_WIN
    if (!linkOrCopy(run.staging.gameFolder, slot.filePath(kGameLinkName), reason)) return false;
#endif
    // Folders come before links, because a link's name may lie inside one of them, as in
    // "OUT1/DEMO.LMP".
    for (const QString& folder : run.staging.folders)
        if (!makeFolder(QDir(staging).filePath(folder), reason)) return false;
    for (const StagedLink& link : run.staging.links)
        if (!linkOrCopy(link.target, QDir(staging).filePath(link.name), reason)) return false;
    for (const StagedText& text : run.texts)
        if (!writeText(QDir(staging).filePath(text.name), text.text, reason)) return false;
    return writeText(slot.filePath(kConfName), run.confText, reason);
}

// To be called once the game has ended, when its files are complete, and before the slot is given
// up.
DosOutcome collectOutcome(const DosRun& run) {
    const QString staging = QDir(run.slotFolder).filePath(kStagingName);
    DosOutcome outcome;
    // Any text other than white space in the file counts as missing; an absent or blank file does
    // not.
    outcome.missing = !readSmall(QDir(staging).filePath(kMissingName)).trimmed().isEmpty();
    outcome.errorLevel = errorLevelFromResult(readSmall(QDir(staging).filePath(kResultName)));
    // Done whatever the two results say, so a demo is brought back even when the game ended with
    // an error.
    for (const CopyBack& back : run.staging.copyBacks)
        moveBack(staging, back, &outcome.moveFailures);
    return outcome;
}
