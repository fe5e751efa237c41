#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include "support/file_bytes.h"

// A WAD of the kind ("IWAD" or "PWAD") whose directory names the lumps; every lump is empty,
// which is all the search reads.
inline QByteArray wadBytes(const QStringList& lumps, const char* kind = "IWAD") {
    QByteArray out(kind, 4);
    char number[4];
    qToLittleEndian<qint32>(static_cast<qint32>(lumps.size()), number);
    out.append(number, 4);
    qToLittleEndian<qint32>(12, number);
    out.append(number, 4);
    for (const QString& name : lumps) {
        QByteArray entry(16, '\0');
        qToLittleEndian<qint32>(12, entry.data());
        entry.replace(8, qMin<qsizetype>(8, name.size()), name.toLatin1().left(8));
        out.append(entry.left(16));
    }
    return out;
}

// The identifying lumps of each game's data, as the released files hold them.
inline const QStringList kDoomLumps = {"PLAYPAL", "E1M1", "THINGS", "D_E1M1"};
inline const QStringList kDoom2Lumps = {"PLAYPAL", "MAP01", "THINGS", "D_RUNNIN"};
inline const QStringList kHereticLumps = {"PLAYPAL", "E1M1", "THINGS", "MUS_E1M1"};
inline const QStringList kHexenLumps = {"PLAYPAL", "MAP01", "THINGS", "BEHAVIOR"};
inline const QStringList kFreedoom1Lumps = {"FREEDOOM", "E1M1", "D_E1M1"};
inline const QStringList kFreedoom2Lumps = {"FREEDOOM", "MAP01", "D_RUNNIN"};
inline const QStringList kFreeDmLumps = {"FREEDOOM", "FREEDM", "MAP01"};

// A stand-in for a DOS program: the old header with no Windows header behind it.
inline QByteArray dosProgramBytes() {
    QByteArray out("MZ", 2);
    out.append(QByteArray(126, '\0'));
    return out;
}

// A file below the folder, its folders made; executable when asked.
inline QString putFile(const QString& folder, const QString& relative, const QByteArray& bytes,
                       bool executable = false) {
    const QString path = folder + u'/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    writeBytes(path, bytes);
    if (executable)
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    return path;
}
