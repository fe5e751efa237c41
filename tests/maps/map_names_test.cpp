// Map names from the lumps that give them, and how a name becomes a list line.
#include "maps/map_names.h"

#include <gtest/gtest.h>

#include "maps/name_text.h"

namespace {

using Names = std::vector<std::pair<std::string, std::string>>;

// Standard strings let a failed comparison print readable text. The order is kept, so the tests
// also check the order of the names.
Names plain(const std::vector<MapName>& names) {
    Names out;
    for (const MapName& n : names) out.push_back({n.marker.toStdString(), n.name.toStdString()});
    return out;
}

// Keywords and markers may be in either case, and markers come out in capitals: e1m2 gives E1M2.
// Only levelname gives a name; label, next and episode are passed over, even where a value is a
// list with commas.
TEST(MapNamesTest, ReadsUmapinfo) {
    const NamesRead r = umapinfoNames(R"(// names
MAP MAP01
{
    levelname = "The \"First\" Room"
    label = "ONE"
    next = "MAP02"
    bossaction = clear
}
map e1m2 { levelname = "Second" /* with a comment */ episode = "M_EPI1", "Where", "W" }
)");
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(plain(r.names), (Names{{"MAP01", "The \"First\" Room"}, {"E1M2", "Second"}}));

    // A block still open at the end of the text is reported without a line number; the other
    // errors name the line.
    const struct {
        const char* text;
        const char* error;
    } broken[] = {
        {"MAP MAP01 { levelname = \"cut", "line 1: a string is not closed"},
        {"MAP MAP01 { levelname = 7 }", "line 1: levelname needs a quoted name"},
        {"MAP MAP01 { levelname = \"A\"", "a map's block is not closed"},
        {"MAP { }", "line 1: a map name was expected"},
    };
    for (const auto& c : broken) EXPECT_EQ(umapinfoNames(c.text).error.toStdString(), c.error);
}

// Hexen's form numbers its maps, so map 1 becomes MAP01. Lines below a header, such as next 2,
// must not be taken for maps.
TEST(MapNamesTest, ReadsBothMapinfoForms) {
    // The lookup returns the string as it stands, with its "level 3:" prefix; removing that is
    // left to mapLineText.
    const NamedStrings strings = {{"HUSTR_3", "level 3: the looked-up one"}};
    const NamesRead r = mapinfoNames(R"(; Hexen's own form
map 1 "WINNOWING HALL"
warptrans 1
next 2
sky1 SKY2 0
// ZDoom's forms
map MAP02 "Entryway" { next = "MAP03" }
map MAP03 lookup "HUSTR_3"
map MAP04 lookup HUSTR_NONE
map SLIME01 "Green"
)",
                                     strings);
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    // MAP04 is missing on purpose: a lookup that finds no string gives no entry, not an empty
    // name, and is no error.
    EXPECT_EQ(plain(r.names), (Names{{"MAP01", "WINNOWING HALL"},
                                     {"MAP02", "Entryway"},
                                     {"MAP03", "level 3: the looked-up one"},
                                     {"SLIME01", "Green"}}));
    EXPECT_EQ(mapinfoNames("map MAP01 \"open", {}).error, "line 1: a string is not closed");
}

// The section header decides whether a levelname counts: "level info" is no map marker, so the
// name below it is dropped. Quotes around a value are optional.
TEST(MapNamesTest, ReadsEmapinfoAndDehackedStrings) {
    EXPECT_EQ(plain(emapinfoNames("[MAP01]\nlevelname = Dead Simple\nmusic = D_RUNNIN\n"
                                  "[level info]\nlevelname = nothing\n[E1M1]\nlevelname = \"Q\"\n")
                        .names),
              (Names{{"MAP01", "Dead Simple"}, {"E1M1", "Q"}}));

    // Only lines under [STRINGS] count, so "Hit points" is no string. Keys come out in capitals,
    // and a backslash at the end of a line joins the next one without its indent.
    const StringsRead s = dehackedStrings(
        "Patch File for DeHackEd v3.0\n\nThing 1 (Player)\nHit points = 200\n\n"
        "[STRINGS]\n# a comment\nHUSTR_1 = level 1: one\r\nhustr_e1m2 = E1M2: Two \\\n  halves\n"
        "[PARS]\npar 1 30\n");
    EXPECT_EQ(s.strings.value("HUSTR_1"), "level 1: one");
    EXPECT_EQ(s.strings.value("HUSTR_E1M2"), "E1M2: Two halves");
    EXPECT_FALSE(s.strings.contains("HIT POINTS"));
    // The number is padded to two digits to match the marker in the WAD.
    EXPECT_EQ(plain(hustrNames({{"HUSTR_7", "x"}})), (Names{{"MAP07", "x"}}));
    // CHATMACRO1 shares the prefix but names no map. Byte 0xB2 is a superscript two in Latin-1 and
    // must not pass for a digit.
    EXPECT_EQ(
        plain(hustrNames({{"HUSTR_E2M3", "y"}, {"HUSTR_CHATMACRO1", "z"}, {"HUSTR_E1M\xb2", "w"}})),
        (Names{{"E2M3", "y"}}));

    // Quoted pieces up to the semicolon are joined. The French section comes later and must not
    // replace the default text.
    const StringsRead lang = languageStrings(
        "[enu default]\nHUSTR_1 = \"level 1: \"\n  \"joined\";\n[fr]\nHUSTR_1 = \"niveau\";\n");
    EXPECT_EQ(lang.strings.value("HUSTR_1"), "level 1: joined");
}

// A prefix shaped like a map label is dropped even when it differs from the marker, as C1M1 does
// from E1M1. "Hell:" has no such shape and stays. An empty name leaves the marker without a colon.
TEST(NameTextTest, ShowsTheNameBehindTheMarker) {
    const struct {
        const char* marker;
        QString name;
        const char* line;
    } cases[] = {
        {"MAP07", "MAP07: Outer Storage Warehouse", "MAP07: Outer Storage Warehouse"},
        {"MAP01", "level 1: entryway", "MAP01: entryway"},
        {"E1M1", "C1M1: Outer Prison", "E1M1: Outer Prison"},
        {"E1M1", "Hell: the Beginning", "E1M1: Hell: the Beginning"},
        {"SLIME01", "", "SLIME01"},
        {"MAP02", "  Underhalls  ", "MAP02: Underhalls"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapLineText(c.marker, c.name).toStdString(), c.line) << c.marker;
}

// The choice is made for the whole name: one byte that doesn't fit UTF-8 sends all of it through
// the code page.
TEST(NameTextTest, ReadsUtf8ElseCodePage437) {
    EXPECT_EQ(mapNameText("Caf\xc3\xa9"), QString::fromUtf8("Café"));
    // 0x82 is é and 0xB0 a light shade in the DOS code page; neither is UTF-8 here.
    EXPECT_EQ(mapNameText("Caf\x82 \xb0"), QString::fromUtf8("Café ░"));
    // 0xFF never occurs in UTF-8, and in code page 437 it is the no-break space.
    EXPECT_EQ(mapNameText("\xff"), QString(QChar(0x00A0)));
}

}  // namespace
