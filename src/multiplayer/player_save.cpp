#include "multiplayer/player_save.h"

#include <vector>

#include "multiplayer/player_database.h"
#include "multiplayer/wanted_name.h"

namespace {

// The same bytes for every record of the name, but for what each keeps: its spare byte, and
// its own name bytes, which the shown text may not give back.
std::vector<RecordWrite> rewritesOf(const PlayerDatabaseFile& db, const PlayerProfile& profile,
                                    qsizetype listed) {
    const WantedName name(profile.playername);
    const qsizetype searched = qMin<qsizetype>(listed, db.recordCount());
    std::vector<RecordWrite> rewrites;
    QByteArray rewritten;
    for (qsizetype n = 1; n <= searched; ++n) {
        if (!name.heldBy(db, n)) continue;
        if (rewritten.isEmpty()) rewritten = PlayerRecord::fromProfile(profile).encode();
        const QByteArrayView stored = db.record(n);
        rewritten.replace(PlayerRecord::kPlayername.offset, PlayerRecord::kPlayername.width,
                          storedName(stored).toByteArray());
        rewritten[PlayerRecord::kSpare.offset] = stored[PlayerRecord::kSpare.offset];
        rewrites.push_back({(n - 1) * PlayerRecord::kSize, rewritten});
    }
    return rewrites;
}

RecordWrite appendOf(const PlayerDatabaseFile& db, const PlayerProfile& profile) {
    const qint64 length = db.bytes().size();
    const qint64 offset = (appendRecordNumber(length) - 1) * PlayerRecord::kSize;
    // Bytes skipped over past the end are zero, not whatever the file system leaves there.
    const QByteArray gap(qMax<qint64>(0, offset - length), '\0');
    return {qMin(offset, length), gap + PlayerRecord::fromProfile(profile).encode()};
}

}  // namespace

PlayerSave savePlayerProfile(const QString& path, const PlayerProfile& profile, qsizetype listed) {
    PlayerDatabaseFile db(path);
    if (!db.load(true)) return {.message = db.message()};
    std::vector<RecordWrite> writes = rewritesOf(db, profile, listed);
    const bool appended = writes.empty();
    if (appended) writes.push_back(appendOf(db, profile));
    if (!db.write(writes)) return {.searched = true, .message = db.message()};
    return {.ok = true, .searched = true, .appended = appended, .message = {}};
}
