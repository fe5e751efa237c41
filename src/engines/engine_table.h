#pragma once

#include <QString>
#include <array>

#include "maps/map_needs.h"

// How a native engine plays over the internet: the Chocolate Doom family hosts with -server
// and joins with -connect, the ZDoom family with -host and -join. Other engines have ways of
// their own that the launcher does not drive.
enum class NetFamily { None, Chocolate, ZDoom };

// The games an engine plays, one bit per settings section.
enum GameBits : unsigned {
    kDoom = 1,
    kDoom2 = 2,
    kHeretic = 4,
    kHexen = 8,
    kDuke3d = 16,
    kBlood = 32,
    kShadowWarrior = 64,
};

// The archive formats an engine opens itself when named after -file, one bit per format: the
// ZDoom family reads zip and pk3 and 7z (as pk7); Woof reads zip. dsda-doom reads zip only from
// 0.26 on, and the 0.25 that distributions still ship takes a zip for a single lump without a
// word, so it gets a pack unpacked, as every other engine does; that works with every version.
enum ArchiveBits : unsigned {
    kZipArchives = 1,
    kPk3Archives = 2,
    k7zArchives = 4,
};

// How a Build port takes the value of one of its switches.
enum class ValueForm : unsigned char {
    None,      // the port has no such switch
    Alone,     // the switch alone: eduke32's -r records under a name the port picks itself
    Glued,     // the value glued to the switch: -s3, -g/home/me/ADDON.GRP
    Separate,  // the value as the next argument: -map /home/me/castle.map
};

struct PortSwitch {
    const char* name = nullptr;
    ValueForm form = ValueForm::None;
};

// The switches of a native Build-engine port, from its own command-line parser. A switch the
// port lacks stays None: the line leaves that choice out and the command-line view says so.
struct BuildPort {
    PortSwitch map = {};
    PortSwitch episode = {};
    PortSwitch level = {};
    PortSwitch skill = {};
    PortSwitch con = {};
    PortSwitch grp = {};
    PortSwitch def = {};
    PortSwitch playDemo = {};
    PortSwitch recordDemo = {};
    PortSwitch gameFolder = {};
    // The characters at which its parser ends a switch's values; null when it takes the next
    // argument whatever it holds. A separate value that begins
    // with one of them (an absolute path, for nblood) would end the switch's arguments, so it
    // is joined to its switch with '=' instead, the form that parser reads as the value.
    const char* valueStops = nullptr;
};

// How an engine takes a compatibility level after its switch: a number (-complevel 9) or a name
// (-complevel boom).
enum class LevelValue : unsigned char { None, Number, Name };

// The switches of an engine for what a run may add to the classic line, from the engine's own
// documentation and sources; null where the engine has no such switch. Each takes its value as
// the next argument.
struct EngineSwitches {
    const char* saveFolder = nullptr;  // where it reads and writes its saves
    const char* config = nullptr;      // the configuration file it reads instead of its own
    const char* complevel = nullptr;   // the compatibility level
    LevelValue complevelValue = LevelValue::None;
    const char* recordDemo = nullptr;
    const char* playDemo = nullptr;
    const char* host = nullptr;  // hosts a network game
    const char* join = nullptr;  // joins one at an address
    bool networkPlay = true;     // false: the engine plays alone and has no network game at all
    bool loadsSlot = false;      // -loadgame takes a slot number (not a file name)
    bool warpsNames = false;     // -warp takes a map's name (E1M1, MAP10) as well as numbers
};

// A native engine the search knows by its program name. The table's order is the found list's
// order among lines of equally good data.
struct EngineKind {
    const char* program;
    unsigned games;
    NetFamily family;
    // The maps it loads beyond the original programs': MapNeed bits. The DOS originals load
    // none of them. An engine that loads ZDoom's lumps also takes "+map NAME" for any map.
    unsigned loads = 0;
    unsigned archives = 0;             // ArchiveBits
    const BuildPort* build = nullptr;  // a Build-engine port's own switches
    EngineSwitches switches = {};
};

// A DOS game's own program, found in its game folder.
struct DosGame {
    const char* program;  // as the game ships it, in capitals
    const char* section;
};

extern const std::array<EngineKind, 27> kEngines;
extern const std::array<DosGame, 7> kDosGames;

// The game's bit, or 0 for a section that is no game.
unsigned gameBit(const QString& section);
// The game's name as its option button shows it ("Doom2", "Shadow Warrior"); the section
// itself for a section that is no game.
QString gameName(const QString& section);
// The games of the bits as a list for a sentence: "Hexen", "Doom and Doom2", "Doom, Doom2,
// Heretic and Hexen".
QString gameNames(unsigned games);

// The engine a program file is, by its name (any case, with or without ".exe"); null when
// the name is none of the table's.
const EngineKind* engineByFileName(const QString& fileName);
// The DOS game whose program has this name (any case); null when none has.
const DosGame* dosGameByFileName(const QString& fileName);

// The table's place of the engine, for ordering.
int engineRank(const EngineKind* engine);

// The Build port's switches, or null for an engine that is none of the table's Build ports.
const BuildPort* buildPortOf(const EngineKind* engine);

// Whether the engine starts any map by its name ("+map SLIME01"), beyond the numbers -warp takes.
bool warpsByName(const EngineKind* engine);

// The engine's switches; no switches at all for null.
const EngineSwitches& switchesOf(const EngineKind* engine);

// What the user is told when an engine's family has no internet play here.
QString internetFamiliesText();
