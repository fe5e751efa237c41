#include "packs/archive_check.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include "packs/pack_files.h"

namespace {

constexpr qint64 kEndBytes = 64 * 1024;
// The end record is 22 bytes and a comment of up to 65535 follows it.
constexpr qint64 kEndRecord = 22;
constexpr qint64 kEndSearch = kEndRecord + 0xFFFF;
// A central directory of more than this is hashed by its ends alone.
constexpr qint64 kLargestDirectory = qint64(64) << 20;

bool readAt(QFile& file, qint64 offset, qint64 length, QByteArray* out) {
    if (!file.seek(offset)) return false;
    *out = file.read(length);
    return out->size() == length;
}

// The zip's central directory and end record, or false when it has none where the end
// record says (zip64, damage: the caller falls back to the ends).
bool zipDirectory(QFile& file, qint64 size, QCryptographicHash* hash) {
    const qint64 tailSize = std::min(size, kEndSearch);
    QByteArray tail;
    if (!readAt(file, size - tailSize, tailSize, &tail)) return false;
    const qsizetype end = tail.lastIndexOf(QByteArrayView("PK\5\6", 4));
    if (end < 0 || tail.size() - end < kEndRecord) return false;
    const auto* record = reinterpret_cast<const uchar*>(tail.constData() + end);
    const qint64 dirSize = qFromLittleEndian<quint32>(record + 12);
    const qint64 dirOffset = qFromLittleEndian<quint32>(record + 16);
    const qint64 endOffset = size - tailSize + end;
    if (dirSize > kLargestDirectory || dirOffset + dirSize > endOffset) return false;
    QByteArray directory;
    if (!readAt(file, dirOffset, dirSize, &directory)) return false;
    hash->addData(directory);
    hash->addData(tail.sliced(end));
    return true;
}

}  // namespace

QByteArray archiveCheck(const QString& archivePath) {
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const qint64 size = file.size();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const PackFormat format = packFormatOf(archivePath);
    if ((format == PackFormat::Zip || format == PackFormat::Pk3) && zipDirectory(file, size, &hash))
        return hash.result().toHex().left(24);
    hash.reset();
    QByteArray head, tail;
    if (!readAt(file, 0, std::min(size, kEndBytes), &head)) return {};
    const qint64 tailSize = std::min(size, kEndBytes);
    if (!readAt(file, size - tailSize, tailSize, &tail)) return {};
    hash.addData(head);
    hash.addData(tail);
    return hash.result().toHex().left(24);
}
