// The lines the native Build ports get: each port's own switches from the engine table, checked
// as exact lines, and, for Rednukem and VoidSW, whose logs say nothing of their parse, against
// models of their parsers (from their sources), so that a line they would misread fails here.

#include "launch/build_port_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "engines/engine_table.h"
#include "launch/planned_start.h"
#include "platform/command_line.h"
#include "shared/launcher_state.h"
#include "support/qstring_print.h"

namespace {
// The lookup goes through the engine table by file name. A program without a port entry fails the
// test here but still yields an empty static port, so the callers can use the reference and the
// remaining cases still run.
const BuildPort& portNamed(const char* program) {
    const BuildPort* port = buildPortOf(engineByFileName(QLatin1String(program)));
    EXPECT_NE(port, nullptr) << program;
    static const BuildPort none{};
    return port ? *port : none;
}

// A full choice: two maps, Duke3D's warp, a skill, a CON and a GRP, paths with blanks and
// bytes beyond ASCII.
BuildChoices fullChoice() {
    const QString d = QString::fromUtf8("/home/me/Dük ë");
    // The second map is there to be refused: the ports in the cases below take one map and must
    // name the other as left out. The game folder has no blank, so it shows that a plain path
    // stays unquoted.
    return {.exe = "port",
            .maps = {d + "/castle.map", d + "/city.map"},
            .episode = "2",
            .level = "5",
            .skill = "3",
            .con = d + "/MY GAME.CON",
            .grp = d + "/ADDON.GRP",
            .gameFolder = "/games/duke"};
}

// The port's table name, the exact line expected, and the notes on choices the port has no switch
// for, in the order they are given.
struct LineCase {
    const char* port;
    QString line;
    QStringList leftOut;
};

class PortLineTest : public ::testing::TestWithParam<LineCase> {};

// The port's name is passed apart from its switches because the notes use it, while the line
// begins with the exe of the choices. That is why the expected lines start with "port" and the
// notes with, say, "raze".
TEST_P(PortLineTest, EachPortGetsItsOwnSwitchesAndIsToldWhatItLacks) {
    const LineCase& c = GetParam();
    const PortLine got = buildPortLine(QLatin1String(c.port), portNamed(c.port), fullChoice());
    EXPECT_EQ(got.line, c.line);
    EXPECT_EQ(got.leftOut, c.leftOut);
}

// Must stay the same folder as in fullChoice(), since the expected lines are compared as whole
// strings.
const QString kD = QString::fromUtf8("/home/me/Dük ë");
// The end of the first note for a port; the cases put the port's name in front.
const QString kTwoMaps = QString::fromUtf8(
    " takes one map: /home/me/Dük ë/castle.map starts, "
    "/home/me/Dük ë/city.map left out");

// The quotes follow the form of the switch. A value that is an argument of its own is quoted
// alone, as in -g "/home/...", while a glued or '='-joined one is quoted together with its switch,
// as in "-g/home/...". Raze gets no switch for the game folder, and no note tells of it.
INSTANTIATE_TEST_SUITE_P(
    Ports, PortLineTest,
    ::testing::Values(
        LineCase{"eduke32",
                 "port -map \"" + kD + "/castle.map\" -v2 -l5 -s3 -x \"" + kD +
                     "/MY GAME.CON\" -g \"" + kD + "/ADDON.GRP\" -j /games/duke",
                 {"eduke32" + kTwoMaps}},
        LineCase{"rednukem",
                 "port -map \"" + kD + "/castle.map\" -v2 -l5 -s3 -x \"" + kD +
                     "/MY GAME.CON\" -g \"" + kD + "/ADDON.GRP\" -j /games/duke",
                 {"rednukem" + kTwoMaps}},
        // An absolute path would end nblood's switch: it is joined with '='.
        LineCase{
            "nblood",
            "port \"-map=" + kD + "/castle.map\" -s 3 \"-g=" + kD + "/ADDON.GRP\" -j=/games/duke",
            {"nblood" + kTwoMaps,
             "nblood has no episode and level switch: Warp and Level are left out",
             "nblood takes no CON file: " + kD + "/MY GAME.CON is left out"}},
        LineCase{"voidsw",
                 "port -map \"" + kD + "/castle.map\" -s3 \"-g" + kD + "/ADDON.GRP\" -j/games/duke",
                 {"voidsw" + kTwoMaps,
                  "voidsw has no episode and level switch: Warp and Level are left out",
                  "voidsw takes no CON file: " + kD + "/MY GAME.CON is left out"}},
        LineCase{
            "raze",
            "port -map \"" + kD + "/castle.map\" -con \"" + kD + "/MY GAME.CON\" -g \"" + kD +
                "/ADDON.GRP\"",
            {"raze" + kTwoMaps, "raze has no episode and level switch: Warp and Level are left out",
             "raze has no skill switch: the Skill box is left out"}},
        LineCase{"jfduke3d",
                 "port -map \"" + kD + "/castle.map\" -v2 -l5 -s3 \"-x" + kD +
                     "/MY GAME.CON\" \"-g" + kD + "/ADDON.GRP\" -j/games/duke",
                 {"jfduke3d" + kTwoMaps}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.port); });

// One demo file, either to play or to record, with the line and notes expected for it.
struct DemoCase {
    const char* port;
    bool record;
    QString line;
    QStringList leftOut;
};

class PortDemoTest : public ::testing::TestWithParam<DemoCase> {};

TEST_P(PortDemoTest, DemosGoBehindThePortsOwnSwitches) {
    const DemoCase& c = GetParam();
    // Nothing but the program and one of the two demo fields is set, so the switches and notes
    // that come out belong to the demo.
    BuildChoices in{.exe = "port"};
    (c.record ? in.recordDemo : in.playDemo) = "/d/my demo.dmo";
    const PortLine got = buildPortLine(QLatin1String(c.port), portNamed(c.port), in);
    EXPECT_EQ(got.line, c.line);
    EXPECT_EQ(got.leftOut, c.leftOut);
}

// A port that picks the recording's name itself still gets its record switch, but the chosen path
// moves to the notes. One that can not record gets the bare program name and a note.
INSTANTIATE_TEST_SUITE_P(
    Ports, PortDemoTest,
    ::testing::Values(
        DemoCase{"eduke32", false, "port -d \"/d/my demo.dmo\"", {}},
        DemoCase{"eduke32",
                 true,
                 "port -r",
                 {"eduke32 records under a name of its own, in its folder, not as /d/my "
                  "demo.dmo"}},
        DemoCase{"nblood", false, "port \"-playback=/d/my demo.dmo\"", {}},
        DemoCase{"nblood", true, "port \"-record=/d/my demo.dmo\"", {}},
        DemoCase{"voidsw",
                 true,
                 "port",
                 {"voidsw records no demo from its command line: /d/my demo.dmo is left out"}},
        DemoCase{"raze", false, "port -playback \"/d/my demo.dmo\"", {}},
        DemoCase{"jfduke3d", false, "port \"-d/d/my demo.dmo\"", {}}),
    [](const ::testing::TestParamInfo<DemoCase>& info) {
        // Test names must be unique and hold nothing but letters, digits and underscores. The
        // ending keeps eduke32_play apart from eduke32_record.
        return std::string(info.param.port) + (info.param.record ? "_record" : "_play");
    });

TEST(PortLine, ARelativePathGoesToNbloodAsTheNextArgument) {
    // The counterpart of the absolute path above: without a leading '/' the same switch takes its
    // value as a separate argument, not joined with '='.
    const PortLine got = buildPortLine("nblood", portNamed("nblood"),
                                       {.exe = "nblood", .maps = {"maps/castle.map"}});
    EXPECT_EQ(got.line, "nblood -map maps/castle.map");
}

TEST(PortLine, ThePassThroughGivesThePortsMapSwitch) {
    // These are separate arguments, not a line, so nothing is quoted. The nblood result is one
    // argument because its path is absolute.
    EXPECT_EQ(passThroughPortArguments(portNamed("eduke32"), {"/m/castle.map"}),
              QStringList({"-map", "/m/castle.map"}));
    EXPECT_EQ(passThroughPortArguments(portNamed("nblood"), {"/m/castle.map"}),
              QStringList({"-map=/m/castle.map"}));
}

TEST(PortLine, OnlyTheBuildPortsOfTheTableHaveSwitches) {
    for (const EngineKind& e : kEngines) {
        // The games are bits of a mask, so an engine that plays at least one of the three counts
        // as a Build port.
        const bool build = e.games & (kDuke3d | kBlood | kShadowWarrior);
        EXPECT_EQ(buildPortOf(&e) != nullptr, build) << e.program;
        if (build) {
            // Holds for nblood too: its table entry says Separate, and the '=' comes in when the
            // path is absolute. The check stays inside the condition because it follows e.build.
            EXPECT_EQ(e.build->map.form, ValueForm::Separate) << e.program;
        }
    }
    // A program that is not in the table may be passed on as a null engine, and has no port.
    EXPECT_EQ(buildPortOf(nullptr), nullptr);
}

// What a port's parser made of its arguments.
struct Parsed {
    QString map, con, grp, dir;
    // -1 means that no switch set the value. Volume and level count from 0, so a warp to episode 2
    // level 5 is read as 1 and 4.
    int volume = -1, level = -1, skill = -1;
    QStringList unused;  // arguments the parser ignored or took for nothing
};

// Rednukem's (and EDuke32's) G_CheckCommandLine on Linux: '-' starts a switch; the long
// switches take the next argument; one letter takes a glued value; any other argument counts
// only by its extension.
Parsed parseRednukem(const QStringList& args) {
    Parsed p;
    // Compared with the whole switch name, so "-x" takes the next argument while "-x/m/a.con"
    // falls through to the glued letters below.
    const QStringList withNext{"map", "x", "g", "grp", "j", "game_dir", "d", "h", "cfg", "name"};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        if (a.startsWith(u'-')) {
            // Lower case serves for matching alone. Glued paths are cut from the argument itself
            // further down, since the case of a file name counts on Linux.
            const QString name = a.mid(1).toLower();
            if (withNext.contains(name)) {
                // Steps over the value so that it is not read again as an argument of its own.
                // Behind the last argument value() gives an empty string instead of failing.
                const QString value = args.value(++i);
                if (name == "map") p.map = value;
                if (name == "x") p.con = value;
                if (name == "g" || name == "grp") p.grp = value;
                if (name == "j") p.dir = value;
                continue;
            }
            // A lone "-" has no letter; the null character matches no branch and the argument ends
            // up among the unused.
            const QChar letter = name.isEmpty() ? QChar() : name.front();
            const QString rest = name.mid(1);
            // "-v2" gives volume 1 and "-l5" level 4, but "-s3" stays 3. The digit test keeps
            // longer words beginning with l from being read as a level.
            if (letter == u'v')
                p.volume = rest.toInt() - 1;
            else if (letter == u'l' && !rest.isEmpty() && rest.front().isDigit())
                p.level = rest.toInt() - 1;
            else if (letter == u's')
                p.skill = rest.toInt();
            else if (letter == u'x' && !rest.isEmpty())
                p.con = a.mid(2);
            else if (letter == u'g' && !rest.isEmpty())
                p.grp = a.mid(2);
            else
                p.unused << a;
            continue;
        }
        // A bare argument replaces what a switch set before it, and the whole text counts as the
        // path, a leading "/x" included.
        if (a.endsWith(".map", Qt::CaseInsensitive))
            p.map = a;
        else if (a.endsWith(".grp", Qt::CaseInsensitive))
            p.grp = a;
        else if (a.endsWith(".con", Qt::CaseInsensitive))
            p.con = a;
        else
            p.unused << a;
    }
    return p;
}

