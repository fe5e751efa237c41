#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>

#include "support/file_bytes.h"

// Messages and paths in failure notes as their text.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}

// A WAD built from the lumps given (name, data), with its header and directory as the games
// read them.
inline QByteArray wadOf(const QList<std::pair<QByteArray, QByteArray>>& lumps,
                        const char* kind = "PWAD") {
    QByteArray data;
    QByteArray directory;
    for (const auto& [name, bytes] : lumps) {
        char entry[16] = {};
        qToLittleEndian<qint32>(static_cast<qint32>(12 + data.size()), entry);
        qToLittleEndian<qint32>(static_cast<qint32>(bytes.size()), entry + 4);
        std::memcpy(entry + 8, name.constData(), std::min<qsizetype>(8, name.size()));
        directory.append(entry, 16);
        data += bytes;
    }
    QByteArray out(kind, 4);
    char number[4];
    qToLittleEndian<qint32>(static_cast<qint32>(lumps.size()), number);
    out.append(number, 4);
    qToLittleEndian<qint32>(static_cast<qint32>(12 + data.size()), number);
    out.append(number, 4);
    return out + data + directory;
}

// A small level WAD: a map marker and one lump behind it.
inline QByteArray levelWad(const QByteArray& map = "MAP01") {
    return wadOf(
        QList<std::pair<QByteArray, QByteArray>>{{map, {}}, {"THINGS", QByteArray(10, '\1')}});
}

inline const QByteArray kPatchText =
    "Patch File for DeHackEd v3.0\n\n[STRINGS]\nGOTARMOR = Armor!\n";

inline bool haveTool(const char* name) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// Runs the tool in the folder; true when it ended well (a failure is reported to the test).
inline bool runTool(const QString& folder, const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(program, arguments);
    if (!p.waitForFinished(60000)) return false;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << p.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// A zip at the archive path made with bsdtar of the files given (name, bytes), in that order,
// written first below the source folder; true when it was made.
inline bool zipOf(const QString& src, const QString& archive,
                  const QList<std::pair<QString, QByteArray>>& files) {
    QStringList members;
    for (const auto& [name, bytes] : files) {
        QDir().mkpath(QFileInfo(src + "/" + name).path());
        writeBytes(src + "/" + name, bytes);
        members << name;
    }
    return runTool(src, "bsdtar", QStringList{"-cf", archive, "--format", "zip"} + members);
}

// The file of a pack unpacked below the cache root, found by its path in the pack.
inline QString unpackedIn(const QString& cacheRoot, const QString& member) {
    QDirIterator it(cacheRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith("/files/" + member)) return path;
    }
    return "(not unpacked: " + member + ")";
}

// Files of a pack in a folder, and archives made of them by the real tools.
class PackTest : public ::testing::Test {
  protected:
    QTemporaryDir work;
    QString cache;  // the pack cache's root for the test

    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        cache = work.filePath("cache/packs");
    }

    QString path(const QString& relative) const { return work.filePath(relative); }

    void put(const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path(relative)).path());
        writeBytes(path(relative), bytes);
    }

    // Runs the tool in the folder below the work folder.
    bool run(const QString& folder, const QString& program, const QStringList& arguments) {
        // Archives go to levels/, made here when it is not there yet.
        QDir().mkpath(path("levels"));
        return runTool(path(folder), program, arguments);
    }

    // bsdtar of the named files of the folder, in the format given ("zip", "pax", "7zip").
    bool bsdtar(const QString& folder, const QString& archive, const QString& format,
                const QStringList& members, const QStringList& options = {}) {
        return run(folder, "bsdtar",
                   QStringList{"-cf", path(archive), "--format", format} + options + members);
    }

    // Every file below the folder, relative to it, sorted.
    QStringList filesBelow(const QString& folder) const {
        QStringList out;
        const QDir root(folder);
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) out << root.relativeFilePath(it.next());
        out.sort();
        return out;
    }
};

#define REQUIRE_TOOL(name) \
    if (!haveTool(name)) GTEST_SKIP() << name " is not installed"
