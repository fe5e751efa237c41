#include "multiplayer/player_record.h"

#include <gtest/gtest.h>

namespace {

// A record as it lies on disk, put together field by field from literal bytes.
QByteArray bobRecord(char spare) {
    QByteArray r;
    r += "Bob                 ";  // playername, 20
    r += "bobby     ";            // nickname, 10
    r += "IPX       ";            // connection, 10
    r += "4";                     // nodes, 1
    r += "2";                     // comport, 1
    r += "Deathmatch";            // playtype, 10: filled exactly
    r += spare;                   // spare, 1
    r += "555-123   ";            // phonenumber, 10
    return r;
}

PlayerProfile bob() { return {"Bob", "bobby", "IPX", "4", "2", "Deathmatch", "555-123"}; }

bool sameProfile(const PlayerProfile& a, const PlayerProfile& b) {
    return a.playername == b.playername && a.nickname == b.nickname &&
           a.connection == b.connection && a.nodes == b.nodes && a.comport == b.comport &&
           a.playtype == b.playtype && a.phonenumber == b.phonenumber;
}

TEST(PlayerRecord, EncodesEachFieldAtItsOffset) {
    const QByteArray expected = bobRecord('\0');
    ASSERT_EQ(expected.size(), PlayerRecord::kSize);
    EXPECT_EQ(PlayerRecord::fromProfile(bob()).encode(), expected);
    EXPECT_EQ(PlayerRecord::fromProfile(bob(), 'Z').encode(), bobRecord('Z'));
}

TEST(PlayerRecord, DecodesWithoutTheFillBlanksAndKeepsTheSpareByte) {
    const PlayerRecord r = PlayerRecord::decode(bobRecord('\x7f'));
    EXPECT_EQ(r.spare, '\x7f');
    EXPECT_EQ(r.playername, QByteArray("Bob                 "));
    const PlayerProfile p = r.profile();
    EXPECT_TRUE(sameProfile(p, bob())) << p.connection.toStdString() << "|";
    EXPECT_EQ(p.connection, "IPX");
    // Decoding and encoding again gives back every byte.
    EXPECT_EQ(r.encode(), bobRecord('\x7f'));
}

TEST(PlayerRecord, ShortPlayTypesAreBlankFilled) {
    PlayerProfile p = bob();
    p.playtype = "Co-Op";
    EXPECT_EQ(PlayerRecord::fromProfile(p).encode().mid(42, 10), QByteArray("Co-Op     "));
}

struct FieldCase {
    const char* text;  // UTF-8
    qsizetype width;
    QByteArray stored;
};

class EncodeField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(EncodeField, CutsAtACharacterAndFillsWithBlanks) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(encodeField(QString::fromUtf8(c.text), c.width), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EncodeField,
    ::testing::Values(
        FieldCase{"Bob", 20, "Bob                 "}, FieldCase{"", 10, "          "},
        FieldCase{"", 1, " "},
        // 25 characters keep their first 20.
        FieldCase{"Bartholomew Quarrington", 20, "Bartholomew Quarring"},
        FieldCase{"ABCDEFGHIJKLMNOPQRSTUVWXY", 20, "ABCDEFGHIJKLMNOPQRST"}, FieldCase{"10", 1, "1"},
        FieldCase{"555123456789", 10, "5551234567"},
        // Two-byte characters: ten fit exactly; one more byte in front leaves room for nine
        // and a blank, never half a character.
        FieldCase{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3"
                  "\xa9\xc3\xa9",
                  20,
                  "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3"
                  "\xa9"},
        FieldCase{"J\xc3\xbcrgen M\xc3\xbcller-Lor\xc3\xbcnd", 20,
                  "J\xc3\xbcrgen M\xc3\xbcller-Lor "},
        // A three-byte euro sign and a four-byte character outside the basic plane.
        FieldCase{"12345678\xe2\x82\xac", 10, "12345678  "},
        FieldCase{"1234567890123456789\xf0\x9f\x98\x80", 20, "1234567890123456789 "},
        FieldCase{"123456\xf0\x9f\x98\x80", 10, "123456\xf0\x9f\x98\x80"}));

TEST(DecodeField, DropsOnlyTheBlanksAtTheEnd) {
    EXPECT_EQ(decodeField(QByteArray(" a b      ")), " a b");
    EXPECT_EQ(decodeField(QByteArray("          ")), "");
    EXPECT_EQ(decodeField(QByteArray("Deathmatch")), "Deathmatch");
    EXPECT_EQ(decodeField(QByteArray("J\xc3\xbcrgen    ")), QString::fromUtf8("J\xc3\xbcrgen"));
}

TEST(DecodeField, TakesWhateverBytesAFileHolds) {
    // Zero bytes are text like any other, so a name holding them still finds its record.
    const QByteArray withZeros("Bo\0b\0\0              ", 20);
    const QString text = decodeField(withZeros);
    EXPECT_EQ(text.size(), 6);
    EXPECT_EQ(encodeField(text, 20), withZeros);
    // Bytes that are no text in the code page decode to something, never to a crash.
    EXPECT_FALSE(decodeField(QByteArray("\xff\xfe\xc3  ")).isEmpty());
    const PlayerProfile p = PlayerRecord::decode(QByteArray(63, '\xff')).profile();
    EXPECT_FALSE(p.playername.isEmpty());
    EXPECT_FALSE(p.phonenumber.isEmpty());
    EXPECT_EQ(PlayerRecord::decode(QByteArray(63, '\0')).profile().nodes, QString(QChar(0)));
    // U+FEFF at the start of a field is a character of the name, not a byte-order mark.
    const QString marked = QString(QChar(0xFEFF)) + "Bob";
    const QByteArray stored = encodeField(marked, 20);
    EXPECT_EQ(stored, QByteArray("\xef\xbb\xbf"
                                 "Bob              "));
    EXPECT_EQ(decodeField(stored), marked);
}

TEST(AppendRecordNumber, RoundsTheLengthInRecordsToTheNearest) {
    struct Case {
        qint64 length;
        qint64 record;
    };
    const Case cases[] = {
        {0, 1},        {63, 2},       {126, 3},
        {1, 1},        {31, 1},       {32, 2},  // under half a record is written over, more skipped
        {62, 2},       {126 + 10, 3}, {126 + 31, 3},
        {126 + 32, 4}, {126 + 40, 4}, {63 * 100000, 100001},
    };
    for (const Case& c : cases) EXPECT_EQ(appendRecordNumber(c.length), c.record) << c.length;
}

}  // namespace
