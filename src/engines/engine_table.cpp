#include "engines/engine_table.h"

#include <QStringList>

namespace {
constexpr unsigned kDoomGames = kDoom | kDoom2;
constexpr unsigned kIdGames = kDoom | kDoom2 | kHeretic | kHexen;

// What the engines load, from their own documentation: the Chocolate family what the DOS
// programs load, Crispy's also extended nodes and the larger limits; the Boom line what Boom
// and MBF added, the newer ones MBF21 too; the ZDoom family everything up to UDMF and its own
// lumps. The Build ports from EDuke32 on read version 8 maps.
constexpr unsigned kVanilla = 0;
constexpr unsigned kLimitRemoving = kNeedsLimitRemoving;
constexpr unsigned kBoomPorts = kLimitRemoving | kNeedsBoom | kNeedsMbf;
constexpr unsigned kMbf21Ports = kBoomPorts | kNeedsMbf21;
constexpr unsigned kZDoomFamily = kBoomPorts | kNeedsHexenFormat | kNeedsUdmf | kNeedsZDoom;
constexpr unsigned kZDoomArchives = kZipArchives | kPk3Archives | k7zArchives;

// The Build ports' switches, read from their parsers. On Linux they take '-' as the switch
// character (the DOS programs' '/' only on Windows); nblood takes both.
// EDuke32 and Rednukem share one parser: the long switches take the next argument, the
// one-letter ones (-v1 -l1 -s3) a glued number; -r records to a name of its own (edemoNNN.edm).
constexpr BuildPort kEDuke32Switches{
    .map = {"-map", ValueForm::Separate},
    .episode = {"-v", ValueForm::Glued},
    .level = {"-l", ValueForm::Glued},
    .skill = {"-s", ValueForm::Glued},
    .con = {"-x", ValueForm::Separate},
    .grp = {"-g", ValueForm::Separate},
    .def = {"-h", ValueForm::Separate},
    .playDemo = {"-d", ValueForm::Separate},
    .recordDemo = {"-r", ValueForm::Alone},
    .gameFolder = {"-j", ValueForm::Separate},
};
// NBlood: every switch takes the next argument, and '/' starts a switch too; -s is the
// difficulty (its -skill is a handicap). Blood has no CON and no episode or level switch.
constexpr BuildPort kNBloodSwitches{
    .map = {"-map", ValueForm::Separate},
    .skill = {"-s", ValueForm::Separate},
    .grp = {"-g", ValueForm::Separate},
    .def = {"-h", ValueForm::Separate},
    .playDemo = {"-playback", ValueForm::Separate},
    .recordDemo = {"-record", ValueForm::Separate},
    .gameFolder = {"-j", ValueForm::Separate},
    .valueStops = "-/",
};
// VoidSW and JFSW: switches matched by their first letters, values glued (-s3 -g<file>), the
// map alone as the next argument; their demo switches are compiled out.
constexpr BuildPort kVoidSwSwitches{
    .map = {"-map", ValueForm::Separate},
    .skill = {"-s", ValueForm::Glued},
    .grp = {"-g", ValueForm::Glued},
    .def = {"-h", ValueForm::Glued},
    .gameFolder = {"-j", ValueForm::Glued},
};
// Raze: GZDoom's argument reader; no skill, episode, level or recording switch.
constexpr BuildPort kRazeSwitches{
    .map = {"-map", ValueForm::Separate},
    .con = {"-con", ValueForm::Separate},
    .grp = {"-g", ValueForm::Separate},
    .def = {"-def", ValueForm::Separate},
    .playDemo = {"-playback", ValueForm::Separate},
};
// JFDuke3D: the DOS program's one-letter switches with '-', values glued (-x<file>).
constexpr BuildPort kJfDuke3dSwitches{
    .map = {"-map", ValueForm::Separate},
    .episode = {"-v", ValueForm::Glued},
    .level = {"-l", ValueForm::Glued},
    .skill = {"-s", ValueForm::Glued},
    .con = {"-x", ValueForm::Glued},
    .grp = {"-g", ValueForm::Glued},
    .def = {"-h", ValueForm::Glued},
    .playDemo = {"-d", ValueForm::Glued},
    .recordDemo = {"-r", ValueForm::Alone},
    .gameFolder = {"-j", ValueForm::Glued},
};

// What each engine takes for its saves, configuration, compatibility level, demos and network
// game, from its manual page, wiki or command-line parser. The Chocolate family's manual pages;
// the Boom line's -save and Boom's -complevel numbers; Woof! and its fork Nugget Doom take the
// level by name; the ZDoom family's wiki (its -loadgame takes a file, not a slot).
constexpr EngineSwitches kChocolateSwitches{
    .saveFolder = "-savedir",
    .config = "-config",
    .recordDemo = "-record",
    .playDemo = "-playdemo",
    .host = "-server",
    .join = "-connect",
    .loadsSlot = true,
};
// PrBoom+ hosts through a program of its own (prboom-plus-game-server); a player joins with -net.
constexpr EngineSwitches kPrBoomPlusSwitches{
    .saveFolder = "-save",
    .config = "-config",
    .complevel = "-complevel",
    .complevelValue = LevelValue::Number,
    .recordDemo = "-record",
    .playDemo = "-playdemo",
    .join = "-net",
    .loadsSlot = true,
};
// dsda-doom left PrBoom+'s network game out: it plays alone.
constexpr EngineSwitches kDsdaSwitches{
    .saveFolder = "-save",
    .config = "-config",
    .complevel = "-complevel",
    .complevelValue = LevelValue::Number,
    .recordDemo = "-record",
    .playDemo = "-playdemo",
    .networkPlay = false,
    .loadsSlot = true,
};
// Woof! took Chocolate Doom's network code; -warp takes MAP10 or E1M1 as well as numbers.
constexpr EngineSwitches kWoofSwitches{
    .saveFolder = "-save",
    .config = "-config",
    .complevel = "-complevel",
    .complevelValue = LevelValue::Name,
    .recordDemo = "-record",
    .playDemo = "-playdemo",
    .host = "-server",
    .join = "-connect",
    .loadsSlot = true,
    .warpsNames = true,
};
constexpr EngineSwitches kZDoomSwitches{
    .saveFolder = "-savedir",
    .config = "-config",
    .recordDemo = "-record",
    .playDemo = "-playdemo",
    .host = "-host",
    .join = "-join",
};
// Zandronum hosts with -host and joins with the console's connect command.
constexpr EngineSwitches kZandronumSwitches{
    .saveFolder = "-savedir",
    .config = "-config",
    .recordDemo = "-record",
    .playDemo = "-playdemo",
    .host = "-host",
    .join = "+connect",
};
constexpr EngineSwitches kOdamexSwitches{
    .config = "-config",
    .recordDemo = "-record",
    .playDemo = "-playdemo",
};
// Eternity keeps MBF's -save, -config, demo switches and slot numbers; it has no host or join
// switch of its own.
constexpr EngineSwitches kEternitySwitches{
    .saveFolder = "-save",
    .config = "-config",
    .recordDemo = "-record",
    .playDemo = "-playdemo",
    .loadsSlot = true,
};
// DOOM Retro: -save or -savedir; no demos and no network game; -warp takes E1M1 or MAP01.
constexpr EngineSwitches kDoomRetroSwitches{
    .saveFolder = "-savedir",
    .config = "-config",
    .networkPlay = false,
    .loadsSlot = true,
    .warpsNames = true,
};
// Helion: GZDoom's -savedir; no network game.
constexpr EngineSwitches kHelionSwitches{
    .saveFolder = "-savedir",
    .networkPlay = false,
};
// EDuke32's parser (and Rednukem's and Ion Fury's, built from it): -cfg, -server, -connect; the
// saves go to the game folder, there is no switch for them alone. The demo switches are the
// port's own (BuildPort).
constexpr EngineSwitches kEDuke32NetSwitches{
    .config = "-cfg",
    .host = "-server",
    .join = "-connect",
};
// NBlood: -cfg (or -setupfile); -server takes the number of players, -client the address.
constexpr EngineSwitches kNBloodNetSwitches{
    .config = "-cfg",
    .host = "-server",
    .join = "-client",
};
// Raze: GZDoom's argument reader and folders.
constexpr EngineSwitches kRazeFolderSwitches{
    .saveFolder = "-savedir",
    .config = "-config",
};
}  // namespace

