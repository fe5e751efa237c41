// UDMF: a TEXTMAP lump of blocks ("vertex { x = 0.0; y = 64.0; }") and global assignments.
#include <QHash>
#include <cmath>
#include <optional>

#include "maps/map_geometry.h"
#include "maps/map_needs.h"
#include "maps/script_lexer.h"

namespace {
enum class Token { End, Name, Number, String, Symbol, Bad };

// Reads the text token by token, counting lines for the messages.
class Lexer {
  public:
    explicit Lexer(QByteArrayView text) : text_(text) {}

    Token next() {
        // No form feeds and no ';' comments in UDMF.
        if (!skipBlanksAndComments(text_, pos_, line_, problem_, {})) return Token::Bad;
        // Taken after the blanks, so text() holds the token alone.
        start_ = pos_;
        if (pos_ >= text_.size()) return Token::End;
        const char c = text_[pos_];
        if (isNameStart(c)) {
            while (pos_ < text_.size() && isNamePart(text_[pos_])) ++pos_;
            return Token::Name;
        }
        // The run takes letters as well, so 0x1F and 1e5 stay whole. Something like 12abc is also
        // one Number token, which number() then refuses.
        if (isDigit(c) || c == '-' || c == '+' || c == '.') {
            while (pos_ < text_.size() && isNumberPart(text_[pos_])) ++pos_;
            return Token::Number;
        }
        if (c == '"') return string();
        ++pos_;
        return Token::Symbol;
    }

    // The last token's bytes, with the quotes of a string still on. It is a view into the input,
    // so one taken before next() still shows its own token afterwards.
    QByteArrayView text() const { return text_.sliced(start_, pos_ - start_); }
    int line() const { return line_; }
    const QString& problem() const { return problem_; }

  private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isNameStart(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    }
    static bool isNamePart(char c) { return isNameStart(c) || isDigit(c); }
    static bool isNumberPart(char c) { return isNamePart(c) || c == '.' || c == '+' || c == '-'; }

