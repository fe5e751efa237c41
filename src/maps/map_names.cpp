/*
 * Turns the text lumps that name maps into pairs of marker and name, or into string tables that
 * hustrNames and the MAPINFO lookups draw names from. Markers and string keys are put in upper
 * case so that the sources agree. The parsers built on ScriptLexer stop at a bad token and return
 * what they had read so far along with the error; emapinfoNames and dehackedStrings work by lines,
 * pass over what they don't know and report no error.
 */
#include "maps/map_names.h"

#include "maps/map_markers.h"
#include "maps/script_lexer.h"

namespace {
QByteArray upper(QByteArrayView text) { return text.toByteArray().toUpper(); }

// Hexen names its maps by number.
QByteArray markerOf(const ScriptToken& t) {
    // Only an unquoted number is turned into a marker: 1 gives MAP01, while 100 is out of range
    // and stays as it is.
    if (t.kind == ScriptToken::Word) {
        bool number = false;
        const int n = t.text.toByteArray().toInt(&number);
        if (number && n >= 0 && n < 100)
            return QByteArray("MAP") + QByteArray::number(n).rightJustified(2, '0');
    }
    return upper(t.text);
}

bool isSymbol(const ScriptToken& t, char c) {
    return t.kind == ScriptToken::Symbol && t.text.size() == 1 && t.text[0] == c;
}

bool isWord(const ScriptToken& t, const char* word) {
    // The lengths are compared first, or a token such as "ma" would match "map": qstrnicmp looks
    // at no more than the token's own characters.
    return t.kind == ScriptToken::Word && t.text.size() == qsizetype(qstrlen(word)) &&
           qstrnicmp(t.text.data(), word, qsizetype(t.text.size())) == 0;
}

QString lexFault(const ScriptLexer& lex) {
    return QStringLiteral("line %1: %2").arg(lex.line()).arg(lex.problem());
}
}  // namespace

// Only a "map" outside braces and a "levelname" directly inside one pair count, so deeper blocks
// are passed over.
NamesRead umapinfoNames(QByteArrayView text) {
    NamesRead out;
    ScriptLexer lex(text, ScriptLexer::SlashComments);
    QByteArray marker;
    int depth = 0;
    for (ScriptToken t = lex.next(); t.kind != ScriptToken::End; t = lex.next()) {
        if (t.kind == ScriptToken::Bad) {
            out.error = lexFault(lex);
            return out;
        }
        if (depth == 0 && isWord(t, "map")) {
            const ScriptToken m = lex.next();
            if (m.kind != ScriptToken::Word && m.kind != ScriptToken::String) {
                out.error = QStringLiteral("line %1: a map name was expected").arg(lex.line());
                return out;
            }
            marker = upper(m.text);
        } else if (isSymbol(t, '{')) {
            ++depth;
        } else if (isSymbol(t, '}')) {
            // Kept from going negative: after a stray closing brace a depth of -1 would hide the
            // next "map", which is looked for at 0.
            depth = std::max(0, depth - 1);
        } else if (depth == 1 && isWord(t, "levelname")) {
            const ScriptToken eq = lex.next();
            const ScriptToken value = lex.next();
            if (!isSymbol(eq, '=') || value.kind != ScriptToken::String) {
                out.error =
                    value.kind == ScriptToken::Bad
                        ? lexFault(lex)
                        : QStringLiteral("line %1: levelname needs a quoted name").arg(lex.line());
                return out;
            }
            if (!marker.isEmpty()) out.names.push_back({marker, value.text.toByteArray()});
        }
    }
    if (depth != 0) out.error = QStringLiteral("a map's block is not closed");
    return out;
}

// Reads map MAP01 "Entryway" as well as map MAP01 lookup "HUSTR_1". Braces are not followed, so
// the word map counts wherever it stands. An unquoted name other than lookup is consumed and gives
// nothing.
NamesRead mapinfoNames(QByteArrayView text, const NamedStrings& strings) {
    NamesRead out;
    ScriptLexer lex(text, ScriptLexer::SlashAndSemicolonComments);
    for (ScriptToken t = lex.next(); t.kind != ScriptToken::End; t = lex.next()) {
        if (t.kind == ScriptToken::Bad) {
            out.error = lexFault(lex);
            return out;
        }
        if (!isWord(t, "map")) continue;
        const ScriptToken m = lex.next();
        ScriptToken name = lex.next();
        if (m.kind == ScriptToken::Bad || name.kind == ScriptToken::Bad) {
            out.error = lexFault(lex);
            return out;
        }
        const QByteArray marker = markerOf(m);
        if (isWord(name, "lookup")) {
            const ScriptToken key = lex.next();
            if (key.kind == ScriptToken::Bad) {
                out.error = lexFault(lex);
                return out;
            }
            // The string tables store their keys in upper case. An unknown key adds no name, which
            // leaves the map to its other sources.
            const auto found = strings.constFind(upper(key.text));
            if (found != strings.constEnd()) out.names.push_back({marker, *found});
        } else if (name.kind == ScriptToken::String) {
            out.names.push_back({marker, name.text.toByteArray()});
        }
    }
    return out;
}

