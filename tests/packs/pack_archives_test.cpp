// Real archives made by bsdtar and 7z: their directories, their unpacking into the cache, the
// reuse of an unpacked pack, and the files a run takes from them.
#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

#include <QDirIterator>
#include <functional>
#include <thread>
#include <vector>

#include "packs/pack_cache.h"
#include "packs/pack_disk.h"
#include "packs/pack_files.h"
#include "packs/pack_fixture.h"
#include "platform/path_text.h"
#include "support/qstring_print.h"

namespace {

// Each test builds a source tree with put, packs it into the levels folder with a real archiver,
// and then asks the pack code which files a run would get. The archives are named relative to that
// folder, and what is unpacked goes below cache.
class PackArchivesTest : public PackTest {
  protected:
    // The pack of the well-known download: a patch and two WADs in a folder of their own,
    // with a description; the second WAD comes first in the archive.
    void putPackFiles() {
        // The two WADs are built with different map names, so a comparison of bytes can tell
        // whether one has been handed out in place of the other.
        put("src/btsx/btsx_e1.deh", kPatchText);
        put("src/btsx/btsx_e1b.wad", levelWad("MAP09"));
        put("src/btsx/btsx_e1a.wad", levelWad("MAP01"));
        put("src/btsx/readme.txt", "Back to Saturn X\n");
    }
    // These names go to the archiver as its member list, so they fix the order inside the archive.
    // The e1b WAD stands before e1a, so a result sorted by name would not pass for one in archive
    // order.
    const QStringList packOrder = {"btsx/btsx_e1.deh", "btsx/btsx_e1b.wad", "btsx/btsx_e1a.wad",
                                   "btsx/readme.txt"};

    // With no format flag set, an archive can't be handed to this engine whole, so its members
    // have to come out of the cache.
    static PackReader crispy() { return {"crispy-doom", 0, {}}; }