const std::array<EngineKind, 27> kEngines = {{
    {.program = "chocolate-doom",
     .games = kDoomGames,
     .family = NetFamily::Chocolate,
     .loads = kVanilla,
     .switches = kChocolateSwitches},
    {.program = "crispy-doom",
     .games = kDoomGames,
     .family = NetFamily::Chocolate,
     .loads = kLimitRemoving,
     .switches = kChocolateSwitches},
    {.program = "chocolate-heretic",
     .games = kHeretic,
     .family = NetFamily::Chocolate,
     .loads = kVanilla,
     .switches = kChocolateSwitches},
    {.program = "crispy-heretic",
     .games = kHeretic,
     .family = NetFamily::Chocolate,
     .loads = kLimitRemoving,
     .switches = kChocolateSwitches},
    {.program = "chocolate-hexen",
     .games = kHexen,
     .family = NetFamily::Chocolate,
     .loads = kVanilla,
     .switches = kChocolateSwitches},
    {.program = "crispy-hexen",
     .games = kHexen,
     .family = NetFamily::Chocolate,
     .loads = kLimitRemoving,
     .switches = kChocolateSwitches},
    {.program = "prboom-plus",
     .games = kDoomGames,
     .family = NetFamily::None,
     .loads = kMbf21Ports,
     .switches = kPrBoomPlusSwitches},
    {.program = "dsda-doom",
     .games = kIdGames,
     .family = NetFamily::None,
     .loads = kMbf21Ports | kNeedsHexenFormat | kNeedsUdmf,
     .switches = kDsdaSwitches},
    {.program = "woof",
     .games = kDoomGames,
     .family = NetFamily::None,
     .loads = kMbf21Ports,
     .archives = kZipArchives,
     .switches = kWoofSwitches},
    // Woof!'s fork: what Woof! loads and takes.
    {.program = "nugget-doom",
     .games = kDoomGames,
     .family = NetFamily::None,
     .loads = kMbf21Ports,
     .archives = kZipArchives,
     .switches = kWoofSwitches},
    // Eternity: Boom and MBF, MBF21, Hexen-format and UDMF maps of its own namespace; pk3 and
    // zip packs (pke among them).
    {.program = "eternity",
     .games = kDoomGames,
     .family = NetFamily::None,
     .loads = kMbf21Ports | kNeedsHexenFormat | kNeedsUdmf,
     .archives = kZipArchives | kPk3Archives,
     .switches = kEternitySwitches},
    // DOOM Retro: limit-removing and Boom maps; no MBF21.
    {.program = "doomretro",
     .games = kDoomGames,
     .family = NetFamily::None,
     .loads = kBoomPorts,
     .switches = kDoomRetroSwitches},
    // GZDoom's successor, with its switches and family.
    {.program = "uzdoom",
     .games = kIdGames,
     .family = NetFamily::ZDoom,
     .loads = kZDoomFamily | kNeedsMbf21,
     .archives = kZDoomArchives,
     .switches = kZDoomSwitches},
    {.program = "gzdoom",
     .games = kIdGames,
     .family = NetFamily::ZDoom,
     .loads = kZDoomFamily | kNeedsMbf21,
     .archives = kZDoomArchives,
     .switches = kZDoomSwitches},
    {.program = "lzdoom",
     .games = kIdGames,
     .family = NetFamily::ZDoom,
     .loads = kZDoomFamily,
     .archives = kZDoomArchives,
     .switches = kZDoomSwitches},
    {.program = "zdoom",
     .games = kIdGames,
     .family = NetFamily::ZDoom,
     .loads = kZDoomFamily,
     .archives = kZDoomArchives,
     .switches = kZDoomSwitches},
    {.program = "zandronum",
     .games = kIdGames,
     .family = NetFamily::None,
     .loads = kZDoomFamily,
     .archives = kZDoomArchives,
     .switches = kZandronumSwitches},
    {.program = "odamex",
     .games = kDoomGames,
     .family = NetFamily::None,
     .loads = kBoomPorts,
     .switches = kOdamexSwitches},
    // Helion (its release names the program "Helion"): Boom, MBF21 and UDMF maps, pk3 and zip.
    {.program = "helion",
     .games = kDoomGames,
     .family = NetFamily::None,
     .loads = kMbf21Ports | kNeedsUdmf,
     .archives = kZipArchives | kPk3Archives,
     .switches = kHelionSwitches},
    {.program = "eduke32",
     .games = kDuke3d,
     .family = NetFamily::None,
     .loads = kNeedsBuildV8,
     .build = &kEDuke32Switches,
     .switches = kEDuke32NetSwitches},
    {.program = "rednukem",
     .games = kDuke3d,
     .family = NetFamily::None,
     .loads = kNeedsBuildV8,
     .build = &kEDuke32Switches,
     .switches = kEDuke32NetSwitches},
    {.program = "nblood",
     .games = kBlood,
     .family = NetFamily::None,
     .loads = kVanilla,
     .build = &kNBloodSwitches,
     .switches = kNBloodNetSwitches},
    // VoidSW: -setupfile is read past and ignored, -net hands the rest of the line to the old
    // modem and IPX driver; no switch of the table's.
    {.program = "voidsw",
     .games = kShadowWarrior,
     .family = NetFamily::None,
     .loads = kNeedsBuildV8,
     .build = &kVoidSwSwitches},
    {.program = "raze",
     .games = kDuke3d | kBlood | kShadowWarrior,
     .family = NetFamily::None,
     .loads = kNeedsBuildV8,
     .build = &kRazeSwitches,
     .switches = kRazeFolderSwitches},
    {.program = "jfduke3d",
     .games = kDuke3d,
     .family = NetFamily::None,
     .loads = kVanilla,
     .build = &kJfDuke3dSwitches},
    {.program = "jfsw",
     .games = kShadowWarrior,
     .family = NetFamily::None,
     .loads = kVanilla,
     .build = &kVoidSwSwitches},
    // Ion Fury's engine, EDuke32 built for its own data (fury.grp): none of the launcher's
    // games, so it is known by name but offered for no game; its line is EDuke32's.
    {.program = "fury",
     .games = 0,
     .family = NetFamily::None,
     .loads = kNeedsBuildV8,
     .switches = kEDuke32NetSwitches},
}};

