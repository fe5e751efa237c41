// The lines of the Engine and Compatibility drop-downs, from the state, the search's findings and
// what the chosen files suggest.
#include "app/engine_choice/engine_lines.h"

#include <gtest/gtest.h>

#include "engines/engine_table.h"
#include "shared/launcher_state.h"
#include "support/qstring_print.h"

namespace {

// Gives each line as "level=text", so one comparison checks the stored level along with what is
// shown. The engine's own line has an empty level and comes out as "=the engine's own".
QStringList texts(const std::vector<LevelLine>& lines) {
    QStringList out;
    for (const LevelLine& l : lines) out << l.level + '=' + l.text;
    return out;
}

// Keeps the text only; the program and data file behind a line are checked on the lines themselves
// at the end of the EngineLines test.
QStringList texts(const std::vector<EngineLine>& lines) {
    QStringList out;
    for (const EngineLine& l : lines) out << l.text;
    return out;
}

TEST(LevelLines, EachEnginesLevelsWithTheSuggestionMarked) {
    const LevelSuggestion none;
    // The source is what follows the dash on a marked line: this one gives "suggested: 9 — from
    // the maps: Boom specials" for prboom-plus, and "suggested: boom — ..." with the same level 9
    // for woof.
    const LevelSuggestion boom{9, "from the maps: Boom specials"};
    const LevelSuggestion ultimate{
        3, "from the maps: vanilla maps with the data of The Ultimate Doom"};
    const LevelSuggestion seven{7, "from the pack's COMPLVL lump: \"7\""};
    const QString own = "=the engine's own";
    // The lists are compared whole, so the order and number of the lines count as much as their
    // texts.
    const struct {
        const char* engine;
        LevelSuggestion suggestion;
        QStringList lines;
    } cases[] = {
        {"dsda-doom",
         none,
         {own, "2=2 — Doom II, Doom 1.9", "3=3 — The Ultimate Doom", "4=4 — Final Doom",
          "9=9 — Boom", "11=11 — MBF", "21=21 — MBF21"}},
        {"prboom-plus",
         boom,
         {own, "2=2 — Doom II, Doom 1.9", "3=3 — The Ultimate Doom", "4=4 — Final Doom",
          "9=suggested: 9 — from the maps: Boom specials", "11=11 — MBF", "21=21 — MBF21"}},
        // A level the list has no line of gets one, in its place.
        {"dsda-doom",
         seven,
         {own, "2=2 — Doom II, Doom 1.9", "3=3 — The Ultimate Doom", "4=4 — Final Doom",
          "7=suggested: 7 — from the pack's COMPLVL lump: \"7\"", "9=9 — Boom", "11=11 — MBF",
          "21=21 — MBF21"}},
        // The engines that name the levels: one vanilla line, which takes the suggested number.
        {"woof", none, {own, "2=vanilla", "9=boom", "11=mbf", "21=mbf21"}},
        {"nugget-doom",
         ultimate,
         {own,
          "3=suggested: vanilla — from the maps: vanilla maps with the data of The Ultimate Doom",
          "9=boom", "11=mbf", "21=mbf21"}},
        {"woof",
         boom,
         {own, "2=vanilla", "9=suggested: boom — from the maps: Boom specials", "11=mbf",
          "21=mbf21"}},
        // A level Woof! has no name for is not offered.
        {"woof", seven, {own, "2=vanilla", "9=boom", "11=mbf", "21=mbf21"}},
        // No switch, no list.
        {"chocolate-doom", boom, {}},
        {"gzdoom", boom, {}},
    };
    for (const auto& c : cases) {
        // The engine alone would not tell which case failed, as dsda-doom and woof come up more
        // than once.
        SCOPED_TRACE(std::string(c.engine) + " " + c.suggestion.source.toStdString());
        EXPECT_EQ(texts(levelLines(engineByFileName(c.engine), c.suggestion)), c.lines);
    }
    // A suggestion without an engine brings up no lines, not even the engine's own.
    EXPECT_TRUE(levelLines(nullptr, boom).empty());
}

TEST(EngineLines, TheSetUpProgramFirstThenTheFoundOnesMarked) {
    LauncherState s;
    s.nameofgame = "doom2";
    // This path and the iwad below equal the first program and the data file of the findings; that
    // match is what lets the set-up pair be left out of the found lines.
    s.gameexe = "/usr/games/chocolate-doom";
    s.iwad = "/usr/share/games/doom/freedoom2.wad";
    Findings findings;
    for (const char* p : {"chocolate-doom", "crispy-doom", "dsda-doom"})
        findings.programs.push_back(
            {.path = QStringLiteral("/usr/games/") + p, .engine = engineByFileName(p)});
    findings.data.push_back(
        {.path = "/usr/share/games/doom/freedoom2.wad", .data = GameData::Freedoom2});

    // No value and 0 are different answers: without a value no line is marked, while 0 is an
    // answer about the maps and marks chocolate-doom as suggested for vanilla maps.
    const auto lineTexts = [&](std::optional<unsigned> needs) {
        return texts(engineLines(s, &findings, needs));
    };
    // The set-up pair is not offered again.
    EXPECT_EQ(lineTexts(std::nullopt),
              QStringList({"chocolate-doom — freedoom2.wad (set up)",
                           "crispy-doom — freedoom2.wad (Freedoom: Phase 2)",
                           "dsda-doom — freedoom2.wad (Freedoom: Phase 2)"}));
    // Two engines load such maps, but only crispy-doom is suggested; dsda-doom is just marked as
    // loading them, and chocolate-doom gets no mark.
    EXPECT_EQ(lineTexts(kNeedsLimitRemoving),
              QStringList({"chocolate-doom — freedoom2.wad (set up)",
                           "crispy-doom — freedoom2.wad (Freedoom: Phase 2) — suggested for "
                           "limit-removing maps",
                           "dsda-doom — freedoom2.wad (Freedoom: Phase 2) — loads these maps"}));
    // The set-up line can be the suggested one too, its mark following "(set up)".
    EXPECT_EQ(lineTexts(0u).first(),
              "chocolate-doom — freedoom2.wad (set up) — suggested for "
              "vanilla maps");

    // While the search runs; a game not set up.
    EXPECT_EQ(texts(engineLines(s, nullptr, 0u)),
              QStringList({"chocolate-doom — freedoom2.wad (set up)",
                           "Looking for engines on this computer..."}));
    // The notice shown during the search carries no program, unlike the line of a found engine.
    EXPECT_TRUE(engineLines(s, nullptr, 0u)[1].program.isEmpty());
    // "nogame" stands where a path would. The iwad is still in the state, yet the first line then
    // names no data file.
    s.gameexe = "nogame";
    const std::vector<EngineLine> notSetUp = engineLines(s, &findings, std::nullopt);
    EXPECT_EQ(notSetUp[0].text, "not set up");
    EXPECT_TRUE(notSetUp[0].program.isEmpty());
    // With no set-up pair to leave out, chocolate-doom is offered again: the first line and three
    // programs with one data file make 1 + 3 = 4.
    EXPECT_EQ(notSetUp.size(), 4u);
    EXPECT_EQ(notSetUp[1].program, "/usr/games/chocolate-doom");
    EXPECT_EQ(notSetUp[1].dataFile, "/usr/share/games/doom/freedoom2.wad");
}

}  // namespace
