// UDMF: a TEXTMAP lump of blocks ("vertex { x = 0.0; y = 64.0; }") and global assignments.
#include <charconv>
#include <cmath>
#include <optional>

#include "maps/map_geometry.h"
#include "maps/map_needs.h"
#include "maps/script_lexer.h"

namespace {
// Bad means the lexer has set problem(); End is the plain end of the text.
enum class Token { End, Name, Number, String, Symbol, Bad };

// Reads the text token by token, counting lines for the messages.
class Lexer {
  public:
    explicit Lexer(QByteArrayView text) : text_(text) {}

    Token next() {
        // No form feeds and no ';' comments in UDMF.
        if (!skipBlanksAndComments(text_, pos_, line_, problem_, {})) return Token::Bad;
        // Set behind the blanks, so text() covers the token alone. The following call moves it, so
        // text() must be taken before reading on.
        start_ = pos_;
        if (pos_ >= text_.size()) return Token::End;
        const char c = text_[pos_];
        if (isNameStart(c)) {
            while (pos_ < text_.size() && isNamePart(text_[pos_])) ++pos_;
            return Token::Name;
        }
        if (isDigit(c) || c == '-' || c == '+' || c == '.') {
            while (pos_ < text_.size() && isNumberPart(text_[pos_])) ++pos_;
            return Token::Number;
        }
        if (c == '"') return string();
        ++pos_;
        return Token::Symbol;
    }

    QByteArrayView text() const { return text_.sliced(start_, pos_ - start_); }
    int line() const { return line_; }
    const QString& problem() const { return problem_; }

  private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isNameStart(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    }
    static bool isNamePart(char c) { return isNameStart(c) || isDigit(c); }
    // Letters and signs belong to a number token, so 0x1F and 1e-5 stay whole; 12abc is one token
    // as well, and number() refuses it.
    static bool isNumberPart(char c) { return isNamePart(c) || c == '.' || c == '+' || c == '-'; }

    // The token keeps its quotes and backslashes; value() cuts the quotes off. Line ends inside
    // are counted so that later messages name the right line.
    Token string() {
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            // Steps onto the escaped character, which the last ++pos_ then passes, so an escaped
            // quote does not end the string.
            if (text_[pos_] == '\\') ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        if (pos_ >= text_.size()) {
            problem_ = QStringLiteral("a string is not closed");
            return Token::Bad;
        }
        ++pos_;
        return Token::String;
    }

    QByteArrayView text_;
    qsizetype pos_ = 0;
    qsizetype start_ = 0;
    int line_ = 1;
    QString problem_;
};

// A number of the text: decimal (with a fraction or an exponent) or hexadecimal; nothing for
// anything else, or for a number too large for a double.
std::optional<double> number(QByteArrayView text) {
    const char* first = text.data();
    const char* last = first + text.size();
    const bool minus = first != last && *first == '-';
    // from_chars takes no leading plus, and a sign would hide the 0x prefix, so the sign is taken
    // off here and a minus put back at the end: -0x10 gives -16.
    if (first != last && (*first == '+' || *first == '-')) ++first;
    double value = 0;
    std::from_chars_result r{};
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        unsigned long long whole = 0;
        r = std::from_chars(first + 2, last, whole, 16);
        value = double(whole);
    } else {
        // Refuses a second sign; without this, --5 would be read as -5 and come out as 5.
        if (first != last && (*first == '-' || *first == '+')) return std::nullopt;
        r = std::from_chars(first, last, value);
    }
    // The pointer test refuses leftovers, as in 12abc or 1-2. The isfinite test catches -inf,
    // which lexes as a number and which from_chars accepts.
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(value)) return std::nullopt;
    return minus ? -value : value;
}

// The fields of one block that the drawing and the needs look at; the rest are checked
// and dropped, so a block costs the same whatever it holds.
struct Block {
    enum Kind { Other, Vertex, Linedef, Thing, Sector } kind = Other;
    // Optional, so a missing field differs from one given as 0: take() refuses a vertex without x
    // but puts a thing without x at 0.
    std::optional<double> x, y, v1, v2, sideback, type;
    bool twoSided = false;

