#include "sets/play_set_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "platform/file_write_lock.h"
#include "platform/link_target.h"
#include "platform/path_text.h"
#include "platform/profile_lines.h"
#include "platform/replace_file.h"
#include "sets/play_sets_file.h"
#include "settings/settings_file.h"

namespace {

using Change = PlaySetStore::Change;

Change refused(const QString& message) { return {.ok = false, .message = message}; }

QString shown(const QString& path) { return shownPath(QDir::toNativeSeparators(path)); }

// Only a plain file is read: a folder or a pipe in its place is not a sets file.
bool readSetsFile(const QString& file, QByteArray* content, QString* reason) {
    content->clear();
    const QFileInfo info(file);
    if (!info.exists()) return true;
    QFile in(file);
    if (info.isFile() && in.open(QIODevice::ReadOnly)) {
        *content = in.readAll();
        if (in.error() == QFileDevice::NoError) return true;
    }
    if (reason) *reason = QStringLiteral("Cannot read the play sets in %1").arg(shown(file));
    return false;
}

// The settings file's lock: one copy at a time changes the settings or the sets, whichever
// link either was reached by.
QString lockedFileOf(const QString& folder) {
    const QString settings = settingsFilePath(folder, QDir::separator());
    const LinkTarget target = linkTargetOf(settings);
    return target.path.isEmpty() ? settings : target.path;
}

QString trimmedName(const QString& name) { return name.trimmed(); }

std::optional<PlaySet> setReadAlone(const QByteArray& section, const QString& name) {
    PlaySetsDocument document = readPlaySets(section);
    const qsizetype at = findSet(document, name);
    if (at < 0) return std::nullopt;
    return std::move(document.sections[at].set);
}

// The named set, reading only the sections whose header holds the name: a section ends at the
// next header for the reader, so a set read alone is the set read with the whole file, and the
// first section of the name is the set, as in the whole file. A start from the command line
// finds its set among a thousand at the cost of scanning their lines.
std::optional<PlaySet> setNamedIn(const QByteArray& content, const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    profile::LineScanner scanner(content);
    profile::Line line;
    qsizetype candidate = -1;  // where a section whose header holds the name began
    while (scanner.next(line)) {
        if (line.kind != profile::LineKind::Section) continue;
        if (candidate >= 0) {
            if (auto set = setReadAlone(content.mid(candidate, line.begin - candidate), name))
                return set;
            candidate = -1;
        }
        const QString header =
            localText(QByteArrayView(content.constData() + line.begin, line.end - line.begin));
        if (header.contains(name, Qt::CaseInsensitive)) candidate = line.begin;
    }
    if (candidate >= 0) return setReadAlone(content.mid(candidate), name);
    return std::nullopt;
}

}  // namespace

QString setNameProblem(const QString& name, const QList<PlaySet>& sets, const QString& except) {
    if (name.trimmed().isEmpty()) return QStringLiteral("A play set needs a name.");
    if (name.contains(u'\n') || name.contains(u'\r'))
        return QStringLiteral("A play set's name can not hold a line break.");
    const QString wanted = trimmedName(name);
    for (const PlaySet& set : sets) {
        if (set.name.compare(wanted, Qt::CaseInsensitive) != 0) continue;
        if (!except.isEmpty() && set.name.compare(except, Qt::CaseInsensitive) == 0) continue;
        return QStringLiteral("There is already a play set named \"%1\".").arg(shownPath(set.name));
    }
    return {};
}

PlaySetStore::PlaySetStore(const QString& settingsFolder)
    : folder_(settingsFolder),
      file_(QDir(settingsFolder).filePath(QStringLiteral("playsets.ini"))) {}

QList<PlaySet> PlaySetStore::list(QString* reason) const { return contents(reason).sets; }

PlaySetStore::Contents PlaySetStore::contents(QString* reason) const {
    QByteArray content;
    if (!readSetsFile(file_, &content, reason)) return {};
    const PlaySetsDocument document = readPlaySets(content);
    const qsizetype at = findLastRun(document);
    return {.sets = setsNewestFirst(document),
            .lastRun = at < 0 ? std::nullopt : std::optional(document.sections[at].set)};
}

