#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The line scanner the profile reader and writer share. It walks the content once, front to
// back, and tells each line's kind and where its name and value lie, as offsets into the
// content: no copies, so a read costs little more than loading the file.
namespace profile {

enum class LineKind {
    Other,    // blank, or text without an equals sign: not a key
    Comment,  // first non-blank character is a semicolon
    Section,  // first non-blank character is an opening bracket
    Key,      // anything else holding an equals sign
};

struct Line {
    qsizetype begin = 0;  // first byte of the line
    qsizetype end = 0;    // one past the last byte before the line break
    qsizetype next = 0;   // first byte of the following line
    LineKind kind = LineKind::Other;
    qsizetype nameBegin = 0;  // section or key name, blanks and tabs trimmed
    qsizetype nameEnd = 0;
    qsizetype valueBegin = 0;  // key value, trimmed, quotes still on
    qsizetype valueEnd = 0;

    bool hasBreak() const { return next > end; }
};

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Names match without regard to case; ASCII letters only, as names here are plain words.
bool sameName(QByteArrayView a, QByteArrayView b);

// The text with blanks and tabs cut from both ends.
QByteArrayView trimmed(QByteArrayView text);

class LineScanner {
  public:
    // Starts after a UTF-8 byte-order mark: editors put one there, and nothing should take it
    // for part of the first line.
    explicit LineScanner(const QByteArray& content);

    // Fills line with the next line; false at the end of the content.
    bool next(Line& line);
    // Skips to the next section header and fills line with it; false when none is left.
    bool nextSection(Line& line);

    QByteArrayView name(const Line& line) const;
    QByteArrayView value(const Line& line) const;

    // Where the first line starts (after the byte-order mark, if any).
    qsizetype start() const { return start_; }

  private:
    qsizetype find(char c, qsizetype from, qsizetype end) const;
    qsizetype nextBreak(char c, qsizetype& cached) const;

    const char* data_;
    qsizetype size_;
    qsizetype start_;
    qsizetype pos_;
    qsizetype nextCr_ = -1;  // where the next CR, LF is, once searched
    qsizetype nextLf_ = -1;
};

// The line break of the content's first line; CR LF when it has none.
QByteArray firstLineBreak(const QByteArray& content);

}  // namespace profile