    static Kind kindOf(QByteArrayView name) {
        if (name == "vertex") return Vertex;
        if (name == "linedef") return Linedef;
        if (name == "thing") return Thing;
        if (name == "sector") return Sector;
        return Other;
    }
    // The key must be in lower case already. Null means the number is checked but not kept; a
    // repeated field overwrites the earlier one.
    std::optional<double>* numberField(QByteArrayView key) {
        if (key == "x") return &x;
        if (key == "y") return &y;
        if (key == "v1") return &v1;
        if (key == "v2") return &v2;
        if (key == "sideback") return &sideback;
        if (key == "type") return &type;
        return nullptr;
    }
};

// A linedef as read, its vertices checked once all of them are known.
struct PendingLine {
    // -1 stands for a vertex the linedef did not give, which joinLines() refuses. They stay
    // doubles so that range and fraction can be tested before the cast.
    double v1 = -1, v2 = -1;
    bool twoSided = false;
};

// run() reads statement after statement, passing blocks to take() and assignments to global(),
// until the first error, which stays in out_. A parser serves one text: finish() for a whole map,
// or run() and result() when the head is enough.
class Parser {
  public:
    explicit Parser(QByteArrayView text, bool headOnly = false) : lex_(text), headOnly_(headOnly) {}

    void run() {
        while (out_.error.isEmpty()) {
            const Token t = lex_.next();
            if (t == Token::End) break;
            if (t != Token::Name) {
                fail(t == Token::Bad ? lex_.problem() : QStringLiteral("a name was expected"));
                break;
            }
            // A lowercased copy, since keywords match in either case and the lexer moves on before
            // the name is used.
            const QByteArray name = lex_.text().toByteArray().toLower();
            const Token after = lex_.next();
            if (after == Token::Symbol && lex_.text() == "{")
                block(name);
            else if (after == Token::Symbol && lex_.text() == "=")
                global(name);
            else
                fail(QStringLiteral("\"{\" or \"=\" was expected after %1")
                         .arg(QString::fromLatin1(name)));
            if (headOnly_) break;
        }
    }

    const MapRead& result() const { return out_; }

  private:
    // The first fault wins. The line is the one the lexer has reached, so an unclosed block is
    // reported at the end of the text.
    void fail(const QString& why) {
        if (out_.error.isEmpty())
            out_.error = QStringLiteral("line %1: %2").arg(lex_.line()).arg(why);
    }

    // Reads "= value ;" behind a name, keeping it in the block when it is a field the block
    // keeps; false on a fault.
    bool value(QByteArrayView key, Block* into, QByteArray* word = nullptr) {
        const Token t = lex_.next();
        const QByteArrayView text = lex_.text();
        if (t == Token::Number) {
            const auto n = number(text);
            if (!n) {
                fail(QStringLiteral("%1 is not a number").arg(QString::fromLatin1(text)));
                return false;
            }
            if (std::optional<double>* field = into->numberField(key)) *field = n;
        } else if (t == Token::String || t == Token::Name) {
            const QByteArrayView inside =
                t == Token::String ? text.sliced(1, text.size() - 2) : text;
            // A bare word is lowercased and a quoted one keeps its case. Likewise twosided takes a
            // bare TRUE, but in quotes only "true".
            if (word)
                *word = t == Token::String ? inside.toByteArray() : inside.toByteArray().toLower();
            if (key == "twosided")
                into->twoSided = t == Token::String
                                     ? inside == "true"
                                     : inside.compare("true", Qt::CaseInsensitive) == 0;
        } else {
            fail(t == Token::Bad ? lex_.problem() : QStringLiteral("a value was expected"));
            return false;
        }
        if (lex_.next() != Token::Symbol || lex_.text() != ";") {
            fail(QStringLiteral("\";\" was expected"));
            return false;
        }
        return true;
    }

    void global(const QByteArray& key) {
        Block b;
        QByteArray word;
        if (!value(key, &b, &word)) return;
        // The first namespace holds, as the engines read it.
        if (key == "namespace" && !sawNamespace_) {
            // A flag rather than a test for an empty namespace, so an empty one given first still
            // counts and a later one can not replace it.
            sawNamespace_ = true;
            out_.udmfNamespace = word.toLower();
            // "dsda" gives 16, "zdoom" gives 16 | 32 = 48.
            out_.needs |= kNeedsUdmf | udmfNeeds(out_.udmfNamespace);
        }
    }

