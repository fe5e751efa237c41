// Archives that must never reach a game: each is refused with a message naming the archive,
// and nothing is written, inside the cache or outside it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <QRandomGenerator>
#include <functional>

#include "packs/pack_files.h"
#include "packs/pack_fixture.h"
#include "support/qstring_print.h"

namespace {

// Builds real archives below the test's work folder, hands them to preparedRunFiles, and checks
// the error text, the empty result and what is left on disk. The first test walks a table of
// hostile archives. The other two take a sound pack and make the unpacking fail, by a file size
// limit and by a blocked cache folder. The fixture adds a listing that would show a stray file in
// the cache, or elsewhere in the work folder.
class PackHostileTest : public PackTest {
  protected:
    const PackReader crispy{"crispy-doom", 0, {}};

    // Every file of the work folder outside src/ (what the test made the archive from).
    QStringList filesOutsideSources() const {
        // The cache lies at cache/packs below the work folder, so its files are counted here too.
        // levels/ is left out because the archives themselves are put there.
        QStringList out;
        for (const QString& f : filesBelow(work.path()))
            if (!f.startsWith("src/") && !f.startsWith("levels/")) out << f;
        return out;
    }
};

TEST_F(PackHostileTest, EachHostileArchiveIsRefusedAndNothingIsWritten) {
    REQUIRE_TOOL("bsdtar");
    put("src/x.wad", levelWad());
    // 4 MiB of zeros deflate to a few KiB, far beyond the 200 to 1 that bomb.zip must be refused
    // for.
    put("src/zeros.wad", QByteArray(4 << 20, '\0'));
    QByteArray noise(64 << 10, '\0');
    // The fixed seed gives the same bytes on each run. Noise hardly compresses, so the member
    // stays about 64 KiB long inside its zip.
    QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    put("src/noisy.wad", wadOf({{"MAP01", noise}}));
    ASSERT_EQ(::symlink("/etc/hostname", path("src/link.wad").toUtf8().constData()), 0);
    // Two names for one inode: the tar stores the second one as a link to the first instead of as
    // a file.
    ASSERT_EQ(
        ::link(path("src/x.wad").toUtf8().constData(), path("src/hard.wad").toUtf8().constData()),
        0);
    ASSERT_EQ(::mkfifo(path("src/fifo.wad").toUtf8().constData(), 0644), 0);
    // Sparse: the archive stays small, its directory says 3 GiB.
    put("src/huge.wad", {});
    // truncate needs an existing file, hence the empty put before it. The shift is done in 64
    // bits, as 3 << 30 does not fit an int.
    ASSERT_EQ(::truncate(path("src/huge.wad").toUtf8().constData(), qint64(3) << 30), 0);

    struct Case {
        const char* archive;
        std::function<bool()> make;
        const char* cause;        // in the message
        // Last and with a default, so that a row names it only when the listing still succeeds.
        bool byDirectory = true;  // its directory alone refuses it (else its unpacking does)
    };
    const Case cases[] = {
        {"up.zip",
         [&] {
             // The substitution puts ../ before the name, giving ../x.wad, with commas as
             // delimiters so that the slash needs no escape. -P keeps bsdtar from cleaning the
             // name.
             return bsdtar("src", "levels/up.zip", "zip", {"x.wad"}, {"-P", "-s", ",^,../,"});
         },
         "leads out of its folder"},
        {"absolute.tar",
         [&] { return bsdtar("src", "levels/absolute.tar", "pax", {path("src/x.wad")}, {"-P"}); },
         "absolute path"},
        {"drive.zip",
         [&] {
             return bsdtar("src", "levels/drive.zip", "zip", {"x.wad"}, {"-P", "-s", ",^,C:,"});
         },
         "names a drive"},
        {"symlink.zip", [&] { return bsdtar("src", "levels/symlink.zip", "zip", {"link.wad"}); },
         "holds a link"},
        {"hardlink.tar",
         [&] {
             // The order matters: x.wad is stored with its bytes, then hard.wad as a link to it.
             return bsdtar("src", "levels/hardlink.tar", "pax", {"x.wad", "hard.wad"});
         },
         "holds a link"},
        {"fifo.tar", [&] { return bsdtar("src", "levels/fifo.tar", "pax", {"fifo.wad"}); },
         "special file"},
        {"huge.tar", [&] { return bsdtar("src", "levels/huge.tar", "pax", {"huge.wad"}); },
         "larger than 2 GiB"},
        {"bomb.zip", [&] { return bsdtar("src", "levels/bomb.zip", "zip", {"zeros.wad"}); },
         "200 times its own size"},
        {"secret.zip",
         [&] {
             return bsdtar("src", "levels/secret.zip", "zip", {"x.wad"},
                           {"--options", "zip:encryption=zipcrypt", "--passphrase", "s"});
         },
         "encrypted"},
        {"broken.zip",
         [&] {
             // A zip's central directory stands at its end, so keeping the first half loses it and
             // the listing fails already.
             if (!bsdtar("src", "levels/whole.zip", "zip", {"x.wad", "zeros.wad"})) return false;
             const QByteArray whole = readBytes(path("levels/whole.zip"));
             writeBytes(path("levels/broken.zip"), whole.left(whole.size() / 2));
             return QFile::remove(path("levels/whole.zip"));
         },
         "damaged"},
        {"corrupt.zip",
         [&] {
             if (!bsdtar("src", "levels/whole.zip", "zip", {"noisy.wad"})) return false;
             QByteArray whole = readBytes(path("levels/whole.zip"));
             // Inverts bytes 2000 to 2063, which lie within the noisy member's data, well past its
             // short local header. The directory at the end stays intact, so the damage shows only
             // when the member is unpacked.
             for (int i = 0; i < 64; ++i) whole[2000 + i] = char(~whole[2000 + i]);
             writeBytes(path("levels/corrupt.zip"), whole);
             return QFile::remove(path("levels/whole.zip"));
         },
         "damaged", false},
        {"noise.zip",
         [&] {
             writeBytes(path("levels/noise.zip"), QByteArray(300, '\x5a'));
             return true;
         },
         "damaged"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.make()) << c.archive;
        const RunFiles files = preparedRunFiles(path("levels"), {c.archive}, crispy, cache);
        EXPECT_TRUE(files.error.contains(c.archive)) << c.archive << ": " << files.error;
        EXPECT_TRUE(files.error.contains(c.cause)) << c.archive << ": " << files.error;
        EXPECT_TRUE(files.wads.isEmpty() && files.patches.isEmpty()) << c.archive;
        // The cache is not emptied between rows, so a file left by one archive fails the later
        // rows as well.
        EXPECT_EQ(filesOutsideSources(), QStringList()) << c.archive;
        if (c.byDirectory) {
            EXPECT_TRUE(listPack(path("levels/") + c.archive).members.isEmpty()) << c.archive;
        }
        QFile::remove(path("levels/") + c.archive);
    }
    if (haveTool("7z")) {
        // Encrypted names too: only the failed read tells.
        ASSERT_TRUE(
            run("src", "7z", {"a", "-bd", "-psecret", "-mhe=on", path("levels/s.7z"), "x.wad"}));
        const RunFiles files = preparedRunFiles(path("levels"), {"s.7z"}, crispy, cache);
        EXPECT_TRUE(files.error.contains("s.7z") && files.error.contains("encrypted"))
            << files.error;
    }
}

// Uses a sound pack whose WAD is 1 MiB and 28 bytes long, so that only the write can fail. The
// archive is made before the limit is set, because a child process would inherit it.
TEST_F(PackHostileTest, AFullDiskLeavesNoHalfWrittenPackAndANoteOfWhatToDo) {
    REQUIRE_TOOL("bsdtar");
    // Bytes that do not compress, so that no other bound refuses the pack first.
    QByteArray noise(1 << 20, '\0');
    QRandomGenerator(22).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    put("src/big.wad", wadOf({{"MAP01", noise}}));
    ASSERT_TRUE(bsdtar("src", "levels/big.zip", "zip", {"big.wad"}));
    // A file may grow to 64 KiB here: the unpacking runs out of room as on a full disk.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that the unpacking can report.
    const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard one stays, so the old value can be set again
    // without privileges.
    small.rlim_cur = 64 << 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const RunFiles files = preparedRunFiles(path("levels"), {"big.zip"}, crispy, cache);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldSignal);
    EXPECT_TRUE(files.error.contains("big.zip")) << files.error;
    EXPECT_TRUE(files.error.contains("Make room on that disk")) << files.error;
    EXPECT_TRUE(files.wads.isEmpty());
    // Other files may remain in the cache; what counts is that none lies under files/, where
    // unpacked members go.
    for (const QString& f : filesBelow(cache))
        EXPECT_FALSE(f.contains("/files/")) << "half-written: " << f;
}

TEST_F(PackHostileTest, AnUnwritableCacheGivesAMessageAndNothingStarts) {
    REQUIRE_TOOL("bsdtar");
    put("src/x.wad", levelWad());
    ASSERT_TRUE(bsdtar("src", "levels/x.zip", "zip", {"x.wad"}));
    // A file where the cache's folder would be: no user, not even the superuser, can make it.
    put("cache", "not a folder");
    const RunFiles files = preparedRunFiles(path("levels"), {"x.zip"}, crispy, cache);
    EXPECT_TRUE(files.error.contains("x.zip")) << files.error;
    // The message must name the cache path as well as the archive, since the folder is what the
    // user has to mend.
    EXPECT_TRUE(files.error.contains(cache)) << files.error;
    EXPECT_TRUE(files.wads.isEmpty());
}

}  // namespace
