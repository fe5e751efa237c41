#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>

#include "saves/save_move.h"
#include "support/file_bytes.h"
#include "support/qstring_print.h"

// A file as it is on the disk: its bytes and its modification time.
struct FileState {
    QByteArray bytes;
    std::filesystem::file_time_type time;
    friend bool operator==(const FileState&, const FileState&) = default;
};
inline std::ostream& operator<<(std::ostream& out, const FileState& file) {
    return out << '"' << file.bytes.toStdString() << "\" at "
               << file.time.time_since_epoch().count();
}

// Every file of a folder (not below it), by name.
inline QMap<QString, FileState> folderState(const QString& folder) {
    QMap<QString, FileState> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name,
                     {readBytes(QDir(folder).filePath(name)),
                      std::filesystem::last_write_time(QDir(folder).filePath(name).toStdString())});
    return files;
}

// A game folder with the player's own saves, a set's folder and the launcher's moves folder.
class SaveMoveFixture : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString place, sets, moves;

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        place = root.filePath("game");
        sets = root.filePath("saves");
        moves = saveMovesFolder(sets);
        ASSERT_TRUE(QDir().mkpath(place));
    }

    // A file with its bytes and a time of its own, a day apart for each file made.
    void make(const QString& path, const QByteArray& bytes) {
        static int day = 0;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        writeBytes(path, bytes);
        using namespace std::chrono;
        std::filesystem::last_write_time(path.toStdString(),
                                         std::filesystem::file_time_type::clock::now() -
                                             hours(24 * (400 + ++day)) - nanoseconds(123456789));
    }

    SaveSwap swapFor(const QString& set) const {
        return {.place = place,
                .patterns = {"doomsav*.dsg"},
                .setFolder = QDir(sets).filePath(set),
                .movesFolder = moves};
    }

    // The player's own: two saves (one in capitals, as DOS writes them), and files that are
    // no saves.
    void makePlayerFiles() {
        make(place + "/DOOMSAV0.DSG", "the player's slot 0");
        make(place + "/doomsav3.dsg", "the player's slot 3");
        make(place + "/DOOM2.WAD", "the data file");
        make(place + "/default.cfg", "the player's configuration");
    }

    // The launcher left nothing behind: no journal, no saves waiting.
    void expectNothingLeft() {
        EXPECT_EQ(QDir(moves).entryList({"*.journal"}, QDir::Files), QStringList());
        EXPECT_EQ(QDir(moves).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }
};
