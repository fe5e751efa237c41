// The profile reader and writer on arbitrary bytes. The input is the section, the key and the
// value, each ended by a line feed, then the file's content. For any input nothing crashes;
// every read agrees with a plain model of the reading rules; a value written reads back; and
// nothing else in the file changes.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "fuzz_check.h"
#include "settings/profile_file.h"

namespace {

constexpr qsizetype kMaxValue = 254;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isBreak(char c) { return c == '\r' || c == '\n'; }
bool holdsBreak(QByteArrayView text) { return text.contains('\r') || text.contains('\n'); }

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && isBlank(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
    return text;
}

char fold(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool sameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

bool outerQuotes(QByteArrayView value) {
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

// A name the file can hold as it is: nothing trimmed off and nothing that starts, ends or
// splits a header, a comment or a key line.
bool plainName(QByteArrayView name) {
    if (trimmed(name).size() != name.size()) return false;
    for (char c : name)
        if (c == '=' || c == '[' || c == ']' || c == ';' || isBreak(c) || c == '\0') return false;
    return true;
}

// A value the reader gives back as it is (up to the cut): no blanks to trim, no outer quotes.
bool plainValue(QByteArrayView value) {
    return trimmed(value).size() == value.size() && !holdsBreak(value) && !outerQuotes(value);
}

// What a 255-byte buffer keeps of a value: all of it up to 254 bytes, else the first 254, less
// a well-formed UTF-8 character (a lead byte and its continuation bytes) that would not fit
// whole.
QByteArray cut(QByteArrayView full) {
    if (full.size() <= kMaxValue) return full.toByteArray();
    for (qsizetype lead = kMaxValue - 1; lead >= kMaxValue - 3; --lead) {
        const uchar c = uchar(full[lead]);
        if ((c & 0xC0) == 0x80) continue;
        const qsizetype length = c >= 0xF0 && c < 0xF8   ? 4
                                 : c >= 0xE0 && c < 0xF0 ? 3
                                 : c >= 0xC0 && c < 0xE0 ? 2
                                                         : 1;
        bool whole = lead + length <= full.size();
        for (qsizetype i = lead + 1; whole && i < lead + length; ++i)
            whole = (uchar(full[i]) & 0xC0) == 0x80;
        if (length > 1 && whole && lead + length > kMaxValue) return full.first(lead).toByteArray();
        break;
    }
    return full.first(kMaxValue).toByteArray();
}

// The content's lines, after a UTF-8 byte-order mark; CR LF, CR and LF each end a line.
QList<QByteArrayView> linesOf(const QByteArray& content) {
    QList<QByteArrayView> lines;
    QByteArrayView rest(content);
    if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
    while (!rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && !isBreak(rest[end])) ++end;
        lines.append(rest.first(end));
        if (end < rest.size()) end += rest.sliced(end).startsWith("\r\n") ? 2 : 1;
        rest = rest.sliced(end);
    }
    return lines;
}

QByteArrayView headerName(QByteArrayView header) {
    const QByteArrayView inside = header.sliced(1);
    const qsizetype close = inside.indexOf(']');
    return trimmed(close < 0 ? inside : inside.first(close));
}

// The reading rules, spelled out line by line: the first section of the name, its first key
// of the name, the value trimmed and one pair of outer quotes taken off. Nothing when the
// section or the key is missing.
std::optional<QByteArray> modelValue(const QList<QByteArrayView>& lines, QByteArrayView section,
                                     QByteArrayView key) {
    bool inSection = false;
    for (QByteArrayView line : lines) {
        line = trimmed(line);
        if (line.startsWith('[')) {
            if (inSection) return std::nullopt;  // only the first section of a name counts
            inSection = sameName(headerName(line), trimmed(section));
            continue;
        }
        if (!inSection || line.startsWith(';')) continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0 || !sameName(trimmed(line.first(equals)), trimmed(key))) continue;
        QByteArrayView value = trimmed(line.sliced(equals + 1));
        if (outerQuotes(value)) value = value.sliced(1, value.size() - 2);
        return cut(value);
    }
    return std::nullopt;
}

// What the reader gives for the key, or nothing when the key is missing: two defaults tell the
// one case from the other whatever the value is.
std::optional<QByteArray> readValue(const QByteArray& content, const QByteArray& section,
                                    const QByteArray& key) {
    const QByteArray value = profileValue(content, section, key, "\x01");
    if (value != "\x01") return value;
    if (profileValue(content, section, key, "\x02") == value) return value;
    return std::nullopt;
}

// Every section and key name the content spells: the keys to compare with the model, and whose
// reading must not change when another key is written.
QList<std::pair<QByteArray, QByteArray>> spelledKeys(const QList<QByteArrayView>& lines) {
    QList<std::pair<QByteArray, QByteArray>> keys;
    QByteArray section;
    for (QByteArrayView line : lines) {
        if (keys.size() == 200) break;
        line = trimmed(line);
        if (line.startsWith('['))
            section = headerName(line).toByteArray();
        else if (!line.startsWith(';') && line.contains('='))
            keys.append({section, trimmed(line.first(line.indexOf('='))).toByteArray()});
    }
    return keys;
}

// Splits off the text up to the next line feed; false when there is none.
bool takeField(QByteArrayView& input, QByteArray* field) {
    const qsizetype end = input.indexOf('\n');
    if (end < 0) return false;
    *field = input.first(end).toByteArray();
    input = input.sliced(end + 1);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray section, key, value;
    if (!takeField(input, &section) || !takeField(input, &key) || !takeField(input, &value))
        return 0;
    const QByteArray content = input.toByteArray();

    // The reader agrees with the model, the default standing in for a missing key without
    // its trailing blanks.
    QByteArray def = value;
    while (def.endsWith(' ')) def.chop(1);
    const QList<QByteArrayView> lines = linesOf(content);
    FUZZ_CHECK(profileValue(content, section, key, value) ==
               modelValue(lines, section, key).value_or(cut(def)));
    const auto keys = spelledKeys(lines);
    for (const auto& [s, k] : keys) FUZZ_CHECK(readValue(content, s, k) == modelValue(lines, s, k));

    const auto written = profileWithValue(content, section, key, value);
    FUZZ_CHECK(written.has_value() ==
               !(holdsBreak(section) || holdsBreak(key) || holdsBreak(value)));
    if (!written || !plainName(section) || !plainName(key)) return 0;
    const QByteArray& after = *written;

    // The value reads back.
    const auto read = readValue(after, section, key);
    FUZZ_CHECK(read.has_value() && read == modelValue(linesOf(after), section, key));
    if (plainValue(value)) {
        FUZZ_CHECK(*read == cut(value));
        // Writing what is there already changes nothing.
        const auto again = profileWithValue(after, section, key, value);
        FUZZ_CHECK(again && *again == after);
    }

    // The write touches one place: the bytes before it and after it are those of the file,
    // and what it took out, if anything, lies within one line (the old value).
    qsizetype prefix = 0;
    const qsizetype shorter = qMin(content.size(), after.size());
    while (prefix < shorter && content[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           content[content.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QByteArrayView removed =
        QByteArrayView(content).sliced(prefix, content.size() - prefix - suffix);
    const QByteArrayView added =
        QByteArrayView(after).sliced(prefix, after.size() - prefix - suffix);
    FUZZ_CHECK(!holdsBreak(removed));
    if (!removed.isEmpty()) FUZZ_CHECK(!holdsBreak(added));

    // Every other key reads as before.
    for (const auto& [s, k] : keys) {
        if (sameName(s, section) && sameName(k, key)) continue;
        FUZZ_CHECK(readValue(content, s, k) == readValue(after, s, k));
    }
    return 0;
}
