// Two launchers adding players at the same moment: each new record goes where the file ends,
// so without a lock both write at the same place and one record overwrites the other.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "multiplayer/player_record.h"
#include "support/file_bytes.h"
#include "support/racing_writers.h"

namespace {

TEST(PlayerDatabaseRace, TwoCopiesAddingPlayersTogetherLoseNoRecord) {
    constexpr int kPlayers = 150;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString db = dir.filePath("tarvolin.ddb");

        raceWriters({"--players", db, "Alice", QString::number(kPlayers)},
                    {"--players", db, "Bob", QString::number(kPlayers)});

        const QByteArray bytes = readBytes(db);
        EXPECT_EQ(bytes.size(), 2 * kPlayers * PlayerRecord::kSize);
        QSet<QString> names;
        for (qsizetype at = 0; at + PlayerRecord::kSize <= bytes.size();
             at += PlayerRecord::kSize) {
            const PlayerProfile p =
                PlayerRecord::decode(QByteArrayView(bytes).sliced(at, PlayerRecord::kSize))
                    .profile();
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
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"tarvolin.ddb"});
    }
}

}  // namespace
