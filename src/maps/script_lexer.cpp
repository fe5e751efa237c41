/*
 * Splits map text into words, quoted strings and one-character symbols. ScriptLexer::next skips
 * blanks and comments, picks the token's kind by its first character and leaves the position just
 * behind it. A Bad token comes with its reason in problem(). The skipping is a free function
 * working on the caller's position and line count, so another lexer can share it.
 */
#include "maps/script_lexer.h"

namespace {
// Signs, dots and backslashes count too, so -1.5 is one word; bytes from 0x80 up keep non-ASCII
// names whole.
bool isWordPart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == '+' || c == '$' || c == '\\' || c == '#' ||
           uchar(c) >= 0x80;
}
}  // namespace

bool skipBlanksAndComments(QByteArrayView text, qsizetype& pos, int& line, QString& problem,
                           BlankRules rules) {
    while (pos < text.size()) {
        const char c = text[pos];
        // A slash that is the last byte opens no comment and is left for the caller.
        const bool slash = c == '/' && pos + 1 < text.size();
        if (c == '\n') ++line;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0' ||
            (c == '\f' && rules.formFeed)) {
            ++pos;
        } else if ((slash && text[pos + 1] == '/') || (c == ';' && rules.semicolonComments)) {
            while (pos < text.size() && text[pos] != '\n') ++pos;
        } else if (slash && text[pos + 1] == '*') {
            const qsizetype end = text.indexOf("*/", pos + 2);
            if (end < 0) {
                problem = QStringLiteral("a comment is not closed");
                return false;
            }
            // pos still stands on the opening slash, so this counts the line ends that the jump to
            // end + 2 passes over.
            line += int(text.sliced(pos, end - pos).count('\n'));
            pos = end + 2;
        } else {
            return true;
        }
    }
    return true;
}

ScriptToken ScriptLexer::string() {
    const qsizetype start = ++pos_;
    bool escapes = false;
    for (; pos_ < text_.size() && text_[pos_] != '"'; ++pos_) {
        if (text_[pos_] == '\n') ++line_;
        // Steps over the escaped character, so an escaped quote does not end the string.
        if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
            escapes = true;
            ++pos_;
        }
    }
    if (pos_ >= text_.size()) {
        problem_ = QStringLiteral("a string is not closed");
        return {ScriptToken::Bad, {}, {}};
    }
    const QByteArrayView inside = text_.sliced(start, pos_++ - start);
    if (!escapes) return {ScriptToken::String, inside, {}};
    ScriptToken t{ScriptToken::String, {}, {}};
    for (qsizetype i = 0; i < inside.size(); ++i) {
        char c = inside[i];
        if (c == '\\' && i + 1 < inside.size()) {
            c = inside[++i];
            // Only n has a meaning of its own; before any other character the backslash is just
            // dropped.
            if (c == 'n') c = '\n';
        }
        t.unescaped.append(c);
    }
    // Set after the last append, which could move the bytes this view points at.
    t.text = t.unescaped;
    return t;
}

ScriptToken ScriptLexer::next() {
    const BlankRules rules{.formFeed = true,
                           .semicolonComments = comments_ == SlashAndSemicolonComments};
    if (!skipBlanksAndComments(text_, pos_, line_, problem_, rules))
        return {ScriptToken::Bad, {}, {}};
    if (pos_ >= text_.size()) return {ScriptToken::End, {}, {}};
    const char c = text_[pos_];
    if (c == '"') return string();
    if (isWordPart(c)) {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && isWordPart(text_[pos_])) ++pos_;
        return {ScriptToken::Word, text_.sliced(start, pos_ - start), {}};
    }
    return {ScriptToken::Symbol, text_.sliced(pos_++, 1), {}};
}
