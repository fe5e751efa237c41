#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <vector>

// One entry of a WAD's lump directory: where the lump's bytes lie in the file, and its name
// in capitals (at most eight characters; what follows a zero byte is no part of it).
struct Lump {
    qint64 offset = 0;
    qint64 size = 0;
    QByteArray name;
    quint64 key = 0;  // the name's eight bytes as one number, for quick comparison
};

// The key of a lump name given in capitals: its bytes, zero-padded to eight, little-endian.
constexpr quint64 lumpKey(const char* name) {
    quint64 key = 0;
    for (int i = 0; i < 8 && name[i]; ++i) key |= quint64(uchar(name[i])) << (8 * i);
    return key;
}

// The twelve bytes at the start of a WAD: its kind and where its directory lies.
struct WadHeader {
    bool iwad = false;
    qint64 count = 0;
    qint64 offset = 0;
};

struct WadHeaderRead {
    WadHeader header;
    QString error;  // empty when the header is good
};

struct WadDirectoryRead {
    bool iwad = false;
    std::vector<Lump> lumps;
    QString error;
};

constexpr qint64 kWadHeaderSize = 12;
constexpr qint64 kLumpEntrySize = 16;

// Whether the first bytes carry a WAD's header: "IWAD" or "PWAD", then the lump count and the
// directory's offset (twelve bytes in all). Nothing of it is checked against a file.
bool hasWadHeader(QByteArrayView first);

// Entry index of the directory's bytes as it stands: its place not checked, its name as
// written up to a zero byte (not in capitals, no key). The directory must hold the entry.
Lump wadEntryAsWritten(QByteArrayView directory, qint64 index);

// Whether the lump's bytes lie inside a file of fileSize bytes.
bool lumpInsideFile(const Lump& lump, qint64 fileSize);

// The header from the file's first bytes and its size: the directory must lie inside the file.
WadHeaderRead readWadHeader(QByteArrayView first, qint64 fileSize);

// The directory's entries from its bytes (count entries of 16 bytes); every lump must lie
// inside a file of fileSize bytes.
WadDirectoryRead readWadDirectory(QByteArrayView directory, const WadHeader& header,
                                  qint64 fileSize);

// Header and directory of a WAD held whole in memory.
WadDirectoryRead readWad(QByteArrayView file);
// Header and directory of a WAD read from an open file: only those bytes are read.
WadDirectoryRead readWadDirectoryOf(QIODevice& file);

// The index of the first lump of that name at or after from, or -1.
qsizetype findLump(const std::vector<Lump>& lumps, QByteArrayView name, qsizetype from = 0);