// Here the program keeps its extension, unlike in kEngines. The second text is a section name and
// has to match one in kGameRows for the game's bit and name to be found.
const std::array<DosGame, 7> kDosGames = {{
    {"DOOM.EXE", "doom"},
    {"DOOM2.EXE", "doom2"},
    {"HERETIC.EXE", "heretic"},
    {"HEXEN.EXE", "hexen"},
    {"DUKE3D.EXE", "duke3d"},
    {"BLOOD.EXE", "blood"},
    {"SW.EXE", "sw"},
}};

namespace {
struct GameRow {
    const char* section;
    const char* name;
    unsigned bit;
};

// gameNames() lists games in this order, whatever order the bits were combined in.
constexpr std::array<GameRow, 7> kGameRows = {{{"doom", "Doom", kDoom},
                                               {"doom2", "Doom2", kDoom2},
                                               {"heretic", "Heretic", kHeretic},
                                               {"hexen", "Hexen", kHexen},
                                               {"duke3d", "Duke3D", kDuke3d},
                                               {"blood", "Blood", kBlood},
                                               {"sw", "Shadow Warrior", kShadowWarrior}}};

// The section must match exactly, case included: "Doom" finds no row where "doom" does.
const GameRow* gameRow(const QString& section) {
    for (const GameRow& g : kGameRows)
        if (section == QLatin1String(g.section)) return &g;
    return nullptr;
}
}  // namespace

