#include "multiplayer/player_record.h"

#include <QStringDecoder>

namespace {

QByteArrayView fieldOf(QByteArrayView record, PlayerField field) {
    return record.sliced(field.offset, field.width);
}

void put(QByteArray& record, PlayerField field, const QByteArray& bytes) {
    record.replace(field.offset, field.width, bytes.left(field.width));
}

// One character, or a surrogate pair, starting at i.
qsizetype characterLength(QStringView text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

QByteArray encodeField(QStringView text, qsizetype width) {
    QByteArray field;
    field.reserve(width);
    // Character by character, so a cut never splits the bytes of one; the system code pages
    // keep no state between characters.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = characterLength(text, i);
        const QByteArray bytes = text.sliced(i, n).toLocal8Bit();
        if (field.size() + bytes.size() > width) break;
        field += bytes;
        i += n;
    }
    field.append(width - field.size(), ' ');
    return field;
}

QString decodeField(QByteArrayView field) {
    qsizetype end = field.size();
    while (end > 0 && field[end - 1] == ' ') --end;
    // A field that starts with the bytes of U+FEFF holds that character, which encodeField
    // stores like any other; the plain conversion would take it for a byte-order mark and drop
    // it, and the name read back would no longer find its record.
    QStringDecoder toText(QStringDecoder::System, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
    return toText(field.first(end));
}

QByteArray PlayerRecord::encode() const {
    QByteArray record(kSize, ' ');
    put(record, kPlayername, playername);
    put(record, kNickname, nickname);
    put(record, kConnection, connection);
    put(record, kNodes, nodes);
    put(record, kComport, comport);
    put(record, kPlaytype, playtype);
    record[kSpare.offset] = spare;
    put(record, kPhonenumber, phonenumber);
    return record;
}

PlayerRecord PlayerRecord::decode(QByteArrayView bytes) {
    PlayerRecord r;
    r.playername = fieldOf(bytes, kPlayername).toByteArray();
    r.nickname = fieldOf(bytes, kNickname).toByteArray();
    r.connection = fieldOf(bytes, kConnection).toByteArray();
    r.nodes = fieldOf(bytes, kNodes).toByteArray();
    r.comport = fieldOf(bytes, kComport).toByteArray();
    r.playtype = fieldOf(bytes, kPlaytype).toByteArray();
    r.spare = bytes[kSpare.offset];
    r.phonenumber = fieldOf(bytes, kPhonenumber).toByteArray();
    return r;
}

PlayerRecord PlayerRecord::fromProfile(const PlayerProfile& p, char spare) {
    PlayerRecord r;
    r.playername = encodeField(p.playername, kPlayername.width);
    r.nickname = encodeField(p.nickname, kNickname.width);
    r.connection = encodeField(p.connection, kConnection.width);
    r.nodes = encodeField(p.nodes, kNodes.width);
    r.comport = encodeField(p.comport, kComport.width);
    r.playtype = encodeField(p.playtype, kPlaytype.width);
    r.spare = spare;
    r.phonenumber = encodeField(p.phonenumber, kPhonenumber.width);
    return r;
}

PlayerProfile PlayerRecord::profile() const {
    return {decodeField(playername), decodeField(nickname), decodeField(connection),
            decodeField(nodes),      decodeField(comport),  decodeField(playtype),
            decodeField(phonenumber)};
}

qint64 appendRecordNumber(qint64 fileLength) {
    // Half a record is 31.5 bytes, so a fragment of 32 bytes or more rounds up.
    return (fileLength + PlayerRecord::kSize / 2) / PlayerRecord::kSize + 1;
}
