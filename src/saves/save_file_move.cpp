/*
 * Moves one file or link to a free name in stages that can be told apart afterwards by which names
 * exist. moveSaveFile first tries a plain rename, and goes through copyOver only when the system
 * answers that the two paths lie on different file systems. finishSaveFileMove reads the state
 * from the disk alone, clears what a stopped copy left, and hands the rest to moveSaveFile. A
 * false return comes with the text in reason.
 */
#include "saves/save_file_move.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "platform/exact_files.h"
#include "platform/file_sync.h"
#include "platform/path_text.h"

namespace fs = std::filesystem;

namespace {

// The part lies in the folder of to, so the rename that ends a copy stays within one file system.
QString partName(const QString& to) { return to + QStringLiteral(".tarvolin-part"); }

bool failed(QString* reason, const QString& what, const QString& path,
            const std::error_code& error) {
    *reason = QStringLiteral("%1 %2: %3")
                  .arg(what, shownPath(path), QString::fromLocal8Bit(error.message().c_str()));
    return false;
}

void marked(const SaveMoveMark& mark) {
    if (mark) mark();
}

// symlink_status looks at the link itself, so a link whose target is gone still takes up its name.
bool exists(const QString& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(exactPath(path), error));
}

// The copy beside to, on the disk, with from's times and permissions.
bool copyOver(const QString& from, const QString& part, QString* reason) {
    std::error_code error;
    const fs::path source = exactPath(from), target = exactPath(part);
    // A link is copied as a link, and the return skips the permission and time calls below, which
    // would act on the file it points to.
    if (fs::is_symlink(fs::symlink_status(source, error))) {
        fs::copy_symlink(source, target, error);
        if (error) return failed(reason, QStringLiteral("Could not copy"), from, error);
        return true;
    }
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (error) return failed(reason, QStringLiteral("Could not copy"), from, error);
    fs::permissions(target, fs::status(source, error).permissions(), error);
    if (!error) fs::last_write_time(target, fs::last_write_time(source, error), error);
    if (error) return failed(reason, QStringLiteral("Could not keep the times of"), from, error);
    QFile copy(part);
    QString why;
    if (!copy.open(QIODevice::ReadWrite) || !syncToDisk(copy, &why)) {
        *reason = QStringLiteral("Could not write %1 to the disk: %2")
                      .arg(shownPath(part), why.isEmpty() ? copy.errorString() : why);
        return false;
    }
    return true;
}

}  // namespace

bool moveSaveFile(const QString& from, const QString& to, const SaveMoveMark& mark,
                  QString* reason) {
    std::error_code error;
    const fs::path target = exactPath(to);
    fs::create_directories(target.parent_path(), error);
    if (error) return failed(reason, QStringLiteral("Could not make the folder of"), to, error);
    // On POSIX systems rename would replace a file already there, so the name has to be checked
    // first.
    if (exists(to)) {
        *reason = QStringLiteral("Could not move %1: %2 is already there")
                      .arg(shownPath(from), shownPath(to));
        return false;
    }
    fs::rename(exactPath(from), target, error);
    if (!error) {
        marked(mark);
        return true;
    }
    if (error != std::errc::cross_device_link)
        return failed(reason, QStringLiteral("Could not move"), from, error);
    const QString part = partName(to);
    if (!copyOver(from, part, reason)) {
        std::error_code ignored;
        fs::remove(exactPath(part), ignored);
        return false;
    }
    marked(mark);
    error.clear();
    // to does not exist before this rename and is a whole copy after it; finishSaveFileMove relies
    // on that when it finds both names.
    fs::rename(exactPath(part), target, error);
    if (error) return failed(reason, QStringLiteral("Could not move"), part, error);
    marked(mark);
    fs::remove(exactPath(from), error);
    if (error) return failed(reason, QStringLiteral("Could not remove"), from, error);
    marked(mark);
    return true;
}

bool finishSaveFileMove(const QString& from, const QString& to, const SaveMoveMark& mark,
                        QString* reason) {
    std::error_code error;
    const bool source = exists(from), target = exists(to);
    if (!source) return true;  // done (or taken away by the player meanwhile)
    if (target) {
        // The copy is whole under its name: only from's removal was left.
        fs::remove(exactPath(from), error);
        if (error) return failed(reason, QStringLiteral("Could not remove"), from, error);
        marked(mark);
        return true;
    }
    // Without to, a part may be incomplete, so the move starts over from from. The part has to go
    // first because copy_symlink does not overwrite.
    if (exists(partName(to))) {
        fs::remove(exactPath(partName(to)), error);
        if (error) return failed(reason, QStringLiteral("Could not remove"), partName(to), error);
    }
    return moveSaveFile(from, to, mark, reason);
}
