#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The maps of a chosen archive, read straight from it: nothing is unpacked. Each WAD member is
// streamed once (twice when it is larger than the bound below) and comes out as a stand-in: a
// WAD of the member's lumps in their order and with their names, holding the bytes of those the
// map list, the needs and the drawing read (the maps' things, lines, vertices and sectors, the
// start of their nodes, their TEXTMAP, the lumps that name maps) and none of the others
// (pictures, sounds, music). The maps' readers take a stand-in as they take the WAD itself.

struct ArchiveMapsBounds {
    qint64 wholeMember = qint64(64) << 20;  // a WAD up to this is kept whole while it streams
    qint64 lump = qint64(64) << 20;         // of any lump no more than this is kept
    qint64 directory = qint64(16) << 20;    // a WAD's lump directory (a million lumps)
};

struct MemberMaps {
    QByteArray path;     // the member's path in the archive (bytes)
    QByteArray standIn;  // the stand-in WAD, or a Build map's own bytes
    QString error;       // not empty: the member could not be read, and why
};

struct ArchiveMaps {
    QList<MemberMaps> members;  // the WADs and Build maps, in the archive's order
    QString error;              // not empty: the archive is refused, and why
};

// The stand-ins of the archive's WADs and its Build maps (a .map of at most 16 MiB as it is).
ArchiveMaps readArchiveMaps(const QString& archivePath, const ArchiveMapsBounds& bounds = {});
ArchiveMaps readArchiveMaps(QByteArrayView bytes, const QString& archiveName,
                            const ArchiveMapsBounds& bounds = {});
