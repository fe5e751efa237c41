// Two launchers adding players at the same moment: each new record goes where the file ends,
// so without a lock both write at the same place and one record overwrites the other.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "multiplayer/player_record.h"
#include "multiplayer/player_save.h"
#include "platform/open_file_lock.h"
#include "support/file_bytes.h"
#include "support/racing_writers.h"

namespace {

TEST(PlayerDatabaseRace, TwoCopiesAddingPlayersTogetherLoseNoRecord) {
    constexpr int kPlayers = 150;
    // Each round gets a fresh folder, so both writers also compete to create the file.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString db = dir.filePath("tarvolin.ddb");

        raceWriters({"--players", db, "Alice", QString::number(kPlayers)},
                    {"--players", db, "Bob", QString::number(kPlayers)});

        const QByteArray bytes = readBytes(db);
        // With 63 bytes to a record this is 2 * 150 * 63 = 18900 bytes. Two records written at the
        // same place would leave the file shorter.
        EXPECT_EQ(bytes.size(), 2 * kPlayers * PlayerRecord::kSize);
        QSet<QString> names;
        // The condition leaves out an incomplete record at the end, so sliced() stays in range
        // even when the size check above has failed.
        for (qsizetype at = 0; at + PlayerRecord::kSize <= bytes.size();
             at += PlayerRecord::kSize) {
            const PlayerProfile p =
                PlayerRecord::decode(QByteArrayView(bytes).sliced(at, PlayerRecord::kSize))
                    .profile();
            // The nickname is expected to be the player name in lower case, so a record mixed from
            // an Alice save and a Bob save shows up here even if the file size is right.
            EXPECT_EQ(p.nickname, p.playername.toLower()) << "a record of two saves at " << at;
            names.insert(p.playername);
        }
        QStringList lost;
        for (int i = 0; i < kPlayers; ++i) {
            for (const char* prefix : {"Alice", "Bob"}) {
                const QString name = prefix + QString::number(i);
                if (!names.contains(name)) lost << name;
            }
        }
        EXPECT_TRUE(lost.isEmpty()) << "lost: " << lost.join(' ').toStdString();
        // Hidden entries are listed too, so a lock file or temporary file left beside the database
        // fails the test.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"tarvolin.ddb"});
    }
}

}  // namespace

namespace {

TEST(PlayerDatabaseRace, ASaveWaitingTooLongOnAnotherCopyTellsWhyAndChangesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString db = dir.filePath("tarvolin.ddb");
    const QByteArray before =
        PlayerRecord::fromProfile({"Ann", "ann", "IPX", "2", "1", "", ""}).encode();
    writeBytes(db, before);
    QFile held(db);
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    // The lock is declared after the file it works on, so it is destroyed first, while the file is
    // still open.
    OpenFileLock other(held);
    QString why;
    ASSERT_TRUE(other.acquire(&why)) << why.toStdString();

    // The other lock is held until the end of the test, so this save cannot get its turn and has
    // to come back with a failure instead of waiting forever.
    const PlayerSave saved = savePlayerProfile(db, {"Bob", "bob", "IPX", "2", "1", "", ""}, 1);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.message.contains(db)) << saved.message.toStdString();
    EXPECT_TRUE(saved.message.contains("another copy")) << saved.message.toStdString();
    EXPECT_EQ(readBytes(db), before);
}

}  // namespace