// VoidSW's (and JFSW's) parser: '/' or '-' starts a switch, matched by its first letters in
// the order of its chain; -map takes the next argument; -s, -g and -j glue their values; an
// argument that is no switch is skipped. Its first pass reads every switch beginning "j" as a
// search path.
Parsed parseVoidSw(const QStringList& args) {
    Parsed p;
    // Switches the chain tries before -s, -map and -g. They are matched as prefixes, so "-level5"
    // is caught here while "-l5" is not and runs on to the end of the chain.
    const QStringList before{"autonet",   "turnscale", "movescale", "extcompat", "setupfile",
                             "net",       "debug",     "short",     "nodemo",    "allsync",
                             "name",      "f8",        "f4",        "f2",        "monst",
                             "nopredict", "col",       "level"};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        // A leading '/' makes a switch too, so an absolute path is safe from that reading only as
        // the value that -map steps over.
        if (!a.startsWith(u'-') && !a.startsWith(u'/')) {
            p.unused << a;
            continue;
        }
        const QString arg = a.mid(1);
        auto starts = [&arg](const char* prefix) {
            return arg.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
        };
        if (starts("j")) {
            p.dir = arg.mid(1);
            continue;
        }
        // Has to come before the test for "s": otherwise "-short" or "-setupfile" would be read as
        // a skill.
        if (std::any_of(before.begin(), before.end(),
                        [&](const QString& b) { return starts(b.toLatin1().constData()); })) {
            p.unused << a;
            continue;
        }
        if (starts("s")) {
            // "-s3" gives 2. A missing or unreadable number counts as 0 and is raised from -1 to
            // 0, and anything above 4 ends at 3.
            p.skill = std::clamp(arg.mid(1).toInt() - 1, 0, 3);
        } else if (starts("map") && i + 1 < args.size()) {
            // Reached only when an argument follows; a -map at the very end goes to the unused
            // ones.
            p.map = args[++i];
        } else if (starts("g")) {
            p.grp = arg.mid(1);
        } else {
            p.unused << a;
        }
    }
    return p;
}

