// The profile reader and writer on arbitrary bytes. The input is the section, the key and the
// value, each ended by a line feed, then the file's content; the checks hold for any input:
// nothing crashes, a value written reads back, and nothing else in the file changes.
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

bool holdsBreak(QByteArrayView text) { return text.contains('\r') || text.contains('\n'); }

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
    if (trimmed(value).size() != value.size() || holdsBreak(value)) return false;
    return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
             value.back() == value.front());
}

// got is what a 255-byte buffer keeps of full: all of it up to 254 bytes, else the first 254,
// less the start of a well-formed UTF-8 character that would not fit whole.
bool isCutOf(const QByteArray& got, const QByteArray& full) {
    if (full.size() <= kMaxValue) return got == full;
    if (!full.startsWith(got)) return false;
    const qsizetype n = got.size();
    if (n == kMaxValue) return true;
    if (n < kMaxValue - 3) return false;
    const uchar lead = uchar(full[n]);
    const qsizetype length = lead >= 0xF0 && lead < 0xF8   ? 4
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xC0 && lead < 0xE0 ? 2
                                                           : 0;
    if (length == 0 || n + length <= kMaxValue) return false;
    for (qsizetype i = 1; i < length; ++i)
        if (n + i >= full.size() || (uchar(full[n + i]) & 0xC0) != 0x80) return false;
    return true;
}

// Every section and key name the content spells, found by a plain walk over its lines: the
// candidates whose reading must not change when another key is written.
QList<std::pair<QByteArray, QByteArray>> spelledKeys(const QByteArray& content) {
    QList<std::pair<QByteArray, QByteArray>> keys;
    QByteArrayView rest(content);
    if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
    QByteArray section;
    while (!rest.isEmpty() && keys.size() < 200) {
        qsizetype end = 0;
        while (end < rest.size() && !isBreak(rest[end])) ++end;
        const QByteArrayView line = trimmed(rest.first(end));
        rest = rest.sliced(end < rest.size() ? end + 1 : end);
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            section = trimmed(line.sliced(1, (close < 0 ? line.size() : close) - 1)).toByteArray();
        } else if (!line.startsWith(';') && line.contains('=')) {
            keys.append({section, trimmed(line.first(line.indexOf('='))).toByteArray()});
        }
    }
    return keys;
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

    const QByteArray before = profileValue(content, section, key, value);
    FUZZ_CHECK(before.size() <= kMaxValue);

    const auto written = profileWithValue(content, section, key, value);
    FUZZ_CHECK(written.has_value() ==
               !(holdsBreak(section) || holdsBreak(key) || holdsBreak(value)));
    if (!written || !plainName(section) || !plainName(key)) return 0;
    const QByteArray& after = *written;

    // The value reads back.
    const auto read = readValue(after, section, key);
    FUZZ_CHECK(read.has_value());
    if (plainValue(value)) {
        FUZZ_CHECK(isCutOf(*read, value));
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
    for (const auto& [otherSection, otherKey] : spelledKeys(content)) {
        if (sameName(otherSection, section) && sameName(otherKey, key)) continue;
        FUZZ_CHECK(readValue(content, otherSection, otherKey) ==
                   readValue(after, otherSection, otherKey));
    }
    return 0;
}