    // Starts on the opening quote. A quote behind a backslash does not end the string, and the
    // backslashes stay in the token's text, unlike in ScriptLexer.
    Token string() {
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') {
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

std::optional<double> number(QByteArrayView text) {
    bool ok = false;
    double value = 0;
    const QByteArray t = text.toByteArray();
    if (t.startsWith("0x") || t.startsWith("0X") || t.startsWith("-0x") || t.startsWith("+0x"))
        value = double(t.toLongLong(&ok, 16));
    else
        value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The fields of one block that the drawing and the needs look at.
struct Block {
    QByteArray kind;
    QHash<QByteArray, double> numbers;
    QHash<QByteArray, QByteArray> words;  // strings and true/false
};

// Turns the tokens into a MapRead. run() reads the top level and hands each entry to block() or
// global(), which both read their values through value(); take() stores a finished block. A fault
// anywhere lands in out_.error, which ends run()'s loop. A full read goes through finish(); with
// headOnly set, run() stops after the first entry.
class Parser {
  public:
    explicit Parser(QByteArrayView text, bool headOnly = false) : lex_(text), headOnly_(headOnly) {}

    void run() {
        // block() and global() return nothing, so a fault inside them is seen here, through the
        // error text.
        while (out_.error.isEmpty()) {
            const Token t = lex_.next();
            if (t == Token::End) break;
            if (t != Token::Name) {
                fail(t == Token::Bad ? lex_.problem() : QStringLiteral("a name was expected"));
                break;
            }
            // Lowered, as block kinds and keys are compared in lower case further on.
            const QByteArray name = lex_.text().toByteArray().toLower();
            const Token after = lex_.next();
            if (after == Token::Symbol && lex_.text() == "{")
                block(name);
            else if (after == Token::Symbol && lex_.text() == "=")
                global(name);
            else
                fail(QStringLiteral("\"{\" or \"=\" was expected after %1")
                         .arg(QString::fromLatin1(name)));
            // Stopping here means that whatever follows the first entry, such as a block cut off
            // in the middle, raises no fault.
            if (headOnly_) break;
        }
    }

    const MapRead& result() const { return out_; }

  private:
    // Keeps the first fault only. The line number is where the lexer stands now, so call it before
    // reading further tokens.
    void fail(const QString& why) {
        if (out_.error.isEmpty())
            out_.error = QStringLiteral("line %1: %2").arg(lex_.line()).arg(why);
    }

    // Reads "= value ;" behind a name; false on a fault.
    bool value(const QByteArray& key, Block* into) {
        const Token t = lex_.next();
        const QByteArrayView text = lex_.text();
        if (t == Token::Number) {
            const auto n = number(text);
            if (!n) {
                fail(QStringLiteral("%1 is not a number").arg(QString::fromLatin1(text)));
                return false;
            }
            // insert replaces, so of a field given twice the last number holds.
            into->numbers.insert(key, *n);
        } else if (t == Token::String) {
            // Takes off the two quotes, which a String token is sure to have; an empty string
            // gives a length of 0.
            into->words.insert(key, text.sliced(1, text.size() - 2).toByteArray());
        } else if (t == Token::Name) {
            // Lowered, so TRUE matches the "true" that take() looks for; quoted strings keep their
            // case.
            into->words.insert(key, text.toByteArray().toLower());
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

    // Each global is read in full, so a fault in it is reported, but nothing except the namespace
    // is kept.
    void global(const QByteArray& key) {
        Block b;
        if (!value(key, &b)) return;
        // The first namespace holds, as the engines read it.
        if (key == "namespace" && !sawNamespace_) {
            sawNamespace_ = true;
            // value() leaves a quoted string's case alone, so it is lowered here for the exact
            // comparison in udmfNeeds().
            out_.udmfNamespace = b.words.value(key).toLower();
            out_.needs |= kNeedsUdmf | udmfNeeds(out_.udmfNamespace);
        }
    }

    void block(const QByteArray& kind) {
        Block b{kind, {}, {}};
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
        // Reached only at the closing brace, so a block with a fault adds nothing to the map.
        take(b);
    }

    // Stores a block by its kind; kinds not tested here, such as sidedef, are dropped once their
    // syntax is read. Lines refer to vertices by their order in the text, so a vertex without x or
    // y is a fault: skipping it would shift the index of each later one.
    void take(const Block& b) {
        MapGeometry& g = out_.geometry;
        if (b.kind == "vertex") {
            if (!b.numbers.contains("x") || !b.numbers.contains("y"))
                return fail(QStringLiteral("vertex %1 has no x or y").arg(g.vertices.size()));
            g.vertices.push_back({b.numbers.value("x"), b.numbers.value("y")});
        } else if (b.kind == "linedef") {
            lines_.push_back(b.numbers);
            // lines_ keeps only the number table, so the twosided word is carried over into it as
            // 1 or 0.
            lines_.back().insert("twosided", b.words.value("twosided") == "true" ? 1 : 0);
        } else if (b.kind == "thing") {
            ++g.things;
            // The first thing of type 1 is the start and later ones are ignored. A thing without a
            // type counts as 0 and is never taken for it.
            if (!g.hasStart && b.numbers.value("type", 0) == 1) {
                g.hasStart = true;
                g.start = {b.numbers.value("x"), b.numbers.value("y")};
            }
        } else if (b.kind == "sector") {
            ++g.sectors;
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
            const auto& l = lines_[i];
            // -1 stands for a missing field and fails the range test below.
            const double v1 = l.value("v1", -1), v2 = l.value("v2", -1);
            // With 4 vertices, 0 to 3 pass, while 4, -1 and 1.5 are faults. This has to come
            // before the casts to uint32_t, which would cut 1.5 down to 1.
            for (double v : {v1, v2})
                if (v < 0 || v >= count || v != std::floor(v)) {
                    out_.error = QStringLiteral("line %1 uses vertex %2 of %3")
                                     .arg(i)
                                     .arg(v)
                                     .arg(g.vertices.size());
                    g = {};
                    return;
                }
            // Either sign is enough: a second side, whose index may be 0, or the twosided flag.
            const bool twoSided = l.value("sideback", -1) >= 0 || l.value("twosided") != 0;
            g.lines.push_back({uint32_t(v1), uint32_t(v2), twoSided});
        }
    }

    // The whole read, for one call only, as it moves the result out. The lines are joined after
    // run() because only then is the number of vertices final.
    MapRead finish() {
        run();
        joinLines();
        // run() may stop with vertices already stored; clearing them leaves a whole geometry or an
        // empty one. The needs and namespace found so far stay.
        if (!out_.error.isEmpty()) out_.geometry = {};
        return std::move(out_);
    }

  private:
    Lexer lex_;
    bool headOnly_;
    // Kept apart from udmfNamespace, since a namespace may have been given and still be empty.
    bool sawNamespace_ = false;
    MapRead out_;
    std::vector<QHash<QByteArray, double>> lines_;
};
}  // namespace

MapRead readUdmfMap(QByteArrayView textmap) {
    Parser p(textmap);
    MapRead r = p.finish();
    // Without a namespace entry udmfNeeds() was never called, so the needs it gives an unknown
    // namespace are set here.
    if (r.error.isEmpty() && r.udmfNamespace.isEmpty()) r.needs |= kNeedsUdmf | kNeedsZDoom;
    return r;
}

// The result is empty unless the first entry is a whole namespace assignment, its semicolon
// included, so textmapStart must reach that far.
QByteArray udmfNamespace(QByteArrayView textmapStart) {
    Parser p(textmapStart, true);
    p.run();
    return p.result().udmfNamespace;
}

// Compares exactly, so ns must be in lower case. Any name but "dsda", an empty one included, adds
// the ZDoom need.
unsigned udmfNeeds(QByteArrayView ns) {
    return ns == "dsda" ? kNeedsUdmf : kNeedsUdmf | kNeedsZDoom;
}