// An unknown section gives 0, which overlaps no engine's set of games.
unsigned gameBit(const QString& section) {
    const GameRow* g = gameRow(section);
    return g ? g->bit : 0;
}

// An unknown section comes back as written, so a message still has something to show.
QString gameName(const QString& section) {
    const GameRow* g = gameRow(section);
    return g ? QString::fromLatin1(g->name) : section;
}

QString gameNames(unsigned games) {
    QStringList names;
    for (const GameRow& g : kGameRows)
        if (games & g.bit) names << QString::fromLatin1(g.name);
    // Covers no game (empty text) and a single one (its name alone), so takeLast() below has a
    // name to take. Duke3D, Blood and Shadow Warrior together give "Duke3D, Blood and Shadow
    // Warrior".
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// "GZDoom.EXE" becomes "gzdoom" and matches; the whole name has to agree, so "gzdoom-old" gives
// null.
const EngineKind* engineByFileName(const QString& fileName) {
    QString name = fileName.toLower();
    if (name.endsWith(QLatin1String(".exe"))) name.chop(4);
    for (const EngineKind& e : kEngines)
        if (name == QLatin1String(e.program)) return &e;
    return nullptr;
}

const DosGame* dosGameByFileName(const QString& fileName) {
    for (const DosGame& g : kDosGames)
        if (fileName.compare(QLatin1String(g.program), Qt::CaseInsensitive) == 0) return &g;
    return nullptr;
}

// The distance from the start of the table: chocolate-doom is 0, jfsw 20. The pointer must come
// from kEngines itself, since a copy of a row has no place in it. Null gives 21, after every
// engine.
int engineRank(const EngineKind* engine) {
    return engine ? static_cast<int>(engine - kEngines.data()) : static_cast<int>(kEngines.size());
}

const BuildPort* buildPortOf(const EngineKind* engine) { return engine ? engine->build : nullptr; }

const EngineSwitches& switchesOf(const EngineKind* engine) {
    static constexpr EngineSwitches kNone{.networkPlay = false};
    return engine ? engine->switches : kNone;
}

// True for the rows built on kZDoomFamily. dsda-doom loads UDMF but lacks the ZDoom bit, so it
// gives false, as null does.
bool warpsByName(const EngineKind* engine) { return engine && (engine->loads & kNeedsZDoom); }

QString internetFamiliesText() {
    return QStringLiteral(
        "Internet play works with chocolate-doom, crispy-doom and their Heretic and Hexen "
        "versions, and with uzdoom, gzdoom, lzdoom and zdoom.");
}
