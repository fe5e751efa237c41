// The compatibility level chosen goes last on the Doom-engine line, in each engine's own form;
// nothing chosen, or an engine without the switch, gives the classic line.
#include "launch/doom_launch.h"
#include "launch/planned_start.h"
#include "launch/run_core_fixture.h"
#include "support/qstring_print.h"

namespace {

class ComplevelLineTest : public RunCoreTest {
  protected:
    // The game set up with the program (a native engine, or a DOS program by its first bytes)
    // and one level file chosen.
    RunSelection choosing(const QString& program, const QByteArray& programBytes) {
        chooseGame("doom2", program);
        writeBytes(state.gameexe, programBytes);
        return selecting({"pack.wad"});
    }
};

TEST_F(ComplevelLineTest, EachEngineTakesTheLevelInItsOwnFormAfterTheClassicLine) {
    const QByteArray native =
        "\x7f"
        "ELF";
    const QByteArray dos = "MZ" + QByteArray(62, '\0');
    const struct {
        const char* program;
        QByteArray bytes;
        const char* level;
        const char* tail;  // what follows the classic line
    } cases[] = {
        {"dsda-doom", native, "9", " -complevel 9"},
        {"dsda-doom", native, "21", " -complevel 21"},
        {"prboom-plus", native, "2", " -complevel 2"},
        {"prboom-plus", native, "11", " -complevel 11"},
        {"woof", native, "2", " -complevel vanilla"},
        {"woof", native, "4", " -complevel vanilla"},
        {"woof", native, "9", " -complevel boom"},
        {"nugget-doom", native, "11", " -complevel mbf"},
        {"nugget-doom", native, "21", " -complevel mbf21"},
        // Levels Woof! has no name for, engines without the switch, DOS programs: nothing.
        {"woof", native, "5", ""},
        {"chocolate-doom", native, "9", ""},
        {"crispy-doom", native, "2", ""},
        {"gzdoom", native, "21", ""},
        {"uzdoom", native, "9", ""},
        {"DOOM2.EXE", dos, "9", ""},
        {"dsda-doom", dos, "9", ""},
        // The engine's own level, and a value that is no level.
        {"dsda-doom", native, "", ""},
        {"dsda-doom", native, "boom", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " level " + c.level);
        const RunSelection in = choosing(c.program, c.bytes);
        state.complevel.clear();
        const QString classic = plannedStartLine(in, state);
        ASSERT_TRUE(classic.endsWith(" -turbo 100")) << classic.toStdString();
        state.complevel = c.level;
        const QString planned = plannedStartLine(in, state);
        EXPECT_EQ(planned, classic + c.tail);

        // The run starts the line the command-line view shows, and keeps the choice. (A DOS
        // program's goes through DOSBox, whose runs are tested with it.)
        if (c.bytes == dos) continue;
        forget();
        RunDoomEngine(in, state, host, window);
        ASSERT_EQ(host.starts.size(), 1u);
        EXPECT_EQ(host.starts[0].commandLine, planned);
        EXPECT_EQ(state.complevel, c.level);
    }
}

TEST_F(ComplevelLineTest, AResponseFileHoldsTheLevelToo) {
    const RunSelection in = choosing("dsda-doom",
                                     "\x7f"
                                     "ELF");
    state.complevel = "9";
    const DoomLaunch line = doomChoices(in.boxes, state, "-file x.wad ");
    EXPECT_TRUE(doomArguments(line).endsWith(" -turbo 100 -complevel 9"))
        << doomArguments(line).toStdString();
}

}  // namespace