    static QStringList pathsOf(const PackListing& listing) {
        QStringList out;
        for (const PackMember& m : listing.members) out << m.path;
        return out;
    }
};

// Lists the same four files from each kind of archive and checks path, size and kind for every
// member. 7z is optional here: without it the zip and the tar are still checked.
TEST_F(PackArchivesTest, ZipSevenZipAndTarListTheirMembersInTheirOwnOrder) {
    REQUIRE_TOOL("bsdtar");
    putPackFiles();
    ASSERT_TRUE(bsdtar("src", "levels/btsx.zip", "zip", packOrder));
    ASSERT_TRUE(bsdtar("src", "levels/btsx.tar", "pax", packOrder));
    QStringList archives = {"levels/btsx.zip", "levels/btsx.tar"};
    if (haveTool("7z")) {
        // The command runs with src as its folder, so the members keep paths such as
        // btsx/btsx_e1.deh. The archive itself lies outside src and is given by its path from the
        // fixture.
        ASSERT_TRUE(run("src", "7z", QStringList{"a", "-bd", path("levels/btsx.7z")} + packOrder));
        archives << "levels/btsx.7z";
    }
    for (const QString& archive : archives) {
        const PackListing listing = listPack(path(archive));
        EXPECT_TRUE(listing.error.isEmpty()) << archive << listing.error;
        // 7z sorts its members by itself; the others keep the order they were given.
        if (!archive.endsWith(".7z")) {
            EXPECT_EQ(pathsOf(listing), packOrder) << archive;
        }
        // The files were named one by one to the archiver, so the btsx folder adds no member of
        // its own and the count stays at four. This also catches a 7z listing with a member
        // missing, as its order isn't compared.
        ASSERT_EQ(listing.members.size(), 4) << archive;
        for (const PackMember& m : listing.members) {
            // The source file is the measure, so a listing has to report the unpacked size, even
            // where the archive stores the member compressed.
            EXPECT_EQ(m.size, QFileInfo(path("src/" + m.path)).size()) << archive << m.path;
            const PackKind want = m.path.endsWith(".wad")   ? PackKind::Wad
                                  : m.path.endsWith(".deh") ? PackKind::Patch
                                                            : PackKind::Text;
            EXPECT_EQ(m.kind, want) << archive << m.path;
        }
    }
}

// Mixes an archive with a loose patch in one selection, to show how the two are merged: WADs and
// patches are collected in separate lists, each in the order of the selection and then of the
// archive.
TEST_F(PackArchivesTest, AnEngineThatReadsNoArchiveGetsTheUnpackedWadsAndPatches) {
    REQUIRE_TOOL("bsdtar");
    putPackFiles();
    put("levels/plain.deh", kPatchText);
    ASSERT_TRUE(bsdtar("src", "levels/btsx_e1.zip", "zip", packOrder));
    const PackReader crispy{"crispy-doom", 0, {}};
    const RunFiles files =
        preparedRunFiles(path("levels"), {"btsx_e1.zip", "plain.deh"}, crispy, cache);
    ASSERT_TRUE(files.error.isEmpty()) << files.error;
    // The counts are asserted because the checks below index into both lists, and a shorter list
    // would be read past its end.
    ASSERT_EQ(files.wads.size(), 2);
    ASSERT_EQ(files.patches.size(), 2);
    // The archive's own order; the chosen patch before the pack's.
    EXPECT_TRUE(files.wads[0].endsWith("/files/btsx/btsx_e1b.wad")) << files.wads[0];
    EXPECT_TRUE(files.wads[1].endsWith("/files/btsx/btsx_e1a.wad")) << files.wads[1];
    // A loose file is used where it lies, so its path points into levels and not into the cache.
    EXPECT_EQ(files.patches[0], path("levels/plain.deh"));
    EXPECT_TRUE(files.patches[1].endsWith("/files/btsx/btsx_e1.deh")) << files.patches[1];
    EXPECT_EQ(readBytes(files.wads[0]), levelWad("MAP09"));
    EXPECT_EQ(readBytes(files.patches[1]), kPatchText);
    // One folder for the one archive; the loose patch adds none. A caller can use these folders to
    // hold the unpacked packs while a game runs, as the trimming test does with holdForGame.
    ASSERT_EQ(files.packFolders.size(), 1);
    EXPECT_TRUE(files.packFolders[0].startsWith(cache + "/")) << files.packFolders[0];
    // Planning now gives the same files, from the cache.
    const RunFiles planned =
        plannedRunFiles(path("levels"), {"btsx_e1.zip", "plain.deh"}, crispy, cache);
    EXPECT_EQ(planned.wads, files.wads);
    EXPECT_EQ(planned.patches, files.patches);
}

// Goes through what a reader's flags decide: an archive passed on whole, a zip passed on whole
// with its patch unpacked beside it, and a .pk3 refused with an error that names the engines able
// to take it.
TEST_F(PackArchivesTest, EnginesThatReadTheFormatGetTheArchiveAndPk3IsRefusedToOthers) {
    REQUIRE_TOOL("bsdtar");
    putPackFiles();
    ASSERT_TRUE(bsdtar("src", "levels/mod.pk3", "zip", packOrder));
    ASSERT_TRUE(bsdtar("src", "levels/pack.zip", "zip", packOrder));
    const PackReader gzdoom{"gzdoom", kReadsZip | kReadsPk3 | kReads7z, {}};
    const RunFiles zdoom = preparedRunFiles(path("levels"), {"mod.pk3", "pack.zip"}, gzdoom, cache);
    EXPECT_TRUE(zdoom.error.isEmpty()) << zdoom.error;
    // Both archives stay in the order they were chosen, and the WADs inside them are not listed a
    // second time.
    EXPECT_EQ(zdoom.wads, QStringList({path("levels/mod.pk3"), path("levels/pack.zip")}));
    // The zip's patch, which engines do not load from inside a zip, comes unpacked; the .pk3 is
    // its engine's own and stays whole.
    ASSERT_EQ(zdoom.patches.size(), 1);
    EXPECT_TRUE(zdoom.patches[0].endsWith("/files/btsx/btsx_e1.deh")) << zdoom.patches[0];
    // Just the zip has a pack folder. The .pk3 holds the same members, yet leaves nothing in the
    // cache.
    EXPECT_EQ(zdoom.packFolders.size(), 1);
    put("src/only.wad", levelWad());
    ASSERT_TRUE(bsdtar("src", "levels/only.zip", "zip", {"only.wad"}));
    // The shared cache already holds the folder unpacked above, so a cache path of its own is
    // needed to show that this run creates nothing at all.
    const QString other = work.filePath("other-cache");
    const RunFiles whole = preparedRunFiles(path("levels"), {"only.zip"}, gzdoom, other);
    EXPECT_EQ(whole.wads, QStringList({path("levels/only.zip")}));
    EXPECT_TRUE(whole.patches.isEmpty());
    EXPECT_FALSE(QDir(other).exists()) << "nothing is unpacked from a zip without a patch";

    // A .pk3 made as a zip still needs its own flag: kReadsZip alone doesn't admit it. The names
    // in the third field are the ones the error offers instead.
    const PackReader woof{"woof", kReadsZip, {"gzdoom", "lzdoom"}};
    const RunFiles refused = preparedRunFiles(path("levels"), {"mod.pk3"}, woof, cache);
    EXPECT_TRUE(refused.error.contains("woof can not read")) << refused.error;
    EXPECT_TRUE(refused.error.contains("mod.pk3")) << refused.error;
    EXPECT_TRUE(refused.error.contains("gzdoom, lzdoom")) << refused.error;
    EXPECT_TRUE(refused.wads.isEmpty());
    // A hundred equal bytes form no archive directory. The reader has the right flag for .pk3, so
    // the refusal must come from looking into the file and not from its extension.
    writeBytes(path("levels/broken.pk3"), QByteArray(100, 'p'));
    const RunFiles broken = preparedRunFiles(path("levels"), {"broken.pk3"}, gzdoom, cache);
    EXPECT_TRUE(broken.error.contains("broken.pk3") && broken.error.contains("damaged"))
        << broken.error;
    EXPECT_TRUE(broken.wads.isEmpty()) << "a damaged archive reaches no engine";
    // With the third field empty there is no engine to suggest, and the message takes its other
    // form.
    const RunFiles none =
        preparedRunFiles(path("levels"), {"mod.pk3"}, PackReader{"crispy-doom", 0, {}}, cache);
    EXPECT_TRUE(none.error.contains("None of the engines")) << none.error;
}

TEST_F(PackArchivesTest, NamesKeepTheirBytesAndNestedFoldersTheirPlaces) {
    REQUIRE_TOOL("bsdtar");
    // The single byte E9 is é in Latin-1 but is not valid UTF-8 on its own, so the name survives
    // only if pathText and pathBytes carry it through unchanged in both directions.
    const QString latin1 = pathText("caf\xe9.wad");
    QByteArray file;
    ASSERT_TRUE(pathBytes(path("src/deep/er/") + latin1, &file));
    QDir().mkpath(path("src/deep/er"));
    // Opened through the C library with the raw bytes, so that the name on disk is exactly the one
    // under test and no QString conversion takes part.
    FILE* f = std::fopen(file.constData(), "wb");
    ASSERT_NE(f, nullptr);
    const QByteArray wad = levelWad();
    std::fwrite(wad.constData(), 1, size_t(wad.size()), f);
    std::fclose(f);
    // The folder is named instead of the file, so the archiver finds the odd name by itself, and
    // deep and er are packed as entries too. They must not be counted among the WADs.
    ASSERT_TRUE(bsdtar("src", "levels/odd.tar", "ustar", {"deep"}));
    const RunFiles files =
        preparedRunFiles(path("levels"), {"odd.tar"}, PackReader{"crispy-doom", 0, {}}, cache);
    ASSERT_TRUE(files.error.isEmpty()) << files.error;
    ASSERT_EQ(files.wads.size(), 1);
    EXPECT_TRUE(files.wads[0].endsWith("/files/deep/er/" + latin1)) << files.wads[0];
    // Matching text alone would not prove that the file can be found again; this looks it up on
    // disk under the returned name.
    EXPECT_TRUE(isPlainFile(files.wads[0]));
}

TEST_F(PackArchivesTest, ALaterRunReusesThePackWithoutReadingTheArchive) {
    REQUIRE_TOOL("bsdtar");
    putPackFiles();
    ASSERT_TRUE(bsdtar("src", "levels/pack.zip", "zip", packOrder));
    const PackReader crispy{"crispy-doom", 0, {}};
    const RunFiles first = preparedRunFiles(path("levels"), {"pack.zip"}, crispy, cache);
    ASSERT_TRUE(first.error.isEmpty()) << first.error;

    // The same size, time and central directory, but members' bytes no archive reader takes:
    // only the cache can answer.
    struct stat st {};
    // Size and times are taken before the rewrite, which would otherwise change the modification
    // time and make the archive look new.
    ASSERT_EQ(::stat(path("levels/pack.zip").toUtf8().constData(), &st), 0);
    const QByteArray original = readBytes(path("levels/pack.zip"));
    // A zip without a comment ends in a 22-byte record whose bytes 16 to 19 give the offset of the
    // central directory, little-endian. That is 22 - 16 = 6 bytes before the end of the file.
    const qsizetype directory =
        qFromLittleEndian<quint32>(original.constData() + original.size() - 6);
    // Confirms that the offset does lead to a central directory entry. With an archive comment at
    // the end, the six bytes would have been counted from the wrong place.
    ASSERT_EQ(original.mid(directory, 4), QByteArray("PK\1\2"));
    // As many filler bytes as there were before the directory keep the file's length and the
    // directory's offset unchanged.
    writeBytes(path("levels/pack.zip"), QByteArray(directory, 'x') + original.mid(directory));
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    // Has to follow the write, which sets a new time. The timespec values restore the nanoseconds
    // as well, so a comparison finer than whole seconds still matches.
    ASSERT_EQ(::utimensat(AT_FDCWD, path("levels/pack.zip").toUtf8().constData(), times, 0), 0);
    const RunFiles second = preparedRunFiles(path("levels"), {"pack.zip"}, crispy, cache);
    EXPECT_TRUE(second.error.isEmpty()) << second.error;
    EXPECT_EQ(second.wads, first.wads);

    // A changed archive is unpacked afresh, into a folder of its own.
    put("src/btsx/btsx_e1a.wad", levelWad("MAP02"));
    ASSERT_TRUE(QFile::remove(path("levels/pack.zip")));
    ASSERT_TRUE(bsdtar("src", "levels/pack.zip", "zip", packOrder));
    const RunFiles changed = preparedRunFiles(path("levels"), {"pack.zip"}, crispy, cache);
    ASSERT_TRUE(changed.error.isEmpty()) << changed.error;
    EXPECT_NE(changed.packFolders, first.packFolders);
    // The second WAD is btsx_e1a.wad, following packOrder, and that is the one rewritten with
    // another map.
    EXPECT_EQ(readBytes(changed.wads[1]), levelWad("MAP02"));
}

// Covers swaps that size and time can't reveal. Each case prepares one archive, replaces it with
// another of equal size, restores the times, and expects the new contents from a new folder.
TEST_F(PackArchivesTest, ASwappedPackOfTheSameSizeAndTimeIsUnpackedAfresh) {
    REQUIRE_TOOL("bsdtar");
    REQUIRE_TOOL("7z");
    // The pack before and after: members of one size, stored, so both archives have one size.
    put("old/UPDATE.WAD", levelWad("MAP01"));
    put("new/CHANGE.WAD", levelWad("MAP02"));
    put("same/UPDATE.WAD", levelWad("MAP03"));
    struct Case {
        const char* archive;
        const char* swapFolder;  // the files of the swapped pack
        const char* member;      // its WAD
        std::function<bool(const char* folder, const QString& archive)> make;
    };
    // Stored members keep the archive's size tied to the sizes of its files and names, which
    // compression would let drift with the contents. The ustar variant below needs no such option,
    // as it doesn't compress.
    const auto zip = [&](const char* folder, const QString& archive) {
        return bsdtar(folder, archive, "zip", QDir(path(folder)).entryList(QDir::Files),
                      {"--options", "zip:compression=store"});
    };
    const auto tar = [&](const char* folder, const QString& archive) {
        return bsdtar(folder, archive, "ustar", QDir(path(folder)).entryList(QDir::Files));
    };
    // Takes UPDATE.WAD by name, so it suits the folders old and same, but not new, whose file is
    // CHANGE.WAD.
    const auto sevenZip = [&](const char* folder, const QString& archive) {
        return run(folder, "7z", {"a", "-bd", "-mx0", path(archive), "UPDATE.WAD"});
    };
    // The first case changes the member's name; the others keep it and change just the contents.
    // Ustar headers hold no checksum of the contents, so in the tar case the listing of names and
    // sizes gives no sign of the swap.
    const Case cases[] = {
        {"update.zip", "new", "CHANGE.WAD", zip},
        {"update2.zip", "same", "UPDATE.WAD", zip},
        {"update.tar", "same", "UPDATE.WAD", tar},
        {"update.7z", "same", "UPDATE.WAD", sevenZip},
    };
    for (const Case& c : cases) {
        const QString archive = QString("levels/") + c.archive;
        ASSERT_TRUE(c.make("old", archive)) << c.archive;
        const RunFiles first = preparedRunFiles(path("levels"), {c.archive}, crispy(), cache);
        ASSERT_TRUE(first.error.isEmpty()) << first.error;
        ASSERT_EQ(first.wads.size(), 1) << c.archive;

        struct stat st {};
        ASSERT_EQ(::stat(path(archive).toUtf8().constData(), &st), 0);
        ASSERT_TRUE(QFile::remove(path(archive)));
        ASSERT_TRUE(c.make(c.swapFolder, archive)) << c.archive;
        // If the sizes differed, the cache could notice the swap by size alone and the case would
        // prove nothing.
        ASSERT_EQ(QFileInfo(path(archive)).size(), qint64(st.st_size)) << c.archive;
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path(archive).toUtf8().constData(), times, 0), 0);

