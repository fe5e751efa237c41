/*
 * Splits profile text into lines and marks where each name and value lies. LineScanner walks the
 * bytes front to back; next fills a Line with offsets, and name and value turn those into views
 * without copying. The offsets count from the start of the whole content, byte order mark
 * included, so a writer can splice at them.
 */
#include "settings/profile_lines.h"

namespace profile {

namespace {

// Folds ASCII letters only, so the bytes of other characters must match exactly.
char foldCase(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool isBreak(char c) { return c == '\r' || c == '\n'; }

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

// Keeps a bare pointer into content, which must outlive the scanner and its views unchanged.
LineScanner::LineScanner(const QByteArray& content)
    : data_(content.constData()), size_(content.size()), start_(0), pos_(0) {
    // Left in place, the mark would hide a '[' at the start of the first line.
    if (content.startsWith("\xEF\xBB\xBF")) start_ = pos_ = 3;
}

bool LineScanner::next(Line& line) {
    if (pos_ >= size_) return false;
    line = Line{};
    line.begin = pos_;
    qsizetype i = pos_;
    while (i < size_ && isBlank(data_[i])) ++i;
    const qsizetype first = i;
    // One pass to the line's end, noting the first '=' and ']' on the way, so that even a
    // line of megabytes is walked only once.
    qsizetype equals = -1;
    qsizetype close = -1;
    for (; i < size_ && !isBreak(data_[i]); ++i) {
        if (data_[i] == '=' && equals < 0) equals = i;
        if (data_[i] == ']' && close < 0) close = i;
    }
    line.end = i;
    // "\r\n" counts as one break; on a last line without a break, next equals end.
    if (i < size_) i += (data_[i] == '\r' && i + 1 < size_ && data_[i + 1] == '\n') ? 2 : 1;
    line.next = pos_ = i;

    if (first == line.end) return true;
    const char lead = data_[first];
    if (lead == '[') {
        line.kind = LineKind::Section;
        line.nameBegin = first + 1;
        // Without a ']' the name runs to the line's end; text after the first ']' is ignored.
        line.nameEnd = close >= 0 ? close : line.end;
    } else if (lead == ';') {
        line.kind = LineKind::Comment;
        return true;
    } else if (equals >= 0) {
        line.kind = LineKind::Key;
        line.nameBegin = first;
        // The first '=' splits the line: "a = b=c" gives the name a and the value b=c.
        line.nameEnd = equals;
        line.valueBegin = equals + 1;
        line.valueEnd = line.end;
        while (line.valueBegin < line.valueEnd && isBlank(data_[line.valueBegin]))
            ++line.valueBegin;
        while (line.valueEnd > line.valueBegin && isBlank(data_[line.valueEnd - 1]))
            --line.valueEnd;
    } else {
        return true;
    }
    while (line.nameBegin < line.nameEnd && isBlank(data_[line.nameBegin])) ++line.nameBegin;
    while (line.nameEnd > line.nameBegin && isBlank(data_[line.nameEnd - 1])) --line.nameEnd;
    return true;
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