    void block(const QByteArray& kind) {
        Block b;
        b.kind = Block::kindOf(kind);
        for (;;) {
            const Token t = lex_.next();
            if (t == Token::Symbol && lex_.text() == "}") break;
            if (t != Token::Name) {
                fail(t == Token::Bad   ? lex_.problem()
                     : t == Token::End ? QStringLiteral("a block is not closed")
                                       : QStringLiteral("a field name was expected"));
                return;
            }
            const QByteArray key = lex_.text().toByteArray().toLower();
            if (lex_.next() != Token::Symbol || lex_.text() != "=") {
                fail(QStringLiteral("\"=\" was expected after %1").arg(QString::fromLatin1(key)));
                return;
            }
            if (!value(key, &b)) return;
        }
        // Reached only behind the closing brace, so a broken block adds nothing to the map.
        take(b);
    }

    // A point of the map, or the reason it is none.
    bool inside(const char* what, qsizetype index, double x, double y) {
        const QString why = outsideMapArea(what, index, x, y);
        if (why.isEmpty()) return true;
        fail(why);
        return false;
    }

    void take(const Block& b) {
        MapGeometry& g = out_.geometry;
        switch (b.kind) {
            case Block::Vertex:
                // A bad vertex ends the read instead of being skipped: linedefs name vertices by
                // position, so leaving one out would shift those behind it.
                if (!b.x || !b.y)
                    return fail(QStringLiteral("vertex %1 has no x or y").arg(g.vertices.size()));
                if (!inside("vertex", qsizetype(g.vertices.size()), *b.x, *b.y)) return;
                g.vertices.push_back({*b.x, *b.y});
                break;
            case Block::Linedef:
                lines_.push_back({b.v1.value_or(-1), b.v2.value_or(-1),
                                  b.sideback.value_or(-1) >= 0 || b.twoSided});
                break;
            case Block::Thing:
                if (!inside("thing", g.things, b.x.value_or(0), b.y.value_or(0))) return;
                ++g.things;
                // The first thing of type 1 sets the start; later ones are counted but do not move
                // it.
                if (!g.hasStart && b.type.value_or(0) == 1) {
                    g.hasStart = true;
                    g.start = {b.x.value_or(0), b.y.value_or(0)};
                }
                break;
            case Block::Sector:
                ++g.sectors;
                break;
            case Block::Other:
                break;
        }
    }

  public:
    // Lines may come before the vertices they use, so they are checked at the end.
    void joinLines() {
        if (!out_.error.isEmpty()) return;
        MapGeometry& g = out_.geometry;
        const double count = double(g.vertices.size());
        g.lines.reserve(lines_.size());
        for (size_t i = 0; i < lines_.size(); ++i) {
            const PendingLine& l = lines_[i];
            const double v1 = l.v1, v2 = l.v2;
            // With 4 vertices, 0 to 3 pass while 4, -1 and 2.5 are refused. The casts below rely
            // on this, as converting a negative or too large double to uint32_t is undefined.
            for (double v : {v1, v2})
                if (v < 0 || v >= count || v != std::floor(v)) {
                    // Set directly because fail() would put the lexer's text line in front; the
                    // first number here is the linedef's index, from 0.
                    out_.error = QStringLiteral("line %1 uses vertex %2 of %3")
                                     .arg(i)
                                     .arg(v)
                                     .arg(g.vertices.size());
                    g = {};
                    return;
                }
            g.lines.push_back({uint32_t(v1), uint32_t(v2), l.twoSided});
        }
    }

    // On a fault the geometry is emptied, but the namespace and needs found before it stay. The
    // result is moved out, so this can be called only once.
    MapRead finish() {
        run();
        joinLines();
        if (!out_.error.isEmpty()) out_.geometry = {};
        return std::move(out_);
    }

  private:
    Lexer lex_;
    bool headOnly_;
    bool sawNamespace_ = false;
    MapRead out_;
    std::vector<PendingLine> lines_;
};
}  // namespace

MapRead readUdmfMap(QByteArrayView textmap) {
    Parser p(textmap);
    MapRead r = p.finish();
    // Without a namespace line global() has set no needs, so they are added here.
    if (r.error.isEmpty() && r.udmfNamespace.isEmpty()) r.needs |= kNeedsUdmf | kNeedsZDoom;
    return r;
}

// Reads just the first statement, so the text may be cut off behind it. The result is empty when
// that statement is faulty or is not a namespace.
QByteArray udmfNamespace(QByteArrayView textmapStart) {
    Parser p(textmapStart, true);
    p.run();
    return p.result().udmfNamespace;
}

unsigned udmfNeeds(QByteArrayView ns) {
    return udmfNeedsZDoom(ns) ? kNeedsUdmf | kNeedsZDoom : kNeedsUdmf;
}
