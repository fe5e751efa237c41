// PlayerRecord decoding and the player database load on arbitrary bytes. The input is the
// content of a database file. For any input nothing crashes; every 63-byte slice decodes into
// fields of their widths that encode back to the same bytes; a decoded text that was well-formed
// text in the system code page (UTF-8 here) is stored again as the same field bytes; a text cut
// to a field keeps whole characters and as many as fit. The file loads whole, the name list
// holds one name per whole record, and a save's append and rewrite change only their record.
#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_check.h"
#include "multiplayer/player_database.h"
#include "multiplayer/player_name_model.h"
#include "multiplayer/player_record.h"

namespace {

constexpr PlayerField kTextFields[] = {PlayerRecord::kPlayername, PlayerRecord::kNickname,
                                       PlayerRecord::kConnection, PlayerRecord::kNodes,
                                       PlayerRecord::kComport,    PlayerRecord::kPlaytype,
                                       PlayerRecord::kPhonenumber};

QByteArrayView fieldOf(QByteArrayView record, PlayerField f) {
    return record.sliced(f.offset, f.width);
}

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing past U+10FFFF.
bool wellFormedUtf8(QByteArrayView bytes) {
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar c = uchar(bytes[i]);
        qsizetype length = 0;
        char32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            point = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            point = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            point = c & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size()) return false;
        for (qsizetype k = 1; k < length; ++k) {
            const uchar next = uchar(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

QByteArrayView withoutFill(QByteArrayView field) {
    while (!field.isEmpty() && field.back() == ' ') field.chop(1);
    return field;
}

void checkRecord(QByteArrayView bytes) {
    const PlayerRecord r = PlayerRecord::decode(bytes);
    FUZZ_CHECK(r.encode() == bytes);

    // The texts as the tab shows them, stored again with the record's spare byte.
    const PlayerProfile p = r.profile();
    const QString texts[] = {p.playername, p.nickname, p.connection, p.nodes,
                             p.comport,    p.playtype, p.phonenumber};
    const QByteArray again = PlayerRecord::fromProfile(p, r.spare).encode();
    FUZZ_CHECK(again.size() == PlayerRecord::kSize);
    FUZZ_CHECK(again[PlayerRecord::kSpare.offset] == r.spare);
    for (qsizetype i = 0; i < qsizetype(std::size(kTextFields)); ++i) {
        const QByteArrayView field = fieldOf(bytes, kTextFields[i]);
        FUZZ_CHECK(!texts[i].endsWith(u' '));
        FUZZ_CHECK(texts[i] == decodeField(field));
        if (wellFormedUtf8(withoutFill(field))) FUZZ_CHECK(fieldOf(again, kTextFields[i]) == field);
    }
}

qsizetype utf8Length(QStringView text) { return text.toUtf8().size(); }

// A text cut to a field: the field's width exactly, the text's first characters (whole ones),
// then blanks; and the next character would not have fitted.
void checkCut(const QString& text, qsizetype width) {
    const QByteArray field = encodeField(text, width);
    FUZZ_CHECK(field.size() == width);
    const QString kept = decodeField(field);
    FUZZ_CHECK(text.startsWith(kept));
    // The blanks the decoding dropped may have come from the text.
    qsizetype taken = kept.size();
    while (taken < text.size() && text[taken] == u' ' &&
           utf8Length(QStringView(text).first(taken + 1)) <= width)
        ++taken;
    FUZZ_CHECK(field.first(utf8Length(QStringView(text).first(taken))) ==
               text.first(taken).toUtf8());
    if (taken < text.size()) {
        const qsizetype next =
            text[taken].isHighSurrogate() && taken + 1 < text.size() ? taken + 2 : taken + 1;
        FUZZ_CHECK(utf8Length(QStringView(text).first(next)) > width);
    }
}

// In memory where the system has a file system there, as the file is written for every input.
const QString& databasePath() {
    static QTemporaryDir dir(QDir("/dev/shm").exists()
                                 ? "/dev/shm/tarvolin-fuzz-XXXXXX"
                                 : QDir::tempPath() + "/tarvolin-fuzz-XXXXXX");
    static const QString path = QDir(dir.path()).filePath("tarvolin.ddb");
    if (!dir.isValid()) std::abort();
    return path;
}

QByteArray fileContent() {
    QFile in(databasePath());
    FUZZ_CHECK(in.open(QIODevice::ReadOnly));
    return in.readAll();
}

void checkNameList(const QByteArray& content, qsizetype records) {
    PlayerNameModel names;
    names.appendStoredNames(content);
    FUZZ_CHECK(names.rowCount() == records);
    auto text = [&](int row) { return names.data(names.index(row), Qt::DisplayRole).toString(); };
    for (int row = 0; row < records; ++row)
        FUZZ_CHECK(text(row) == decodeField(QByteArrayView(content).sliced(
                                    row * PlayerRecord::kSize, PlayerRecord::kPlayername.width)));
    // A second load follows the first, whatever fragment the first had.
    names.insertName(0, QStringLiteral("typed"));
    names.appendStoredNames(content);
    FUZZ_CHECK(names.rowCount() == 2 * records + 1);
    FUZZ_CHECK(text(0) == "typed");
    for (int row = 0; row < records; ++row)
        FUZZ_CHECK(text(row + 1) == text(int(records) + row + 1));
}

void checkDatabase(const QByteArray& content) {
    {
        QFile out(databasePath());
        FUZZ_CHECK(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(out.write(content) == content.size());
    }
    const qsizetype records = content.size() / PlayerRecord::kSize;
    {
        PlayerDatabaseFile db(databasePath());
        FUZZ_CHECK(db.load(false));
        FUZZ_CHECK(db.bytes() == content);
        FUZZ_CHECK(db.recordCount() == records);
        for (qsizetype n = 1; n <= records; ++n)
            FUZZ_CHECK(db.record(n) == QByteArrayView(content).sliced((n - 1) * PlayerRecord::kSize,
                                                                      PlayerRecord::kSize));
    }
    checkNameList(content, records);

    // An append as the save does it: past the last whole record, over a fragment shorter than
    // half a record, after a longer one with zeros between.
    const qint64 length = content.size();
    const qint64 offset = (appendRecordNumber(length) - 1) * PlayerRecord::kSize;
    const qint64 fragment = length % PlayerRecord::kSize;
    FUZZ_CHECK(offset ==
               length - fragment + (fragment * 2 > PlayerRecord::kSize ? PlayerRecord::kSize : 0));
    PlayerProfile typed;
    typed.playername = QString::fromUtf8(content.first(qMin(length, qint64(30))));
    const QByteArray added = PlayerRecord::fromProfile(typed).encode();
    const qint64 start = qMin(offset, length);
    QByteArray expected = content.first(start);
    expected += QByteArray(qMax<qint64>(0, offset - length), '\0') + added;

    // Then a rewrite of one record in place, keeping its spare byte.
    const qsizetype n = records ? 1 + uchar(content[0]) % records : 0;
    const qsizetype at = (n - 1) * PlayerRecord::kSize;
    QByteArray rewritten;
    if (n > 0) {
        const PlayerRecord old = PlayerRecord::decode(QByteArrayView(expected).sliced(at));
        PlayerProfile changed = old.profile();
        changed.nodes = QStringLiteral("8");
        rewritten = PlayerRecord::fromProfile(changed, old.spare).encode();
    }
    {
        PlayerDatabaseFile db(databasePath());
        FUZZ_CHECK(db.load(true));
        FUZZ_CHECK(db.bytes() == content);
        FUZZ_CHECK(db.write({{start, expected.sliced(start)}}));
        if (n > 0) FUZZ_CHECK(db.write({{at, rewritten}}));
    }
    if (n > 0) expected.replace(at, PlayerRecord::kSize, rewritten);
    FUZZ_CHECK(fileContent() == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArrayView view(content);

    // Every whole record, and one slice off their alignment (where it starts depends on the
    // input's length, so the inputs try every offset between them).
    for (qsizetype at = 0; at + PlayerRecord::kSize <= view.size(); at += PlayerRecord::kSize)
        checkRecord(view.sliced(at, PlayerRecord::kSize));
    const qsizetype off = view.size() % PlayerRecord::kSize;
    if (off > 0 && off + PlayerRecord::kSize <= view.size())
        checkRecord(view.sliced(off, PlayerRecord::kSize));

    // The input as text, cut to each width a field has.
    const QString text = QString::fromUtf8(view.first(qMin(view.size(), qsizetype(64))));
    for (qsizetype width : {1, 10, 20}) checkCut(text, width);

    checkDatabase(content);
    return 0;
}
