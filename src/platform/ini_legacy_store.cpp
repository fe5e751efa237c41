/*
 * Reads and edits an INI file as raw lines, with no parsed copy kept between calls. A lookup loads
 * the file and scans to the first matching key. A deletion loads it, builds a copy without the
 * matching lines and writes that back if it differs, so the remaining lines keep their exact
 * bytes. Nothing here locks the file between reading and writing.
 */
#include "platform/ini_legacy_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/profile_lines.h"
#include "platform/user_config_folder.h"

namespace {
using profile::Line;
using profile::LineKind;
using profile::LineScanner;

bool fail(QString* reason, const QString& text) {
    if (reason) *reason = text;
    return false;
}

// Only a plain file is read: a pipe or a device in its place must not block the launcher.
bool readStore(const QString& path, QByteArray* content, QString* reason) {
    content->clear();
    const QFileInfo info(path);
    // A missing store counts as an empty one: lookups then give the default and deletions succeed
    // without creating a file.
    if (!info.exists()) return true;
    if (!info.isFile())
        return fail(reason,
                    QStringLiteral("%1 is not a plain file").arg(QDir::toNativeSeparators(path)));
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return fail(reason, in.errorString());
    *content = in.readAll();
    return in.error() == QFileDevice::NoError || fail(reason, in.errorString());
}

// Like the settings file, a store the user made read-only stays as it is, whoever runs us.
bool writeStore(const QString& path, const QByteArray& content, QString* reason) {
    const QFileInfo info(path);
    const auto writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // The permission bits are checked as well because isWritable() can be true for a privileged
    // user even when no write bit is set. The check must come before the save, since QSaveFile
    // replaces the file by a rename, which a read-only file does not itself prevent.
    if (!info.isWritable() || !(info.permissions() & writeBits))
        return fail(reason, QStringLiteral("%1 is read-only").arg(QDir::toNativeSeparators(path)));
    // The old content stays in place until commit() succeeds; leaving on an error discards the
    // temporary file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        return fail(reason, out.errorString());
    return true;
}

// The content without the lines the predicate picks; it sees each line with the section it
// lies in (null before the first header).
template <class Drop>
QByteArray withoutLines(const QByteArray& content, Drop drop) {
    LineScanner scan(content);
    // Bytes before the scanner's starting point belong to no line, so they are copied first or
    // they would be lost.
    QByteArray kept = content.left(scan.start());
    QByteArrayView section;
    bool inSection = false;
    Line line;
    while (scan.next(line)) {
        if (line.kind == LineKind::Section) {
            // The section changes before the predicate is asked, so a header counts as part of its
            // own section and is dropped along with it.
            section = scan.name(line);
            inSection = true;
        }
        if (!drop(line, inSection ? &section : nullptr, scan))
            kept += QByteArrayView(content.constData() + line.begin, line.next - line.begin);
    }
    return kept;
}

bool rewrite(const QString& path, QString* reason,
             QByteArray (*change)(const QByteArray&, const QByteArray&, const QByteArray&),
             const QByteArray& section, const QByteArray& key) {
    QByteArray content;
    if (!readStore(path, &content, reason)) return false;
    const QByteArray changed = change(content, section, key);
    // Equal content means nothing matched, so even a read-only store reports success when there is
    // nothing to remove.
    return changed == content || writeStore(path, changed, reason);
}

QByteArray sectionRemoved(const QByteArray& content, const QByteArray& section, const QByteArray&) {
    return withoutLines(content, [&](const Line&, const QByteArrayView* in, const LineScanner&) {
        return in && profile::sameName(*in, section);
    });
}

QByteArray keyRemoved(const QByteArray& content, const QByteArray& section, const QByteArray& key) {
    return withoutLines(
        content, [&](const Line& line, const QByteArrayView* in, const LineScanner& scan) {
            // Limiting this to key lines keeps the section's header and its other lines, even when
            // the last key goes.
            return in && line.kind == LineKind::Key && profile::sameName(*in, section) &&
                   profile::sameName(scan.name(line), key);
        });
}
}  // namespace

QString IniLegacyStore::defaultPath() {
    return userConfigFolder() + "/tarvolin/legacy-settings.ini";
}

QString IniLegacyStore::read(const QString& section, const QString& key, const QString& def) {
    QByteArray content;
    // A store that cannot be read gives the default, with no reason reported.
    if (!readStore(path_, &content, nullptr)) return def;
    const QByteArray wantedSection = section.toUtf8();
    const QByteArray wantedKey = key.toUtf8();
    LineScanner scan(content);
    Line line;
    bool inSection = false;
    while (scan.next(line)) {
        // Each header decides afresh, so a key missing from the first section of that name is
        // still found in a later one. Among duplicates the first wins.
        if (line.kind == LineKind::Section)
            inSection = profile::sameName(scan.name(line), wantedSection);
        else if (inSection && line.kind == LineKind::Key &&
                 profile::sameName(scan.name(line), wantedKey))
            return QString::fromUtf8(scan.value(line));
    }
    return def;
}

bool IniLegacyStore::deleteSection(const QString& section, QString* reason) {
    return rewrite(path_, reason, sectionRemoved, section.toUtf8(), {});
}

bool IniLegacyStore::deleteKey(const QString& section, const QString& key, QString* reason) {
    return rewrite(path_, reason, keyRemoved, section.toUtf8(), key.toUtf8());
}