// The launcher's line for a program of that name in a game folder, with a map, skill 3,
// episode 2 level 5 (Duke3D), a CON and a GRP chosen.
class PortParserTest : public ::testing::Test {
  protected:
    // Declared before the folder, whose initial value is built from its path.
    QTemporaryDir dir;
    QString folder = dir.path() + QString::fromUtf8("/Dük ë");

    // A program file of that name in the game folder: a Linux program, or a DOS one.
    void makeProgram(const char* program, const QByteArray& start =
                                              "\x7f"
                                              "ELF") {
        // The folder is a subfolder of the temporary one and does not exist until the first
        // program is made.
        QDir().mkpath(folder);
        QFile exe(folder + u'/' + QLatin1String(program));
        EXPECT_TRUE(exe.open(QIODevice::WriteOnly));
        exe.write(start + QByteArray(64, '\0'));
    }

    // The CON and GRP are held as the DOS program's switches, quoted and with a blank in front.
    // The port tests therefore also show that the bare paths are recovered from them.
    LauncherState state(const char* program, const char* section) {
        LauncherState s;
        s.gameexe = QLatin1String(program);
        s.gamedir = folder;
        s.gametype = "duke";
        s.nameofgame = QLatin1String(section);
        s.excon = " /x" + quoteArgument(folder + "/MY GAME.CON");
        s.exgrp = " /g" + quoteArgument(folder + "/ADDON.GRP");
        return s;
    }

