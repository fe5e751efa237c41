#include "multiplayer/wanted_name.h"

#include <cstring>

#include "multiplayer/player_record.h"

QByteArrayView storedName(QByteArrayView record) {
    return record.sliced(PlayerRecord::kPlayername.offset, PlayerRecord::kPlayername.width);
}

// Names are compared in their stored form, so a name typed again finds its record whatever
// fill blanks or cut the field added.
WantedName::WantedName(const QString& text)
    : field(encodeField(text, PlayerRecord::kPlayername.width)), listed(text) {
    while (listed.endsWith(u' ')) listed.chop(1);
    byText = listed.contains(QChar::ReplacementCharacter);
}

bool WantedName::heldBy(const PlayerDatabaseFile& db, qsizetype n) const {
    static_assert(PlayerRecord::kPlayername.offset == 0);
    const char* stored = db.bytes().constData() + (n - 1) * PlayerRecord::kSize;
    if (std::memcmp(stored, field.constData(), PlayerRecord::kPlayername.width) == 0) return true;
    return byText && decodeField(storedName(db.record(n))) == listed;
}
