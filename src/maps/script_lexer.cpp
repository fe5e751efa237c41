#include "maps/script_lexer.h"

namespace {
bool isWordPart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == '+' || c == '$' || c == '\\' || c == '#' ||
           uchar(c) >= 0x80;
}
}  // namespace

bool ScriptLexer::skipBlanks() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        const bool slash = c == '/' && pos_ + 1 < text_.size();
        if (c == '\n') ++line_;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0' || c == '\f') {
            ++pos_;
        } else if ((slash && text_[pos_ + 1] == '/') ||
                   (c == ';' && comments_ == SlashAndSemicolonComments)) {
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        } else if (slash && text_[pos_ + 1] == '*') {
            const qsizetype end = text_.indexOf("*/", pos_ + 2);
            if (end < 0) {
                problem_ = QStringLiteral("a comment is not closed");
                return false;
            }
            line_ += int(text_.sliced(pos_, end - pos_).count('\n'));
            pos_ = end + 2;
        } else {
            return true;
        }
    }
    return true;
}

ScriptToken ScriptLexer::string() {
    ScriptToken t{ScriptToken::String, {}};
    for (++pos_; pos_ < text_.size(); ++pos_) {
        const char c = text_[pos_];
        if (c == '"') {
            ++pos_;
            return t;
        }
        if (c == '\n') ++line_;
        if (c == '\\' && pos_ + 1 < text_.size()) {
            const char e = text_[++pos_];
            t.text.append(e == 'n' ? '\n' : e);
        } else {
            t.text.append(c);
        }
    }
    problem_ = QStringLiteral("a string is not closed");
    return {ScriptToken::Bad, {}};
}

ScriptToken ScriptLexer::next() {
    if (!skipBlanks()) return {ScriptToken::Bad, {}};
    if (pos_ >= text_.size()) return {ScriptToken::End, {}};
    const char c = text_[pos_];
    if (c == '"') return string();
    if (isWordPart(c)) {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && isWordPart(text_[pos_])) ++pos_;
        return {ScriptToken::Word, text_.sliced(start, pos_ - start).toByteArray()};
    }
    ++pos_;
    return {ScriptToken::Symbol, QByteArray(1, c)};
}
