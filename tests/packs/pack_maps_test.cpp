// The maps of an archive read straight from it: each WAD streamed out of real zip, 7z and tar
// archives into a stand-in that the map list, the needs and the drawing read as they read the
// WAD itself, with nothing unpacked.
#include "packs/pack_maps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>

#include "maps/map_fixture.h"
#include "maps/map_list.h"
#include "packs/pack_cache.h"
#include "packs/pack_files.h"
#include "packs/pack_fixture.h"
#include "support/qstring_print.h"

namespace {

class PackMapsTest : public PackTest {
  protected:
    QByteArray freedoom2;
    QByteArray packWad;  // MAP07 and MAP08 named by UMAPINFO, with music behind them
    QByteArray udmfWad;

    void SetUp() override {
        PackTest::SetUp();
        SKIP_WITHOUT_FREEDOOM();
        freedoom2 = fileBytes(kFreedoom2);
        std::vector<NamedLump> lumps = mapLumps(freedoom2, "MAP07");
        const std::vector<NamedLump> map08 = mapLumps(freedoom2, "MAP08");
        lumps.insert(lumps.end(), map08.begin(), map08.end());
        lumps.push_back({"UMAPINFO", "map MAP07 { levelname = \"Outpost Omega\" }"});
        QByteArray music(256 << 10, '\0');
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(music.data()), music.size() / 4);
        lumps.push_back({"D_RUNNIN", music});
        packWad = wadOf(lumps);
        const std::vector<NamedLump> udmf = {
            {"MAP01", {}},
            {"TEXTMAP",
             "namespace = \"zdoom\";\nvertex { x = 0; y = 0; }\nvertex { x = 64; y = 0; }\n"
             "linedef { v1 = 0; v2 = 1; sidefront = 0; }"},
            {"ENDMAP", {}}};
        udmfWad = wadOf(udmf);
        put("src/pack/mypack.wad", packWad);
        put("src/pack/udmf.wad", udmfWad);
        put("src/pack/readme.txt", "Outpost Omega\n");
    }

    // The archive of the pack in the format given, made by the real tools.
    bool make(const QString& archive) {
        const QStringList members = {"pack/mypack.wad", "pack/udmf.wad", "pack/readme.txt"};
        if (archive.endsWith(".7z")) {
            if (!haveTool("7z")) return false;
            return run("src", "7z", QStringList{"a", "-bd", path("levels/" + archive)} + members);
        }
        return bsdtar("src", "levels/" + archive, archive.endsWith(".zip") ? "zip" : "pax",
                      members);
    }

    // The stand-ins written as files below the folder, as the list reads them.
    QStringList written(const ArchiveMaps& maps, const QString& folder) {
        QStringList out;
        for (qsizetype i = 0; i < maps.members.size(); ++i) {
            const QString file = QString("%1/%2/%3")
                                     .arg(folder)
                                     .arg(i)
                                     .arg(QString::fromUtf8(maps.members[i].path).section('/', -1));
            put(QDir(work.path()).relativeFilePath(file), maps.members[i].standIn);
            out << file;
        }
        return out;
    }

    static QStringList lines(const MapList& list) {
        QStringList out;
        for (const MapChoice& m : list.maps) out << m.line;
        return out;
    }

    // What the list, the needs and the drawing make of the files, against the plain WADs.
    void expectAsPlain(const QStringList& files, const char* what) {
        const QStringList plain = {path("src/pack/mypack.wad"), path("src/pack/udmf.wad")};
        const MapList expected = listMaps({}, plain);
        const MapList got = listMaps({}, files);
        EXPECT_EQ(lines(got), QStringList({"MAP01", "MAP07: Outpost Omega", "MAP08"})) << what;
        EXPECT_EQ(lines(got), lines(expected)) << what;
        EXPECT_EQ(got.needs, expected.needs) << what;
        EXPECT_NE(got.needs & 16u, 0u) << what << ": the UDMF map's need";
        EXPECT_EQ(deepNeeds(files), deepNeeds(plain)) << what;
        ASSERT_EQ(files.size(), 2) << what;
        for (const QByteArray marker : {"MAP07", "MAP08"}) {
            const MapRead a = readListedMap(files[0], marker, false);
            const MapRead b = readListedMap(plain[0], marker, false);
            EXPECT_TRUE(a.error.isEmpty()) << what << ": " << a.error;
            EXPECT_EQ(a.geometry.vertices.size(), b.geometry.vertices.size()) << what;
            EXPECT_EQ(a.geometry.lines.size(), b.geometry.lines.size()) << what;
            EXPECT_GT(a.geometry.lines.size(), 100u) << what;
            EXPECT_EQ(a.needs, b.needs) << what;
        }
    }
};

