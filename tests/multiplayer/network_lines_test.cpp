/*
 * Checks the text builders behind the network launches without a form or a host: which set-up tool
 * and switches a profile gives, how the fragments join into a command line, and which keys COMMIT
 * gets. Plain values go in and whole strings are compared, so order and blanks count. The path
 * separator is an argument, which lets Windows paths be tested on other systems. Two rules for
 * connection names stand side by side: toolCall goes by the leading letters, isCommitConnection by
 * the whole text.
 */
#include "multiplayer/network_lines.h"

#include <gtest/gtest.h>

namespace {

const QChar kWin = QLatin1Char('\\');

// Fills PlayerProfile by position, so the values must follow the order of its members: name, nick,
// connection, nodes, com, play type, phone.
PlayerProfile profile(const QString& connection, const QString& nodes = "4",
                      const QString& com = "2", const QString& play = "Deathmatch",
                      const QString& phone = "") {
    return {"Bob", "bobby", connection, nodes, com, play, phone};
}

// The choices of the worked Doom2 examples: skill 4, warp 1, turbo 100, fast monsters and the
// 16-bit sound switches.
DoomNetworkInputs doom2(const PlayerProfile& p, const QString& wad) {
    // Members not set here, such as extra, demo and load, add nothing to the line.
    DoomNetworkInputs in;
    in.gamedir = "C:\\DOOM2";
    in.profile = p;
    in.skill = "4";
    in.warp = "1";
    in.turbo = "100";
    in.wad = wad;
    in.fast = " -fast";
    in.sound = " -opl3 -phase";
    return in;
}

TEST(DoomNetworkCommandLine, WorkedExamples) {
    // The entry ends in a blank and " -fast" starts with one, so the first line has two blanks
    // there; the second, without a level, has one.
    const QString wad = " -file " + levelEntry("C:\\WADS", "MYMAP.WAD", kWin);
    EXPECT_EQ(doomNetworkCommandLine(doom2(profile("IPX"), wad), kWin),
              "C:\\DOOM2\\ipxsetup.exe -nodes 4 -Deathmatch -skill 4 -file C:\\WADS\\MYMAP.WAD  "
              "-fast -warp 1 -turbo 100 -opl3 -phase");
    EXPECT_EQ(doomNetworkCommandLine(doom2(profile("Already"), ""), kWin),
              "C:\\DOOM2\\sersetup.exe -already  -com2 -Deathmatch -skill 4 -fast -warp 1 -turbo "
              "100 -opl3 -phase");
}

TEST(DoomNetworkCommandLine, EveryFragmentHasItsPlace) {
    DoomNetworkInputs in = doom2(profile("Dial", "2", "1", "Co-Op", "5551234"), " -file a ");
    // The blank in this folder puts quotes round the program path alone; the switches stay outside
    // them.
    in.gamedir = "C:\\Program Files\\DOOM2";
    in.extra = " +x";
    in.demo = " -record d";
    in.nomonsters = " -nomonsters";
    in.respawn = " -respawn";
    in.load = " -loadgame 3";
    // Each fragment is filled, so swapping two of them in the builder would show here.
    EXPECT_EQ(doomNetworkCommandLine(in, kWin),
              "\"C:\\Program Files\\DOOM2\\sersetup.exe\" -dial 5551234 -com1 -Co-Op -skill 4 "
              "-file a  +x -record d -nomonsters -fast -respawn -warp 1 -turbo 100 -loadgame 3 "
              "-opl3 -phase");
    // An unknown connection gives no line at all, not one without a tool.
    in.profile.connection = "ipx";
    EXPECT_EQ(doomNetworkCommandLine(in, kWin), std::nullopt);
}

TEST(DoomNetworkCommandLine, EmptyBoxesGiveWarpSwitchesTheEnginesRead) {
    // With episodic set, a single number gets " 1" added, so "1" becomes "1 1", while "2 5"
    // already names a map and stays. An empty box leaves out the whole switch instead of a bare
    // -warp.
    struct Case {
        const char* warp;
        bool episodic;
        const char* warpPart;
    } cases[] = {
        {"1", false, " -warp 1"},    // Doom2 and Hexen: as always
        {"1 ", false, " -warp 1 "},  // the box as typed
        {"1", true, " -warp 1 1"},   // Doom and Heretic: the episode's first map
        {"2 5", true, " -warp 2 5"}, {"", false, ""}, {"", true, ""},
    };
    for (const Case& c : cases) {
        DoomNetworkInputs in = doom2(profile("IPX"), "");
        in.warp = c.warp;
        in.episodic = c.episodic;
        EXPECT_EQ(doomNetworkCommandLine(in, kWin),
                  "C:\\DOOM2\\ipxsetup.exe -nodes 4 -Deathmatch -skill 4 -fast" +
                      QString(c.warpPart) + " -turbo 100 -opl3 -phase")
            << "warp '" << c.warp << "' episodic " << c.episodic;
    }
}

TEST(ToolCall, FourConnectionsByTheirLeadingLetters) {
    struct Case {
        const char* connection;
        const char* tool;
        const char* switches;
    };
    // IPX uses the node count and ignores port and phone; the three serial connections use the
    // port and ignore the node count. The phone number appears only with -dial.
    const Case cases[] = {
        {"IPX", "ipxsetup.exe", " -nodes 4 -Altdeath"},
        {"Already", "sersetup.exe", " -already  -com3 -Altdeath"},
        {"Answer", "sersetup.exe", " -answer  -com3 -Altdeath"},
        {"Dial", "sersetup.exe", " -dial 555-123 -com3 -Altdeath"},
        // Whatever follows the name does not count.
        {"IPX       ", "ipxsetup.exe", " -nodes 4 -Altdeath"},
        {"Dialup", "sersetup.exe", " -dial 555-123 -com3 -Altdeath"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connection);
        const auto call = toolCall(profile(c.connection, "4", "3", "Altdeath", "555-123"));
        // Stops here on an empty result, since the lines below dereference it.
        ASSERT_TRUE(call);
        EXPECT_EQ(call->tool, c.tool);
        EXPECT_EQ(call->switches, c.switches);
    }
    // An empty node count leaves its switch followed by two blanks.
    EXPECT_EQ(toolCall(profile("IPX", ""))->switches, " -nodes  -Deathmatch");
}

TEST(ToolCall, OtherTextsNameNoTool) {
    // "Dia" and "Answe" are one letter short, and "IPx" and "ALREADY" differ only in case: the
    // full name is needed as spelled.
    for (const char* text : {"", "ipx", "IPx", " IPX", "Dia", "Answe", "ALREADY", "Modem"})
        EXPECT_EQ(toolCall(profile(text)), std::nullopt) << text;
}

TEST(LevelEntry, FolderSeparatorNameAndOneBlank) {
    // The closing blank lets several entries be joined by plain appending.
    EXPECT_EQ(levelEntry("C:\\WADS", "MYMAP.WAD", kWin), "C:\\WADS\\MYMAP.WAD ");
    // At a drive's root the folder already ends in a separator.
    EXPECT_EQ(levelEntry("C:\\", "x.wad", kWin), "C:\\\\x.wad ");
    // The quotes enclose the path, and the separating blank stays outside them.
    EXPECT_EQ(levelEntry("C:\\My Wads", "a b.wad", kWin), "\"C:\\My Wads\\a b.wad\" ");
    EXPECT_EQ(levelEntry("/home/me/wads", "e1.wad", QLatin1Char('/')), "/home/me/wads/e1.wad ");
}

TEST(CommitKeys, WrittenInOrderByConnection) {
    struct Case {
        const char* connection;
        std::vector<std::pair<QString, QString>> keys;
    };
    // CONNECTTYPE tells Already and Dial (0) from Answer (1); IPX has no such key, so a value
    // already in the file is left alone. The order of the keys is the order in which a new file
    // lists them.
    const Case cases[] = {
        {"IPX", {{"NUMPLAYERS", "2"}, {"PHONENUMBER", "555-123"}, {"COMMTYPE", "3"}}},
        {"Already",
         {{"NUMPLAYERS", "2"},
          {"PHONENUMBER", "555-123"},
          {"COMMTYPE", "1"},
          {"CONNECTTYPE", "0"}}},
        {"Dial",
         {{"NUMPLAYERS", "2"},
          {"PHONENUMBER", "555-123"},
          {"COMMTYPE", "2"},
          {"CONNECTTYPE", "0"}}},
        {"Answer",
         {{"NUMPLAYERS", "2"},
          {"PHONENUMBER", "555-123"},
          {"COMMTYPE", "2"},
          {"CONNECTTYPE", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connection);
        EXPECT_TRUE(isCommitConnection(c.connection));
        // The keys are copied into pairs, which can be compared with the table in one step, order
        // included.
        std::vector<std::pair<QString, QString>> got;
        for (const CommitKey& k : commitKeys(profile(c.connection, "2", "1", "Co-Op", "555-123")))
            got.emplace_back(k.key, k.value);
        EXPECT_EQ(got, c.keys);
    }
}

TEST(CommitKeys, OnlyTheWholeTextNamesAConnection) {
    // "IPX " and "Dialup" would find a set-up tool through toolCall but are refused here.
    for (const char* text : {"", "ipx", "IPX ", "Dialup", " Answer", "Alread"})
        EXPECT_FALSE(isCommitConnection(text)) << text;
}

TEST(CommitCommandLine, WorkedExample) {
    EXPECT_EQ(commitFilePath("C:\\DUKE3D", kWin), "C:\\DUKE3D\\commit.dat");
    const QString wad = " -map " + levelEntry("C:\\MAPS", "MYMAP.MAP", kWin);
    EXPECT_EQ(commitCommandLine({wad, "", "", ""}), "commit.exe  -map C:\\MAPS\\MYMAP.MAP ");
    // The blank after commit.exe belongs to the program text, so it stays even without fragments.
    EXPECT_EQ(commitCommandLine({}), "commit.exe ");
    // The fragments are given and joined in the order maps, demo, CON, GRP.
    EXPECT_EQ(commitCommandLine({"", " -playback d", " -xc.con", " -gg.grp"}),
              "commit.exe  -playback d -xc.con -gg.grp");
}

}  // namespace