    RunSelection selection(const char* program) {
        RunSelection in;
        in.boxes = {
            .exe = QLatin1String(program), .skill = "3", .warp = "2", .level = "5", .turbo = {}};
        in.levels = {.folder = folder, .names = {"castle.map"}};
        return in;
    }

    // The program file has to exist before the line is built, because its first bytes decide
    // between a port's line and the classic one. The line is then split as a command line would be
    // and the program's name dropped, leaving what a parser gets.
    QStringList lineArguments(const char* program, const char* section) {
        makeProgram(program);
        QStringList args =
            splitCommandLine(buildStartLine(selection(program), state(program, section), {}));
        args.removeFirst();
        return args;
    }
};

TEST_F(PortParserTest, RednukemReadsEveryChoiceOfItsLine) {
    const Parsed p = parseRednukem(lineArguments("rednukem", "duke3d"));
    EXPECT_EQ(p.map, folder + "/castle.map");
    // Warp 2 and Level 5 of the selection, counted from 0; the skill below is passed on unchanged.
    EXPECT_EQ(p.volume, 1);
    EXPECT_EQ(p.level, 4);
    EXPECT_EQ(p.skill, 3);
    EXPECT_EQ(p.con, folder + "/MY GAME.CON");
    EXPECT_EQ(p.grp, folder + "/ADDON.GRP");
    EXPECT_EQ(p.dir, folder);
    EXPECT_EQ(p.unused, QStringList());
}

TEST_F(PortParserTest, VoidSwReadsEveryChoiceOfItsLine) {
    const Parsed p = parseVoidSw(lineArguments("voidsw", "sw"));
    EXPECT_EQ(p.map, folder + "/castle.map");
    EXPECT_EQ(p.skill, 2);  // its -s counts from 1, as the DOS program's
    EXPECT_EQ(p.grp, folder + "/ADDON.GRP");
    EXPECT_EQ(p.dir, folder);
    // Warp, Level and the CON are chosen here as well but have no switch on this port. The empty
    // list shows that they were left off the line and not sent as stray arguments.
    EXPECT_EQ(p.unused, QStringList());
}