        const RunFiles swapped = preparedRunFiles(path("levels"), {c.archive}, crispy(), cache);
        ASSERT_TRUE(swapped.error.isEmpty()) << swapped.error;
        ASSERT_EQ(swapped.wads.size(), 1) << c.archive;
        EXPECT_TRUE(swapped.wads[0].endsWith(QString("/") + c.member)) << swapped.wads[0];
        // Where the member keeps its name, the path check above would pass for the old file too,
        // so the bytes have to decide.
        EXPECT_EQ(readBytes(swapped.wads[0]), readBytes(path(c.swapFolder) + "/" + c.member))
            << c.archive;
        EXPECT_NE(swapped.packFolders, first.packFolders) << c.archive;
    }
}

TEST_F(PackArchivesTest, TwoRunsAtOnceUnpackOnceAndNeitherSeesAHalfDoneFolder) {
    REQUIRE_TOOL("bsdtar");
    putPackFiles();
    // The 4 MiB member makes unpacking take long enough for the threads to overlap.
    put("src/btsx/big.wad", wadOf({{"MAP01", QByteArray(4 << 20, 'm')}}));
    ASSERT_TRUE(bsdtar("src", "levels/pack.zip", "zip", packOrder + QStringList{"btsx/big.wad"},
                       {"--options", "zip:compression=store"}));
    const QString archive = path("levels/pack.zip");
    // Sized before the threads start and not changed afterwards, so each thread can write its own
    // element through a reference that stays valid.
    std::vector<CachedPack> results(4);
    std::vector<std::thread> runs;
    for (CachedPack& r : results)
        runs.emplace_back([&r, &archive, this] { r = unpackedPack(archive, cache); });
    // All threads are joined before any result is read. It also has to come before the assertions,
    // because a failed one returns, and destroying a thread that is still joinable ends the
    // program.
    for (std::thread& t : runs) t.join();
    for (const CachedPack& r : results) {
        ASSERT_TRUE(r.error.isEmpty()) << r.error;
        EXPECT_EQ(r.folder, results[0].folder);
        EXPECT_EQ(r.members.size(), 5);
        // A WAD with one lump adds a 12-byte header and one 16-byte directory entry to its data:
        // 4194304 + 28 = 4194332 bytes. A file still being written would be shorter.
        EXPECT_EQ(QFileInfo(r.files + "/btsx/big.wad").size(), (4 << 20) + 28);
    }
    // One pack folder and the index: no second copy, nothing half-done left, the lock gone.
    QStringList top = QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The lists are compared position by position, so this relies on the pack's key sorting before
    // "index".
    top.sort();
    const QString key = QFileInfo(results[0].folder).fileName();
    EXPECT_EQ(top, QStringList({key, "index"}));
}