std::optional<PlaySet> PlaySetStore::find(const QString& name) const {
    QByteArray content;
    if (!readSetsFile(file_, &content, nullptr)) return std::nullopt;
    return setNamedIn(content, trimmedName(name));
}

std::optional<PlaySet> PlaySetStore::lastRun() const { return contents().lastRun; }

namespace {

// Under the lock: reads the file as it is now, lets the change act on it, and writes the
// result back unless the change refused.
Change changeFile(const QString& folder, const QString& file,
                  const std::function<Change(PlaySetsDocument&)>& change) {
    if (!QDir().mkpath(folder))
        return refused(QStringLiteral("The folder %1 can not be made").arg(shown(folder)));
    if (const QFileInfo info(file); info.isFile() && !isWritableFile(info))
        return refused(QStringLiteral("%1 is read-only").arg(shown(file)));
    FileWriteLock lock(lockedFileOf(folder));
    QString reason;
    if (!lock.acquire(&reason)) return refused(reason);
    removeLeftoverTemporaries(file);
    QByteArray content;
    if (!readSetsFile(file, &content, &reason)) return refused(reason);
    PlaySetsDocument document = readPlaySets(content);
    const Change changed = change(document);
    if (!changed.ok) return changed;
    const auto bytes = writePlaySets(document, &reason);
    if (!bytes) return refused(reason);
    if (!replaceFileAtomically(file, *bytes, &reason)) return refused(reason);
    return {.ok = true, .message = {}};
}

QList<PlaySet> setsOf(const PlaySetsDocument& document) {
    QList<PlaySet> sets;
    for (const PlaySetsSection& section : document.sections)
        if (section.isSet) sets.append(section.set);
    return sets;
}

Change missing(const QString& name) {
    return refused(QStringLiteral("There is no play set named \"%1\".").arg(shownPath(name)));
}

const Change kDone{.ok = true, .message = {}};

}  // namespace

Change PlaySetStore::save(PlaySet set, Mode mode) {
    set.name = trimmedName(set.name);
    set.used = QDateTime::currentDateTimeUtc();
    return changeFile(folder_, file_, [&](PlaySetsDocument& document) {
        const qsizetype at = findSet(document, set.name);
        if (mode == Mode::Replace && at >= 0) {
            PlaySet& old = document.sections[at].set;
            // The file's own lines: a set handed in was read from it or made anew, and its
            // lines must not come twice.
            set.keptLines = old.keptLines;
            set.name = old.name;
            old = set;
            return kDone;
        }
        if (const QString problem = setNameProblem(set.name, setsOf(document)); !problem.isEmpty())
            return refused(problem);
        document.sections.append({.isSet = true, .set = set, .raw = {}});
        return kDone;
    });
}

Change PlaySetStore::rename(const QString& from, const QString& to) {
    const QString name = trimmedName(to);
    return changeFile(folder_, file_, [&](PlaySetsDocument& document) {
        const qsizetype at = findSet(document, trimmedName(from));
        if (at < 0) return missing(from);
        PlaySet& set = document.sections[at].set;
        if (const QString problem = setNameProblem(name, setsOf(document), set.name);
            !problem.isEmpty())
            return refused(problem);
        set.name = name;
        return kDone;
    });
}

Change PlaySetStore::remove(const QString& name) {
    return changeFile(folder_, file_, [&](PlaySetsDocument& document) {
        const qsizetype at = findSet(document, trimmedName(name));
        if (at < 0) return missing(name);
        document.sections.removeAt(at);
        return kDone;
    });
}

Change PlaySetStore::markUsed(const QString& name, const QDateTime& when) {
    return changeFile(folder_, file_, [&](PlaySetsDocument& document) {
        const qsizetype at = findSet(document, trimmedName(name));
        if (at < 0) return missing(name);
        document.sections[at].set.used = when;
        return kDone;
    });
}

Change PlaySetStore::recordLastRun(PlaySet run) {
    run.used = QDateTime::currentDateTimeUtc();
    return changeFile(folder_, file_, [&](PlaySetsDocument& document) {
        putLastRun(document, std::move(run));
        return kDone;
    });
}

QString setsFolderBeside(const QString& settingsFile) {
    return settingsFile.isEmpty() ? QString() : QFileInfo(settingsFile).path();
}
