#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// One player profile as the "Multiplayer" tab shows it: seven texts.
struct PlayerProfile {
    QString playername;
    QString nickname;
    QString connection;
    QString nodes;
    QString comport;
    QString playtype;
    QString phonenumber;
};

// Where a field lives inside a record.
struct PlayerField {
    qsizetype offset;
    qsizetype width;
};

// The player database is a bare sequence of these 63-byte records, record n at (n - 1) * 63.
// Every text field is left-aligned in the system code page and filled up with blanks; the
// spare byte is reserved and only ever carried along.
struct PlayerRecord {
    static constexpr qsizetype kSize = 63;
    static constexpr PlayerField kPlayername{0, 20};
    static constexpr PlayerField kNickname{20, 10};
    static constexpr PlayerField kConnection{30, 10};
    static constexpr PlayerField kNodes{40, 1};
    static constexpr PlayerField kComport{41, 1};
    static constexpr PlayerField kPlaytype{42, 10};
    static constexpr PlayerField kSpare{52, 1};
    static constexpr PlayerField kPhonenumber{53, 10};

    // Each text field holds exactly its width in bytes.
    QByteArray playername;
    QByteArray nickname;
    QByteArray connection;
    QByteArray nodes;
    QByteArray comport;
    QByteArray playtype;
    char spare = 0;
    QByteArray phonenumber;

    // The 63 bytes of the record.
    QByteArray encode() const;
    // Reads the first 63 bytes of the view, which must hold at least that many.
    static PlayerRecord decode(QByteArrayView bytes);

    // The profile in stored form; a new record gets a zero spare byte, a rewritten one keeps
    // its own.
    static PlayerRecord fromProfile(const PlayerProfile& profile, char spare = 0);
    // The texts without their fill blanks.
    PlayerProfile profile() const;
};

// The text in the system code page, cut after the last whole character that fits (never
// inside a multi-byte character) and filled up with blanks to the width.
QByteArray encodeField(QStringView text, qsizetype width);
// The field's text with the fill blanks at its end dropped.
QString decodeField(QByteArrayView field);

// The record number a new profile is written as: the file length in records, rounded to the
// nearest whole number, plus one. A trailing fragment shorter than half a record is written
// over; a longer one is kept and skipped.
qint64 appendRecordNumber(qint64 fileLength);
