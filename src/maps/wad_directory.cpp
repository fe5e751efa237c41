/*
 * Turns the start of a WAD and its lump directory into a checked list of lumps, or into an error
 * text and an empty list. readWad works on bytes in memory and readWadDirectoryOf on a device, but
 * both take the same path: readWadHeader first, then readWadDirectory on the bytes the header
 * points to. That order matters, because the slice, the seek and the read length all rest on the
 * count and offset the header check has bounded.
 */
#include "maps/wad_directory.h"

#include <utility>

#include "maps/byte_view.h"

namespace {
QString why(const char* text) { return QString::fromLatin1(text); }

QByteArray capitals(QByteArray name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return name;
}
}  // namespace

bool hasWadHeader(QByteArrayView first) {
    if (first.size() < kWadHeaderSize) return false;
    const QByteArrayView kind = first.first(4);
    return kind == "IWAD" || kind == "PWAD";
}

Lump wadEntryAsWritten(QByteArrayView directory, qint64 index) {
    const ByteView bytes(directory);
    // Entry 3 starts at byte 48: its offset is at 48, its size at 52 and its name at 56 to 63.
    const qsizetype at = qsizetype(index * kLumpEntrySize);
    const QByteArrayView raw = bytes.slice(at + 8, 8);
    // A name that fills all eight bytes has no zero byte; indexOf then gives -1 and the whole
    // field is taken.
    const qsizetype end = raw.indexOf('\0');
    return {.offset = bytes.s32(at),
            .size = bytes.s32(at + 4),
            .name = raw.first(end < 0 ? raw.size() : end).toByteArray(),
            .key = 0};
}

bool lumpInsideFile(const Lump& lump, qint64 fileSize) {
    // Subtracting can't overflow here, since offset is already known to lie between 0 and
    // fileSize. An empty lump exactly at the end of the file passes.
    return lump.offset >= 0 && lump.size >= 0 && lump.offset <= fileSize &&
           lump.size <= fileSize - lump.offset;
}

WadHeaderRead readWadHeader(QByteArrayView first, qint64 fileSize) {
    const ByteView bytes(first);
    if (!bytes.holds(0, kWadHeaderSize)) return {{}, why("the file is shorter than a WAD header")};
    if (!hasWadHeader(first)) return {{}, why("it is not a WAD file")};
    const QByteArrayView kind = first.first(4);
    const qint64 count = bytes.s32(4);
    const qint64 offset = bytes.s32(8);
    if (count < 0) return {{}, why("the lump count is negative")};
    if (offset < 0) return {{}, why("the directory offset is negative")};
    // The room left is divided rather than the count multiplied: with 100 bytes and offset 60, 40
    // / 16 allows two entries.
    if (offset > fileSize || count > (fileSize - offset) / kLumpEntrySize)
        return {{}, why("the lump directory runs past the end of the file")};
    return {{.iwad = kind == "IWAD", .count = count, .offset = offset}, {}};
}

WadDirectoryRead readWadDirectory(QByteArrayView directory, const WadHeader& header,
                                  qint64 fileSize) {
    WadDirectoryRead out{.iwad = header.iwad, .lumps = {}, .error = {}};
    const ByteView bytes(directory);
    // A device can return fewer bytes than were asked for, so the length is tested again before
    // any entry is read.
    if (header.count < 0 || !bytes.holds(0, header.count * kLumpEntrySize)) {
        out.error = why("the lump directory is cut short");
        return out;
    }
    out.lumps.reserve(size_t(header.count));
    for (qint64 i = 0; i < header.count; ++i) {
        Lump lump = wadEntryAsWritten(directory, i);
        lump.name = capitals(std::move(lump.name));
        // The key is made after the capitals, so names that differ only in case get the same key.
        lump.key = lumpKey(lump.name.constData());
        if (!lumpInsideFile(lump, fileSize)) {
            out.error = QStringLiteral("lump %1 (%2) lies outside the file")
                            .arg(i)
                            .arg(QString::fromLatin1(lump.name));
            out.lumps.clear();
            return out;
        }
        out.lumps.push_back(std::move(lump));
    }
    return out;
}

WadDirectoryRead readWad(QByteArrayView file) {
    const WadHeaderRead head = readWadHeader(file, file.size());
    if (!head.error.isEmpty()) return {.iwad = false, .lumps = {}, .error = head.error};
    return readWadDirectory(file.sliced(head.header.offset), head.header, file.size());
}

WadDirectoryRead readWadDirectoryOf(QIODevice& file) {
    const qint64 size = file.size();
    const WadHeaderRead head = readWadHeader(file.read(kWadHeaderSize), size);
    if (!head.error.isEmpty()) return {.iwad = false, .lumps = {}, .error = head.error};
    if (!file.seek(head.header.offset))
        return {.iwad = false, .lumps = {}, .error = file.errorString()};
    return readWadDirectory(file.read(head.header.count * kLumpEntrySize), head.header, size);
}

qsizetype findLump(const std::vector<Lump>& lumps, QByteArrayView name, qsizetype from) {
    // A negative from starts at the first lump, and one past the end finds nothing. Names are
    // compared byte for byte, so name must be given in capitals.
    for (qsizetype i = std::max<qsizetype>(from, 0); i < qsizetype(lumps.size()); ++i)
        if (lumps[size_t(i)].name == name) return i;
    return -1;
}
