/*
 * Prepares a semicolon-separated pattern list once, folding each pattern to lower case and marking
 * it as a plain suffix or a real glob. A name is then tried against the patterns in order until
 * one accepts it. Both comparison functions fold just the name's bytes, so they rely on the
 * pattern having been folded beforehand.
 */
#include "platform/file_list_pattern.h"

#include <QStringList>

#include "platform/file_list_names.h"

namespace {
// "?" stands for one character, which in UTF-8 may be several bytes.
qsizetype charLength(QByteArrayView s, qsizetype at) {
    qsizetype n = 1;
    while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}
}  // namespace

NamePatterns::NamePatterns(const QString& patterns) {
    for (const QString& p : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = p.trimmed();
        if (trimmed.isEmpty()) continue;
        QByteArray folded = nameBytes(trimmed);
        for (char& c : folded) c = static_cast<char>(foldAscii(static_cast<unsigned char>(c)));
        if (folded == "*") everything_ = true;
        // The trimmed text is not empty, so there is a first byte to cut off. "*.wad" leaves
        // ".wad" and becomes a suffix, while "*.w?d" and "a*.wad" go to the glob.
        const QByteArrayView rest = QByteArrayView(folded).sliced(1);
        const bool suffix = folded.startsWith('*') && !rest.contains('*') && !rest.contains('?');
        patterns_.push_back({std::move(folded), suffix});
    }
    // A text such as " ; " leaves no pattern after trimming and so accepts every name, as an empty
    // text does.
    if (patterns_.empty()) everything_ = true;
}

bool NamePatterns::matches(QByteArrayView name) const {
    if (everything_) return true;
    for (const Pattern& p : patterns_) {
        const bool match = p.suffix ? endsWithFolded(name, QByteArrayView(p.folded).sliced(1))
                                    : globMatch(p.folded, name);
        if (match) return true;
    }
    return false;
}

bool endsWithFolded(QByteArrayView name, QByteArrayView suffix) {
    if (name.size() < suffix.size()) return false;
    const char* tail = name.data() + (name.size() - suffix.size());
    for (qsizetype i = 0; i < suffix.size(); ++i)
        if (foldAscii(static_cast<unsigned char>(tail[i])) != static_cast<unsigned char>(suffix[i]))
            return false;
    return true;
}

// The usual single-backtrack glob: on a mismatch go back to the last "*" and let it take one
// more character. Linear for the patterns the lists use ("*.wad").
bool globMatch(QByteArrayView pattern, QByteArrayView name) {
    qsizetype p = 0, n = 0;
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size()) {
            const char pc = pattern[p];
            if (pc == '*') {
                starP = p++;
                starN = n;
                continue;
            }
            if (pc == '?') {
                ++p;
                n += charLength(name, n);
                continue;
            }
            if (static_cast<unsigned char>(pc) == foldAscii(static_cast<unsigned char>(name[n]))) {
                ++p;
                ++n;
                continue;
            }
        }
        // With no star passed yet there is nothing to widen. For "a*b" and "axbb" the b first
        // matches at byte 2, but a byte is left over, so the star grows to "xb" and the b at byte
        // 3 ends the match.
        if (starP < 0) return false;
        p = starP + 1;
        // The star grows by a whole character, so a retry does not begin inside a UTF-8 sequence.
        starN += charLength(name, starN);
        n = starN;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}
