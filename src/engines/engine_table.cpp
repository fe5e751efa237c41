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
constexpr unsigned kBoomPorts = kLimitRemoving | kNeedsBoom;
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
}  // namespace

const std::array<EngineKind, 21> kEngines = {{
    {.program = "chocolate-doom",
     .games = kDoomGames,
     .family = NetFamily::Chocolate,
     .loads = kVanilla},
    {.program = "crispy-doom",
     .games = kDoomGames,
     .family = NetFamily::Chocolate,
     .loads = kLimitRemoving},
    {.program = "chocolate-heretic",
     .games = kHeretic,
     .family = NetFamily::Chocolate,
     .loads = kVanilla},
    {.program = "crispy-heretic",
     .games = kHeretic,
     .family = NetFamily::Chocolate,
     .loads = kLimitRemoving},
    {.program = "chocolate-hexen",
     .games = kHexen,
     .family = NetFamily::Chocolate,
     .loads = kVanilla},
    {.program = "crispy-hexen",
     .games = kHexen,
     .family = NetFamily::Chocolate,
     .loads = kLimitRemoving},
    {.program = "prboom-plus",
     .games = kDoomGames,
     .family = NetFamily::None,
     .loads = kMbf21Ports},
    {.program = "dsda-doom",
     .games = kIdGames,
     .family = NetFamily::None,
     .loads = kMbf21Ports | kNeedsHexenFormat | kNeedsUdmf},
    {.program = "woof",
     .games = kDoomGames,
     .family = NetFamily::None,
     .loads = kMbf21Ports,
     .archives = kZipArchives},
    {.program = "gzdoom",
     .games = kIdGames,
     .family = NetFamily::ZDoom,
     .loads = kZDoomFamily | kNeedsMbf21,
     .archives = kZDoomArchives},
    {.program = "lzdoom",
     .games = kIdGames,
     .family = NetFamily::ZDoom,
     .loads = kZDoomFamily,
     .archives = kZDoomArchives},
    {.program = "zdoom",
     .games = kIdGames,
     .family = NetFamily::ZDoom,
     .loads = kZDoomFamily,
     .archives = kZDoomArchives},
    {.program = "zandronum",
     .games = kIdGames,
     .family = NetFamily::None,
     .loads = kZDoomFamily,
     .archives = kZDoomArchives},
    {.program = "odamex", .games = kDoomGames, .family = NetFamily::None, .loads = kBoomPorts},
    {.program = "eduke32",
     .games = kDuke3d,
     .family = NetFamily::None,
     .loads = kNeedsBuildV8,
     .build = &kEDuke32Switches},
    {.program = "rednukem",
     .games = kDuke3d,
     .family = NetFamily::None,
     .loads = kNeedsBuildV8,
     .build = &kEDuke32Switches},
    {.program = "nblood",
     .games = kBlood,
     .family = NetFamily::None,
     .loads = kVanilla,
     .build = &kNBloodSwitches},
    {.program = "voidsw",
     .games = kShadowWarrior,
     .family = NetFamily::None,
     .loads = kNeedsBuildV8,
     .build = &kVoidSwSwitches},
    {.program = "raze",
     .games = kDuke3d | kBlood | kShadowWarrior,
     .family = NetFamily::None,
     .loads = kNeedsBuildV8,
     .build = &kRazeSwitches},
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
}};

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

constexpr std::array<GameRow, 7> kGameRows = {{{"doom", "Doom", kDoom},
                                               {"doom2", "Doom2", kDoom2},
                                               {"heretic", "Heretic", kHeretic},
                                               {"hexen", "Hexen", kHexen},
                                               {"duke3d", "Duke3D", kDuke3d},
                                               {"blood", "Blood", kBlood},
                                               {"sw", "Shadow Warrior", kShadowWarrior}}};

const GameRow* gameRow(const QString& section) {
    for (const GameRow& g : kGameRows)
        if (section == QLatin1String(g.section)) return &g;
    return nullptr;
}
}  // namespace

unsigned gameBit(const QString& section) {
    const GameRow* g = gameRow(section);
    return g ? g->bit : 0;
}

QString gameName(const QString& section) {
    const GameRow* g = gameRow(section);
    return g ? QString::fromLatin1(g->name) : section;
}

QString gameNames(unsigned games) {
    QStringList names;
    for (const GameRow& g : kGameRows)
        if (games & g.bit) names << QString::fromLatin1(g.name);
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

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

int engineRank(const EngineKind* engine) {
    return engine ? static_cast<int>(engine - kEngines.data()) : static_cast<int>(kEngines.size());
}

const BuildPort* buildPortOf(const EngineKind* engine) { return engine ? engine->build : nullptr; }

bool warpsByName(const EngineKind* engine) { return engine && (engine->loads & kNeedsZDoom); }

QString internetFamiliesText() {
    return QStringLiteral(
        "Internet play works with chocolate-doom, crispy-doom and their Heretic and Hexen "
        "versions, and with gzdoom, lzdoom and zdoom.");
}