TEST_F(PackArchivesTest, TrimmingKeepsWhatARunningGameHoldsAndWhatWasUsedLately) {
    REQUIRE_TOOL("bsdtar");
    const PackReader crispy{"crispy-doom", 0, {}};
    QStringList folders;
    for (const QString name : {"a", "b", "c"}) {
        put("src/" + name + ".wad", levelWad());
        ASSERT_TRUE(bsdtar("src", "levels/" + name + ".zip", "zip", {name + ".wad"}));
        const RunFiles files = preparedRunFiles(path("levels"), {name + ".zip"}, crispy, cache);
        ASSERT_TRUE(files.error.isEmpty()) << files.error;
        folders << files.packFolders;
    }
    // All three unused for a week; a game holds the first; the last was used just now.
    for (const QString& folder : folders.first(2)) {
        // The time of the file named used marks the last use. Just the first two folders are set
        // back, by 604800 seconds; the third keeps the time of its preparation a moment ago.
        const QByteArray used = (folder + "/used").toUtf8();
        struct utimbuf old {};
        old.actime = old.modtime = time(nullptr) - 7 * 24 * 3600;
        ASSERT_EQ(::utime(used.constData(), &old), 0);
    }
    const qintptr hold = holdForGame(folders[0]);
    ASSERT_GE(hold, 0);
    EXPECT_TRUE(isHeld(folders[0]));
    // With a limit of zero bytes any pack is too much, so a folder survives by being held or by
    // being used within the last 60 seconds. The first is a week old but held, the second is
    // neither, and the third is recent.
    trimPackCache(cache, CacheBounds{.maxBytes = 0, .maxAgeSeconds = 3600, .recentSeconds = 60},
                  {});
    EXPECT_TRUE(QFileInfo::exists(folders[0])) << "held by a game";
    EXPECT_FALSE(QFileInfo::exists(folders[1])) << "old and not held";
    EXPECT_TRUE(QFileInfo::exists(folders[2])) << "used just now";
    // Emptying doesn't spare recent use: the third folder goes now, and just the held one is kept.
    const EmptiedCache emptied = emptyPackCache(cache);
    EXPECT_EQ(emptied.removed, 1);
    EXPECT_EQ(emptied.kept, 1);
    // The hold must last until the counts above are checked. Once it is released, the same call
    // removes the first folder too.
    releaseHold(hold);
    EXPECT_FALSE(isHeld(folders[0]));
    EXPECT_EQ(emptyPackCache(cache).removed, 1);
    EXPECT_FALSE(QFileInfo::exists(folders[0]));
}

}  // namespace
