// Today's engines found on a PATH of stand-ins by their program names, and the found list's
// lines for the games they play.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engines/discovery.h"
#include "engines/found_list.h"
#include "engines/search_places.h"
#include "engines/wad_fixture.h"

namespace {

TEST(TodaysEnginesFound, ByTheirProgramNamesOnPath) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath("bin");
    const QString data = root.filePath("wads");
    // As their packages and releases name them; Helion's release names it with a capital.
    const std::pair<const char*, const char*> programs[] = {
        {"uzdoom", "uzdoom"},       {"nugget-doom", "nugget-doom"}, {"eternity", "eternity"},
        {"doomretro", "doomretro"}, {"Helion", "helion"},           {"fury", "fury"},
    };
    for (const auto& [file, program] : programs) putFile(bin, file, "#!/bin/sh\n", true);
    putFile(bin, "nugget", "#!/bin/sh\n", true);  // no engine of that name
    putFile(data, "freedoom2.wad", wadBytes(kFreedoom2Lumps));

    // The PATH is the stand-ins' folder alone.
    SearchPlaces places;
    places.programFolders = {bin};
    places.dataFolders = {data};
    const Findings found = findEngines(places);

    QStringList names;
    for (const FoundProgram& p : found.programs) {
        ASSERT_NE(p.engine, nullptr) << p.path.toStdString();
        names << QLatin1String(p.engine->program);
    }
    for (const auto& [file, program] : programs)
        EXPECT_TRUE(names.contains(QLatin1String(program))) << file;
    EXPECT_EQ(names.size(), std::size(programs));

    // Doom II's lines: the Doom engines among them, in the table's order; Ion Fury's engine
    // plays no game of the launcher's and gets no line.
    QStringList lines;
    for (const FoundEntry& e : foundEntries(found, "doom2")) lines << e.line;
    EXPECT_EQ(lines, QStringList({"nugget-doom — freedoom2.wad (Freedoom: Phase 2)",
                                  "eternity — freedoom2.wad (Freedoom: Phase 2)",
                                  "doomretro — freedoom2.wad (Freedoom: Phase 2)",
                                  "uzdoom — freedoom2.wad (Freedoom: Phase 2)",
                                  "Helion — freedoom2.wad (Freedoom: Phase 2)"}));
    for (const char* section : {"duke3d", "blood", "sw"})
        for (const FoundEntry& e : foundEntries(found, section))
            EXPECT_FALSE(e.line.startsWith("fury")) << section;
}

}  // namespace