TEST_F(PackMapsTest, TheMapsOfEachFormatAreReadAsFromTheUnpackedWads) {
    REQUIRE_TOOL("bsdtar");
    for (const char* archive : {"mypack.zip", "mypack.7z", "mypack.tar"}) {
        if (!make(archive)) {
            ADD_FAILURE() << archive << " could not be made";
            continue;
        }
        // Kept whole while it streams, and read in two passes when too large for that.
        const ArchiveMapsBounds small{.wholeMember = 4096};
        for (const ArchiveMapsBounds& bounds : {ArchiveMapsBounds{}, small}) {
            const ArchiveMaps maps = readArchiveMaps(path(QString("levels/") + archive), bounds);
            ASSERT_TRUE(maps.error.isEmpty()) << maps.error;
            ASSERT_EQ(maps.members.size(), 2) << archive;
            EXPECT_EQ(maps.members[0].path, "pack/mypack.wad");
            EXPECT_EQ(maps.members[1].path, "pack/udmf.wad");
            EXPECT_LT(maps.members[0].standIn.size(), packWad.size() - (256 << 10))
                << "the music stays in the archive";
            const QString folder =
                path(QString("standins/%1-%2").arg(archive).arg(bounds.wholeMember));
            expectAsPlain(written(maps, folder), archive);
        }
    }
}

TEST_F(PackMapsTest, ChoosingTheArchiveUnpacksNothingAndReadsItOnce) {
    REQUIRE_TOOL("bsdtar");
    ASSERT_TRUE(make("mypack.zip"));
    const QString archive = path("levels/mypack.zip");
    QString error;
    const QStringList files = packMapFiles(archive, cache, false, &error);
    ASSERT_TRUE(error.isEmpty()) << error;
    expectAsPlain(files, "stand-ins");
    EXPECT_EQ(filesBelow(cache), QStringList()) << "nothing in the pack cache";
    for (const QString& f : files) EXPECT_TRUE(f.startsWith(cache + "-maps/")) << f;
    // The next choice finds them: the same files, the archive not read again (its members'
    // bytes spoilt, its size, time and central directory kept, it would be refused).
    struct stat st {};
    ASSERT_EQ(::stat(archive.toUtf8().constData(), &st), 0);
    const QByteArray original = readBytes(archive);
    const qsizetype directory =
        qFromLittleEndian<quint32>(original.constData() + original.size() - 6);
    const auto restamp = [&](const QByteArray& bytes) {
        writeBytes(archive, bytes);
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, archive.toUtf8().constData(), times, 0), 0);
    };
    restamp(QByteArray(directory, 'x') + original.mid(directory));
    EXPECT_EQ(packMapFiles(archive, cache, false, &error), files);
    EXPECT_TRUE(error.isEmpty()) << error;
    expectAsPlain(files, "stand-ins found again");
    restamp(original);
    // Once a run has unpacked the pack, the list reads the unpacked WADs.
    const RunFiles run =
        preparedRunFiles(path("levels"), {"mypack.zip"}, {"crispy-doom", 0, {}}, cache);
    ASSERT_TRUE(run.error.isEmpty()) << run.error;
    EXPECT_EQ(packMapFiles(archive, cache, false, &error), run.wads);
    // Emptying the cache takes the stand-ins too.
    emptyPackCache(cache);
    EXPECT_EQ(filesBelow(cache), QStringList());
    EXPECT_EQ(filesBelow(cache + "-maps"), QStringList());
}

