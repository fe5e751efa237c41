/*
 * Splits settings text into lines by moving one position, pos_, forward through the bytes, and
 * answers in offsets. next() and nextSection() share that position, so a caller can jump to a
 * header with one and read the lines below it with the other. name() and value() turn the offsets
 * of a filled line back into views of the same bytes.
 */
#include "platform/profile_lines.h"

#include <cstring>

namespace profile {

namespace {

char foldCase(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

}  // namespace

bool sameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i])) return false;
    }
    return true;
}

QByteArrayView trimmed(QByteArrayView text) {
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    return text.sliced(b, e - b);
}

// Keeps a pointer into the content, not a copy: the byte array must outlive the scanner, and the
// views it gives, and must not change meanwhile.
LineScanner::LineScanner(const QByteArray& content)
    : data_(content.constData()), size_(content.size()), start_(0), pos_(0) {
    if (content.startsWith("\xEF\xBB\xBF")) start_ = pos_ = 3;
}

qsizetype LineScanner::find(char c, qsizetype from, qsizetype end) const {
    const void* hit = std::memchr(data_ + from, c, size_t(end - from));
    return hit ? static_cast<const char*>(hit) - data_ : -1;
}

// The next CR and the next LF are each searched once and kept until the scan passes them, so
// a file of CR-only lines costs no more than one of CR LF lines.
qsizetype LineScanner::nextBreak(char c, qsizetype& cached) const {
    // The starting -1 lies below pos_, so the first call searches. When no such break is left, the
    // size is kept instead, and it is not searched for again.
    if (cached < pos_) {
        cached = find(c, pos_, size_);
        if (cached < 0) cached = size_;
    }
    return cached;
}

bool LineScanner::next(Line& line) {
    if (pos_ >= size_) return false;
    line = Line{};
    line.begin = pos_;
    qsizetype i = qMin(nextBreak('\r', nextCr_), nextBreak('\n', nextLf_));
    line.end = i;
    // CR LF counts as one break: for "a\r\nb" the first line has end 1 and next 3. A last line
    // without a break gets next equal to end.
    if (i < size_) i += (data_[i] == '\r' && i + 1 < size_ && data_[i + 1] == '\n') ? 2 : 1;
    line.next = i;

    qsizetype first = pos_;
    pos_ = i;
    while (first < line.end && isBlank(data_[first])) ++first;
    if (first == line.end) return true;
    const char lead = data_[first];
    if (lead == '[') {
        line.kind = LineKind::Section;
        line.nameBegin = first + 1;
        // Without a closing bracket the name runs to the end of the line, so "[Main" still names
        // Main.
        line.nameEnd = line.nameBegin < line.end ? find(']', line.nameBegin, line.end) : -1;
        if (line.nameEnd < 0) line.nameEnd = line.end;
    } else if (lead == ';') {
        line.kind = LineKind::Comment;
        return true;
    } else {
        // The first equals sign divides the line, so "a = b=c" has the name a and the value b=c. A
        // line "=x" is a key with an empty name.
        const qsizetype equals = find('=', first, line.end);
        if (equals < 0) return true;
        line.kind = LineKind::Key;
        line.nameBegin = first;
        line.nameEnd = equals;
        line.valueBegin = equals + 1;
        line.valueEnd = line.end;
        while (line.valueBegin < line.valueEnd && isBlank(data_[line.valueBegin]))
            ++line.valueBegin;
        while (line.valueEnd > line.valueBegin && isBlank(data_[line.valueEnd - 1]))
            --line.valueEnd;
    }
    while (line.nameBegin < line.nameEnd && isBlank(data_[line.nameBegin])) ++line.nameBegin;
    while (line.nameEnd > line.nameBegin && isBlank(data_[line.nameEnd - 1])) --line.nameEnd;
    return true;
}

// Most of a settings file lies outside the wanted section; one search for '[' skips it, and
// a hit counts only where the bracket is a line's first non-blank character.
bool LineScanner::nextSection(Line& line) {
    qsizetype from = pos_;
    while (from < size_) {
        const qsizetype open = find('[', from, size_);
        if (open < 0) break;
        // Steps back over the blanks before the bracket to see whether a line starts there. pos_
        // stands at a line start, so this never goes back past it.
        qsizetype begin = open;
        while (begin > start_ && isBlank(data_[begin - 1])) --begin;
        if (begin == start_ || data_[begin - 1] == '\r' || data_[begin - 1] == '\n') {
            pos_ = begin;
            return next(line);
        }
        // A bracket inside a value or a comment is passed over, and the search goes on just behind
        // it.
        from = open + 1;
    }
    pos_ = size_;
    return false;
}

QByteArrayView LineScanner::name(const Line& line) const {
    return QByteArrayView(data_ + line.nameBegin, line.nameEnd - line.nameBegin);
}

QByteArrayView LineScanner::value(const Line& line) const {
    return QByteArrayView(data_ + line.valueBegin, line.valueEnd - line.valueBegin);
}

QByteArray firstLineBreak(const QByteArray& content) {
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content[i] == '\n') return "\n";
        if (content[i] == '\r')
            return (i + 1 < content.size() && content[i + 1] == '\n') ? "\r\n" : "\r";
    }
    return "\r\n";
}

}  // namespace profile
