#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The tokens of the map-information lumps: words (names and numbers), quoted strings (their
// text without the quotes, escapes taken), and single symbols. The text is a view of the
// lexer's input, or of the token's own copy for a string with escapes; it lives as long as
// both.
struct ScriptToken {
    enum Kind { End, Word, String, Symbol, Bad } kind = End;
    QByteArrayView text;
    QByteArray unescaped;
};

// What lies between the tokens of a map text: every text has spaces, tabs, line ends, NULs, //
// comments and /* */ comments; the map-information lumps also form feeds, Hexen's MAPINFO also
// ';' comments.
struct BlankRules {
    bool formFeed = false;
    bool semicolonComments = false;
};

// Moves pos past the blanks and comments it stands on, counting the line ends in line. False,
// with the problem set, at a /* comment that is not closed.
bool skipBlanksAndComments(QByteArrayView text, qsizetype& pos, int& line, QString& problem,
                           BlankRules rules);

class ScriptLexer {
  public:
    // UMAPINFO and ZDoom's lumps use // and /* */ comments; Hexen's MAPINFO also ';'.
    enum Comments { SlashComments, SlashAndSemicolonComments };

    ScriptLexer(QByteArrayView text, Comments comments) : text_(text), comments_(comments) {}

    ScriptToken next();
    int line() const { return line_; }
    const QString& problem() const { return problem_; }

  private:
    ScriptToken string();

    QByteArrayView text_;
    Comments comments_;
    qsizetype pos_ = 0;
    int line_ = 1;
    QString problem_;
};