NamesRead emapinfoNames(QByteArrayView text) {
    NamesRead out;
    QByteArray marker;
    for (QByteArrayView line : text.toByteArray().split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            // For [MAP01] close is 6, which leaves the five characters between. Without a closing
            // bracket the marker is empty and the section's lines are skipped.
            marker = close > 0 ? upper(line.sliced(1, close - 1).trimmed()) : QByteArray();
            // Only a lump's name is a map's section ("[level info]" is none).
            if (marker.size() > 8 || marker.contains(' ')) marker.clear();
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (marker.isEmpty() || eq < 0) continue;
        if (line.first(eq).trimmed().compare("levelname", Qt::CaseInsensitive) != 0) continue;
        QByteArrayView value = line.sliced(eq + 1).trimmed();
        // Two characters at least, so that a single quote mark is not taken for both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.sliced(1, value.size() - 2);
        out.names.push_back({marker, value.toByteArray()});
    }
    return out;
}

StringsRead dehackedStrings(QByteArrayView text) {
    StringsRead out;
    bool inStrings = false;
    QByteArray key, value;
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) {
            inStrings = line.toUpper().startsWith("[STRINGS]");
            continue;
        }
        if (!inStrings || line.isEmpty() || line.startsWith('#')) continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) {
            inStrings = false;  // a DEHACKED block ("Thing 1", "Text 4 4") ends the section
            continue;
        }
        key = line.first(eq).trimmed().toUpper();
        value = line.sliced(eq + 1).trimmed();
        // A backslash at the end goes on in the next line.
        while (value.endsWith('\\') && i + 1 < lines.size()) {
            // Taking the line with ++i keeps the outer loop from reading it again as an entry. A
            // value Entry with a backslash after it, followed by an indented line way, gives
            // Entryway, as trimmed() drops the indent.
            value.chop(1);
            value += lines[++i].trimmed();
        }
        out.strings.insert(key, value);
    }
    return out;
}

StringsRead languageStrings(QByteArrayView text) {
    StringsRead out;
    ScriptLexer lex(text, ScriptLexer::SlashComments);
    ScriptToken t = lex.next();
    while (t.kind != ScriptToken::End) {
        if (t.kind == ScriptToken::Bad) {
            out.error = lexFault(lex);
            return out;
        }
        if (isSymbol(t, '[')) {  // a section header: its languages
            while (t.kind != ScriptToken::End && t.kind != ScriptToken::Bad && !isSymbol(t, ']'))
                t = lex.next();
            t = lex.next();
            continue;
        }
        if (t.kind != ScriptToken::Word) {
            t = lex.next();
            continue;
        }
        const QByteArray key = upper(t.text);
        t = lex.next();
        // t is not advanced here: the loop looks at it again, since it may be a bad token, a
        // section header or the next key.
        if (!isSymbol(t, '=')) continue;
        QByteArray value;
        // Strings in a row are joined: KEY = "a" "b"; gives ab. The token that ends the run stays
        // in t for the loop to examine.
        for (t = lex.next(); t.kind == ScriptToken::String; t = lex.next()) value += t.text;
        // The first language's text wins: it is the default one.
        if (!out.strings.contains(key)) out.strings.insert(key, value);
    }
    return out;
}

std::vector<MapName> hustrNames(const NamedStrings& strings) {
    std::vector<MapName> out;
    for (auto it = strings.constBegin(); it != strings.constEnd(); ++it) {
        const QByteArray& key = it.key();
        if (!key.startsWith("HUSTR_")) continue;
        const QByteArray rest = key.sliced(6);
        bool number = false;
        const int n = rest.toInt(&number);
        // HUSTR_7 gives MAP07 and HUSTR_E1M1 gives E1M1, the size test keeping the second branch
        // to ExMy markers. HUSTR_0 and HUSTR_100 give nothing.
        if (number && n > 0 && n < 100)
            out.push_back({QByteArray("MAP") + QByteArray::number(n).rightJustified(2, '0'), *it});
        else if (MarkerNumbers m; rest.size() == 4 && markerNumbers(rest, &m))
            out.push_back({rest, *it});
    }
    return out;
}