TEST_F(PackMapsTest, TheStandInsKeepToTheirBoundTheOldestGoingFirst) {
    REQUIRE_TOOL("bsdtar");
    ASSERT_TRUE(make("old.zip"));
    ASSERT_TRUE(make("new.zip"));
    QString error;
    const QStringList old = packMapFiles(path("levels/old.zip"), cache, false, &error);
    const QStringList made = packMapFiles(path("levels/new.zip"), cache, false, &error);
    ASSERT_EQ(old.size(), 2);
    ASSERT_EQ(made.size(), 2);
    // The older set made a day before.
    const QString oldFolder = QFileInfo(QFileInfo(old[0]).path()).path();
    const qint64 dayAgo = QDateTime::currentSecsSinceEpoch() - 24 * 3600;
    struct utimbuf times {
        dayAgo, dayAgo
    };
    ASSERT_EQ(::utime(oldFolder.toUtf8().constData(), &times), 0);
    const qint64 oneSet = QFileInfo(made[0]).size() + QFileInfo(made[1]).size() + 4096;
    trimStandIns(cache, oneSet, 90 * 24 * 3600, {});
    EXPECT_FALSE(QFileInfo::exists(old[0]));
    EXPECT_TRUE(QFileInfo::exists(made[0]));
    // Asked again, the archive is read again.
    EXPECT_EQ(packMapFiles(path("levels/old.zip"), cache, false, &error), old);
    expectAsPlain(old, "made again");
    // None is kept past the age.
    trimStandIns(cache, oneSet * 4, -1, {});
    EXPECT_EQ(filesBelow(cache + "-maps"), QStringList());
}

TEST_F(PackMapsTest, ABuildGameGetsThePacksMapFilesAsTheyAre) {
    REQUIRE_TOOL("bsdtar");
    QByteArray map(4096, '\0');
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(map.data()), map.size() / 4);
    put("src/pack/E1L1.MAP", map);
    ASSERT_TRUE(bsdtar("src", "levels/duke.zip", "zip", {"pack/E1L1.MAP", "pack/mypack.wad"}));
    QString error;
    const QStringList maps = packMapFiles(path("levels/duke.zip"), cache, true, &error);
    ASSERT_TRUE(error.isEmpty()) << error;
    ASSERT_EQ(maps.size(), 1);
    EXPECT_TRUE(maps[0].endsWith("/E1L1.MAP")) << maps[0];
    EXPECT_EQ(readBytes(maps[0]), map);
    const QStringList wads = packMapFiles(path("levels/duke.zip"), cache, false, &error);
    ASSERT_EQ(wads.size(), 1);
    EXPECT_TRUE(wads[0].endsWith("/mypack.wad")) << wads[0];
}

TEST_F(PackMapsTest, ABrokenWadOrArchiveIsNamedAndTheOthersAreRead) {
    REQUIRE_TOOL("bsdtar");
    // A header whose directory lies past the file's end.
    QByteArray broken = packWad;
    qToLittleEndian<qint32>(qint32(broken.size() + 100), broken.data() + 8);
    put("src/pack/broken.wad", broken);
    ASSERT_TRUE(bsdtar("src", "levels/b.zip", "zip", {"pack/broken.wad", "pack/udmf.wad"}));
    const ArchiveMaps maps = readArchiveMaps(path("levels/b.zip"));
    ASSERT_TRUE(maps.error.isEmpty()) << maps.error;
    ASSERT_EQ(maps.members.size(), 2);
    EXPECT_FALSE(maps.members[0].error.isEmpty());
    EXPECT_TRUE(maps.members[0].standIn.isEmpty());
    EXPECT_TRUE(maps.members[1].error.isEmpty()) << maps.members[1].error;
    const MapList list = listMaps({}, written(maps, path("standins/b")));
    EXPECT_EQ(lines(list), QStringList({"MAP01"}));
    ASSERT_EQ(list.problems.size(), 1);
    EXPECT_TRUE(list.problems[0].startsWith("broken.wad: ")) << list.problems[0];

    // An archive cut short is refused as the run refuses it.
    const QByteArray whole = readBytes(path("levels/b.zip"));
    put("levels/cut.zip", whole.left(whole.size() / 2));
    EXPECT_FALSE(readArchiveMaps(path("levels/cut.zip")).error.isEmpty());
    QString error;
    EXPECT_TRUE(packMapFiles(path("levels/cut.zip"), cache, false, &error).isEmpty());
    EXPECT_TRUE(error.contains("cut.zip")) << error;
}

}  // namespace