TEST_F(PortParserTest, ADosProgramOfAPortsNameAndAnUnknownProgramKeepTheClassicLine) {
    makeProgram("eduke32", "MZ");
    makeProgram("duke3d.exe", "MZ");
    // The literal is in two parts because a hex escape runs on over every hex digit that follows,
    // and the E of ELF is one.
    makeProgram("mybuild",
                "\x7f"
                "ELF");
    for (const char* program : {"eduke32", "duke3d.exe", "mybuild"}) {
        // The blanks count: two before -map and two before /v2.
        const QString classic = QLatin1String(program) + "  -map " +
                                quoteArgument(folder + "/castle.map") + "  /v2 /l5 /s3 /x" +
                                quoteArgument(folder + "/MY GAME.CON") + " /g" +
                                quoteArgument(folder + "/ADDON.GRP");
        EXPECT_EQ(buildStartLine(selection(program), state(program, "duke3d"), {}), classic);
        EXPECT_EQ(plannedStartNotes(selection(program), state(program, "duke3d")), QStringList());
    }
}

TEST_F(PortParserTest, TheTipSaysWhatThePortLeavesOut) {
    makeProgram("raze");
    RunSelection in = selection("raze");
    // A second map brings out the one-map note. The CON gets no note, since raze has a switch for
    // it.
    in.levels.names << "second.map";
    EXPECT_EQ(plannedStartNotes(in, state("raze", "duke3d")),
              QStringList({"raze takes one map: " + folder + "/castle.map starts, " + folder +
                               "/second.map left out",
                           "raze has no episode and level switch: Warp and Level are left out",
                           "raze has no skill switch: the Skill box is left out"}));
}

TEST_F(PortParserTest, ThePassThroughGivesAPortItsMapSwitchAndOthersMinusFile) {
    makeProgram("eduke32");
    makeProgram("nblood");
    makeProgram("DUKE3D.EXE", "MZ");
    // Quoted because the folder's name holds a blank, as text typed into a command line would be.
    const QString map = quoteArgument(folder + "/castle.map");
    EXPECT_EQ(passThroughLine("eduke32", folder, map), "eduke32 -map " + map);
    // The quotes around the path must come off and go around the whole argument, switch included.
    EXPECT_EQ(passThroughLine("nblood", folder, map),
              "nblood " + quoteArgument("-map=" + folder + "/castle.map"));
    EXPECT_EQ(passThroughLine("eduke32", folder, map + " -nosound"),
              "eduke32 -map " + map + " -nosound");
    EXPECT_EQ(passThroughLine("DUKE3D.EXE", folder, map), "DUKE3D.EXE -file " + map);
    // The map switch is given for a map; another file goes behind -file even on a port.
    EXPECT_EQ(passThroughLine("eduke32", folder, "addon.grp"), "eduke32 -file addon.grp");
}

TEST_F(PortParserTest, TheDosLineIsWhatTheModelsRefuse) {
    // The models themselves: the classic line's switches are lost on both ports.
    const QStringList classic =
        splitCommandLine("-map /m/castle.map /v2 /l5 /s3 \"/x/m/MY GAME.CON\" /g/m/ADDON.GRP");
    const Parsed red = parseRednukem(classic);
    // Without a '-' these are bare arguments with no known extension, so volume and skill are
    // never set.
    EXPECT_EQ(red.volume, -1);
    EXPECT_EQ(red.skill, -1);
    EXPECT_EQ(red.con, "/x/m/MY GAME.CON");  // a file of that name, not the chosen one
    EXPECT_EQ(red.unused, QStringList({"/v2", "/l5", "/s3"}));
    const Parsed sw = parseVoidSw(classic);
    // This parser accepts '/', so /s3 is understood as 3 - 1 = 2, while /v2, /l5 and /x match
    // nothing in its chain.
    EXPECT_EQ(sw.skill, 2);
    EXPECT_EQ(sw.unused, QStringList({"/v2", "/l5", "/x/m/MY GAME.CON"}));
}
}  // namespace
