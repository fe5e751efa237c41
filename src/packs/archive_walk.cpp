/*
 * Turns a level pack archive into a checked listing, unpacked files or a stream of member data,
 * through libarchive. Each of these gets the loaded library, opens a Reading on the file or the
 * memory and steps through the headers, with checkEntry judging the entries the same way for all.
 * The directory walk and the unpacking stop at the first refused member and make a message of it
 * with packRefusal; the streaming passes over such members. The walk adds up declared sizes, the
 * unpacking counts bytes that come out, and totalRefusal holds both sums to the bounds.
 */
#include "packs/archive_walk.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSet>
#include <algorithm>

#include "packs/archive_library.h"
#include "packs/member_path.h"
#include "packs/pack_disk.h"
#include "packs/pack_kind.h"
#include "platform/path_text.h"

namespace {

// These advice texts become the last paragraph of the message packRefusal builds, so each is a
// full sentence, while the reasons given beside them are clauses without a full stop.
const QString kHostileAdvice = QStringLiteral(
    "A level pack needs nothing of the kind: unpack by hand only what you trust, and choose the "
    "unpacked files.");
const QString kSizeAdvice =
    QStringLiteral("If you trust it, unpack by hand what you need and choose the unpacked files.");
const QString kEncryptedAdvice =
    QStringLiteral("Unpack it by hand with its password, and choose the unpacked files.");
const QString kLibraryAdvice =
    QStringLiteral("Install libarchive (the Debian package libarchive13) and try again.");
const QString kDamagedAdvice =
    QStringLiteral("Download it again: an archive that breaks off was not downloaded completely.");
const QString kMadeWrongAdvice = QStringLiteral(
    "This is a fault of how the pack was made, not of this computer's disk: unpack by hand "
    "what you need with an archive program and choose the unpacked files, or ask the pack's "
    "maker for a mended one.");

// One archive being read; freed however the walk ends.
class Reading {
  public:
    // The formats have to be enabled before the archive is opened, since libarchive picks among
    // the enabled ones when it looks at the data.
    explicit Reading(const ArchiveLibrary& lib) : lib_(lib), a_(lib.read_new()) {
        // The formats level packs come in. Not "all": some formats (mtree) name files of the
        // disk rather than holding them.
        lib.support_zip(a_);
        lib.support_7zip(a_);
        lib.support_rar(a_);
        // libarchive has separate readers for the older RAR formats and for RAR 5, so both are
        // enabled.
        lib.support_rar5(a_);
        lib.support_tar(a_);
        // Filters undo compression wrapped around the whole archive; without them a .tar.gz would
        // not be recognised as a tar.
        lib.support_filters(a_);
    }
    ~Reading() { lib_.read_free(a_); }
    // Not copyable: two copies would free the same handle.
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    archive* get() const { return a_; }
    // The text belongs to the handle, so it is copied into a QString here and stays usable after
    // the Reading is gone.
    QString error() const {
        const char* text = lib_.error_string(a_);
        return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown error");
    }
    // On failure *reason gets libarchive's text, or the path's own fault when it has no byte form
    // to open; on success *reason is left alone.
    bool openFile(const QString& path, QString* reason) {
#ifdef _WIN32
        const bool ok = lib_.open_filename_w(a_, reinterpret_cast<const wchar_t*>(path.utf16()),
                                             kBlock) == ARCHIVE_OK;
#else
        QByteArray bytes;
        if (!pathBytes(path, &bytes)) {
            *reason = unrepresentableReason();
            return false;
        }
        const bool ok = lib_.open_filename(a_, bytes.constData(), kBlock) == ARCHIVE_OK;
#endif
        if (!ok) *reason = error();
        return ok;
    }
    // The buffer is read in place, not copied, so the bytes must outlive this Reading.
    bool openMemory(QByteArrayView bytes, QString* reason) {
        // libarchive reads the buffer and never writes it.
        void* data = const_cast<char*>(bytes.data());
        if (lib_.open_memory(a_, data, static_cast<size_t>(bytes.size())) == ARCHIVE_OK)
            return true;
        *reason = error();
        return false;
    }

  private:
    static constexpr size_t kBlock = 256 * 1024;
    const ArchiveLibrary& lib_;
    archive* a_;
};

// An error of the archive itself: encrypted headers show only as a failed read.
QString readFailure(const QString& archive, const QString& error) {
    // The first letter is left out of both words so that either case matches: "Encrypted" and
    // "encrypted" both contain "ncrypt". The test rests on libarchive's wording, and a text
    // without these words is reported as damage.
    if (error.contains(QLatin1String("ncrypt")) || error.contains(QLatin1String("assphrase")))
        return packRefusal(archive, QStringLiteral("it is encrypted"), kEncryptedAdvice);
    return packRefusal(archive, QStringLiteral("it is damaged or not an archive (%1)").arg(error),
                       kDamagedAdvice);
}

// The member's name as bytes: on Windows the wide name turned into UTF-8, elsewhere the bytes as
// libarchive gives them. A name libarchive can not supply comes back empty, and checkEntry passes
// that on to memberPath to judge.
QByteArray rawNameOf(const ArchiveLibrary& lib, archive_entry* entry) {
#ifdef _WIN32
    const wchar_t* wide = lib.entry_pathname_w(entry);
    return wide ? QString::fromWCharArray(wide).toUtf8() : QByteArray();
#else
    const char* name = lib.entry_pathname(entry);
    return name ? QByteArray(name) : QByteArray();
#endif
}

// What checkEntry found. Look at why first: when it is set, the other fields may be only partly
// filled, as the check stops early. The path is also left empty for an ownFolder entry, so that
// flag must be tested before a folder's path is used.
struct CheckedEntry {
    MemberPath path;
    bool folder = false;
    bool ownFolder = false;  // "./": nothing to unpack
    qint64 size = 0;         // as the directory says; 0 when it does not say
    QString why;             // not empty: the member refuses the archive
    QString advice;
};

// The tests run from the name to the type to the size, and the first that fails sets why. The
// entry's data is not touched, so the same check serves the listing, the unpacking and the
// streaming.
CheckedEntry checkEntry(const ArchiveLibrary& lib, archive_entry* entry) {
    CheckedEntry c;
    const QByteArray raw = rawNameOf(lib, entry);
    const auto type = lib.entry_filetype(entry);
    c.folder = type == AE_IFDIR;
    if (c.folder && namesOwnFolder(raw)) {
        c.ownFolder = true;
        return c;
    }
    c.path = memberPath(raw);
    const QString shown = shownPath(pathText(raw));
    // The advice is set ahead of the tests, for the bad paths, links and devices below; the other
    // refusals replace it. It therefore says nothing by itself about whether the member was
    // refused.
    c.advice = kHostileAdvice;
    if (!c.path.refusal.isEmpty()) {
        // Both values go in with one arg call, so a "%2" inside the refusal text is not taken for
        // a placeholder.
        c.why = QStringLiteral("%1 (\"%2\")").arg(c.path.refusal, shown);
        return c;
    }
    if (longestPart(c.path.path) > kLongestPart) {
        // The member's name is put in last: a "%1" in it would otherwise be filled by the next arg
        // call.
        c.why = QStringLiteral("a member's name is longer than the %1 bytes a disk holds (\"%2\")")
                    .arg(kLongestPart)
                    .arg(shown);
        c.advice = kMadeWrongAdvice;
        return c;
    }
    // A hard link comes without a file type of its own in some formats.
    if (type == AE_IFLNK || lib.entry_hardlink(entry))
        c.why = QStringLiteral("it holds a link (\"%1\")").arg(shown);
    else if (type != AE_IFREG && !c.folder)
        c.why = QStringLiteral("it holds a device or another special file (\"%1\")").arg(shown);
    else if (lib.entry_is_encrypted(entry)) {
        c.why = QStringLiteral("a member is encrypted (\"%1\")").arg(shown);
        c.advice = kEncryptedAdvice;
    } else if (lib.entry_size_is_set(entry)) {
        // A negative declared size counts as 0, so it can not lower the sum walkDirectory keeps.
        c.size = std::max<qint64>(0, lib.entry_size(entry));
        if (c.size > kMemberLimit) {
            c.why = QStringLiteral("a member is larger than 2 GiB (\"%1\")").arg(shown);
            c.advice = kSizeAdvice;
        }
    }
    return c;
}

// The bounds of the whole pack, as the sizes add up.
QString totalRefusal(qint64 total, qint64 archiveSize) {
    // Both bounds are inclusive: an archive of 1 MiB may unpack to exactly 200 MiB, and one byte
    // more is refused. From about 41 MiB of archive upwards the 8 GiB bound is the one met first.
    // An archive size of 0 skips the ratio, which would otherwise refuse the first byte.
    if (total > kPackLimit) return QStringLiteral("it would unpack to more than 8 GiB");
    if (archiveSize > 0 && total > kRatioLimit * archiveSize)
        return QStringLiteral("it would unpack to more than 200 times its own size");
    return {};
}

// Of two members with one path the later is the one unpacked, as the usual unzip programs do:
// the earlier leaves the listing.
void dropOverwritten(ArchiveDirectory& dir) {
    // Going from the end, the first sight of a path is its latest member. With a.wad (10 bytes),
    // b.wad and a.wad (20 bytes), index 0 is removed and unpackedSize drops by 10. Removing at i
    // moves only entries already visited, so the downward count stays right.
    QSet<QByteArray> later;
    for (qsizetype i = dir.paths.size() - 1; i >= 0; --i) {
        if (!later.contains(dir.paths[i])) {
            later.insert(dir.paths[i]);
            continue;
        }
        dir.unpackedSize -= dir.listing.members[i].size;
        // paths and listing.members run in parallel, one index for one member, so both lose the
        // same index.
        dir.paths.removeAt(i);
        dir.listing.members.removeAt(i);
    }
}

// A file and a folder of one path (a file "maps" beside "maps/e1.wad" or a folder entry
// "maps/") can not both be unpacked; the message names it.
QString namingFault(const ArchiveDirectory& dir, const QList<QByteArray>& folderEntries) {
    // Folders come from the archive's own folder entries and from the paths of its files:
    // "a/b/c.wad" adds "a" and "a/b". The set has to be complete before the files are looked up in
    // it, as a file may be listed ahead of the folder it clashes with.
    QSet<QByteArray> folders(folderEntries.begin(), folderEntries.end());
    for (const QByteArray& path : dir.paths)
        for (qsizetype slash = path.indexOf('/'); slash > 0; slash = path.indexOf('/', slash + 1))
            folders.insert(path.first(slash));
    for (const QByteArray& path : dir.paths)
        if (folders.contains(path))
            return QStringLiteral("it holds both a file and a folder named \"%1\"")
                .arg(shownPath(pathText(path)));
    return {};
}

// An archive without a file a run uses: a download that broke off (the 8 bytes of a RAR's
// signature read as an empty archive), or no level pack at all. A .pk3 is its engine's whole
// mod, lumps as files of any name.
QString unusableRefusal(const PackListing& listing, const QString& name) {
    // Kinds come from the names here, as walkDirectory sets them with kindByName, so no member's
    // data is needed for this test.
    const bool usable =
        packFormatOf(name) == PackFormat::Pk3
            ? !listing.members.isEmpty()
            : std::any_of(listing.members.begin(), listing.members.end(), [](const PackMember& m) {
                  return m.kind != PackKind::Text && m.kind != PackKind::Other;
              });
    if (usable) return {};
    return packRefusal(name,
                       QStringLiteral("it holds no WAD, patch, Build map, CON or GRP file; it "
                                      "may be damaged or incomplete"),
                       kDamagedAdvice);
}

// Walks the headers once and fills the listing, the paths and the hash. On an early return
// listing.error is set, the hash is still empty and the lists hold what came before the fault, so
// callers must look at the error first.
ArchiveDirectory walkDirectory(Reading& reading, const ArchiveLibrary& lib, qint64 archiveSize,
                               const QString& name) {
    ArchiveDirectory dir;
    dir.listing.archive = name;
    QList<QByteArray> folders;  // the folders the archive names as entries of their own
    QCryptographicHash hash(QCryptographicHash::Sha1);
    archive_entry* entry = nullptr;
    for (;;) {
        // libarchive owns the entry and may reuse it for the next header, so what is needed later
        // is copied out by checkEntry.
        const int r = lib.next_header(reading.get(), &entry);
        if (r == ARCHIVE_EOF) break;
        // libarchive's codes fall as they get worse, so this lets a warning pass and stops at a
        // failed or fatal read.
        if (r < ARCHIVE_WARN) {
            dir.listing.error = readFailure(name, reading.error());
            return dir;
        }
        const CheckedEntry c = checkEntry(lib, entry);
        if (!c.why.isEmpty()) {
            dir.listing.error = packRefusal(name, c.why, c.advice);
            return dir;
        }
        // The archive's "./" entry is kept out: it has no path to compare with the files.
        if (c.folder && !c.ownFolder) folders << c.path.path;
        if (!c.folder) {
            // The declared size is added before the bounds are tested, so the member that goes
            // over them is itself refused. A member later overwritten still counts here;
            // dropOverwritten subtracts it only after the walk.
            dir.unpackedSize += c.size;
            if (const QString why = totalRefusal(dir.unpackedSize, archiveSize); !why.isEmpty()) {
                dir.listing.error = packRefusal(name, why, kSizeAdvice);
                return dir;
            }
            const QString text = pathText(c.path.path);
            dir.listing.members << PackMember{text, c.size, kindByName(text)};
            dir.paths << c.path.path;
            // The zero byte and the line end keep neighbours apart: without them "a1" of size 2
            // and "a" of size 12 would feed the hash the same bytes. The order of the members
            // counts too.
            hash.addData(c.path.path + '\0' + QByteArray::number(c.size) + '\n');
        }
        if (lib.data_skip(reading.get()) < ARCHIVE_WARN) {
            dir.listing.error = readFailure(name, reading.error());
            return dir;
        }
    }
    // Taken with overwritten members still included: the hash stands for the directory as stored,
    // not for the shortened listing.
    dir.hash = hash.result();
    // Has to come before namingFault and the callers' test for usable files, which should see only
    // the members that remain.
    dropOverwritten(dir);
    if (const QString why = namingFault(dir, folders); !why.isEmpty())
        dir.listing.error = packRefusal(name, why, kMadeWrongAdvice);
    return dir;
}

ArchiveDirectory refusedDirectory(const QString& archive, const QString& error) {
    ArchiveDirectory dir;
    dir.listing.archive = archive;
    dir.listing.error = error;
    return dir;
}

}  // namespace

QString packRefusal(const QString& archive, const QString& why, const QString& whatToDo) {
    // All three values go in with one arg call, so a "%2" in an archive's name stays as it is.
    return QStringLiteral(
               "The level pack %1 can not be used: %2. Nothing was unpacked and "
               "nothing started.\n\n%3")
        .arg(shownPath(archive), why, whatToDo);
}

// The file's size is fetched for the ratio rule, and the same call tells a vanished file from an
// unreadable one, which gets a different message.
ArchiveDirectory readDirectory(const QString& archivePath) {
    QString reason;
    const ArchiveLibrary* lib = archiveLibrary(&reason);
    if (!lib)
        return refusedDirectory(archivePath, packRefusal(archivePath, reason, kLibraryAdvice));
    qint64 size = 0, modified = 0;
    if (!fileIdentity(archivePath, &size, &modified))
        return refusedDirectory(
            archivePath,
            packRefusal(archivePath, QStringLiteral("it is no longer there"),
                        QStringLiteral("\"Refresh Wad List\" in the Options menu shows the folder "
                                       "as it is now.")));
    Reading reading(*lib);
    if (!reading.openFile(archivePath, &reason))
        return refusedDirectory(archivePath, readFailure(archivePath, reason));
    ArchiveDirectory walked = walkDirectory(reading, *lib, size, archivePath);
    // Asked only when the walk found no fault, so that a more exact message is not replaced by the
    // general one.
    if (walked.listing.error.isEmpty())
        walked.listing.error = unusableRefusal(walked.listing, archivePath);
    // A refused archive lists no members. The clearing comes last because unusableRefusal needs
    // them.
    if (!walked.listing.error.isEmpty()) walked.listing.members.clear();
    return walked;
}

// The same steps for an archive in memory, where the buffer's length takes the place of the file
// size in the ratio rule. The bytes need to stay valid only during the call.
ArchiveDirectory readDirectory(QByteArrayView bytes, const QString& archiveName) {
    QString reason;
    const ArchiveLibrary* lib = archiveLibrary(&reason);
    if (!lib)
        return refusedDirectory(archiveName, packRefusal(archiveName, reason, kLibraryAdvice));
    Reading reading(*lib);
    if (!reading.openMemory(bytes, &reason))
        return refusedDirectory(archiveName, readFailure(archiveName, reason));
    ArchiveDirectory walked = walkDirectory(reading, *lib, bytes.size(), archiveName);
    if (walked.listing.error.isEmpty())
        walked.listing.error = unusableRefusal(walked.listing, archiveName);
    if (!walked.listing.error.isEmpty()) walked.listing.members.clear();
    return walked;
}

namespace {

// One member's data, written to its new file with the bounds checked against what really
// comes out of the archive.
struct Unpacking {
    // The library, the reading, the folder and the archive name are references, so they must
    // outlive this object.
    const ArchiveLibrary& lib;
    Reading& reading;
    const QString& folder;
    qint64 archiveSize = 0;
    // Runs on from member to member, which is why one Unpacking serves the whole archive.
    qint64 total = 0;
    QString reason;          // the disk's failure (full, no room, no permission)
    QString refusal;         // or the archive's: damaged, or beyond the bounds
    const QString& archive;  // for the messages
    // The paths already unpacked, by which a later member of the same path is noticed.
    QSet<QByteArray> written;

    // Returns false so that a caller can record the refusal and leave in one statement.
    bool refuse(const QString& why, const QString& advice) {
        refusal = packRefusal(archive, why, advice);
        return false;
    }

    // Writes in pieces of at most 4096 bytes: 10000 zeros go out as 4096, 4096 and 1808.
    bool writeZeros(MemberFile& file, qint64 count) {
        static const char zeros[4096] = {};
        while (count > 0) {
            const qint64 n = std::min<qint64>(count, sizeof zeros);
            if (!file.write(zeros, n, &reason)) return false;
            count -= n;
        }
        return true;
    }

    // Unpacks the member whose header was read last. On false either reason or refusal says why,
    // and a part of the file may be left in the folder.
    bool member(const CheckedEntry& c, QList<PackMember>* members) {
        const QString text = pathText(c.path.path);
        // A second member of the path: it replaces the first.
        if (written.contains(c.path.path)) {
            // The earlier file and its listing entry go together, so that members names each
            // unpacked path once.
            QFile::remove(memberFilePath(folder, c.path.path));
            members->removeIf([&](const PackMember& m) { return m.path == text; });
        }
        written.insert(c.path.path);
        MemberFile file;
        if (!file.create(folder, c.path.path, &reason)) return false;
        QByteArray head;
        // From here on written is the position reached in this member's file and hides the set of
        // the same name.
        qint64 written = 0;
        for (;;) {
            const void* block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int r = lib.data_block(reading.get(), &block, &size, &offset);
            if (r == ARCHIVE_EOF) break;
            // A warning here is a checksum that does not match: the data is damaged.
            if (r != ARCHIVE_OK) {
                refusal = readFailure(archive, reading.error());
                return false;
            }
            // A sparse member: the holes are zeros.
            if (offset > written && !writeZeros(file, offset - written)) return false;
            // Moves past a hole just filled: with written at 0 and a block of 4096 bytes at offset
            // 8192, 8192 zeros are written, written becomes 8192 and end 12288.
            written = std::max<qint64>(written, offset);
            const qint64 end = written + qint64(size);
            total += end - written;
            // Tested before the block is written, so data beyond the bound does not reach the
            // disk. A size of 0 may mean that the directory gave none, so then the 2 GiB limit and
            // the totals are what bound the member.
            if (end > kMemberLimit || (c.size > 0 && end > c.size))
                return refuse(QStringLiteral("a member unpacks to more than its directory says"),
                              kHostileAdvice);
            if (const QString why = totalRefusal(total, archiveSize); !why.isEmpty())
                return refuse(why, kSizeAdvice);
            const auto* data = static_cast<const char*>(block);
            // The first bytes may be spread over several blocks, so they are gathered until there
            // are kSniffBytes of them or the member ends.
            if (head.size() < kSniffBytes)
                head.append(data, std::min<qsizetype>(qsizetype(size), kSniffBytes - head.size()));
            if (!file.write(data, qsizetype(size), &reason)) return false;
            written = end;
        }
        // Closing can still report a disk failure, so the member is listed only after it succeeds,
        // with the size really written.
        if (!file.close(&reason)) return false;
        *members << PackMember{text, written, kindByContent(text, head)};
        return true;
    }
};

}  // namespace

// Stops at the first failure and leaves what was already unpacked in place. Messages go to
// *refusal or *diskReason, and *members may then hold the files finished before the fault.
bool unpackArchive(const QString& archivePath, const QString& folder, QList<PackMember>* members,
                   QString* diskReason, QString* refusal) {
    QString why;
    const ArchiveLibrary* lib = archiveLibrary(&why);
    if (!lib) {
        *refusal = packRefusal(archivePath, why, kLibraryAdvice);
        return false;
    }
    qint64 size = 0, modified = 0;
    if (!fileIdentity(archivePath, &size, &modified)) {
        *refusal = packRefusal(archivePath, QStringLiteral("it is no longer there"),
                               QStringLiteral("\"Refresh Wad List\" in the Options menu shows "
                                              "the folder as it is now."));
        return false;
    }
    Reading reading(*lib);
    if (!reading.openFile(archivePath, &why)) {
        *refusal = readFailure(archivePath, why);
        return false;
    }
    Unpacking unpacking{*lib, reading, folder, size, 0, {}, {}, archivePath, {}};
    archive_entry* entry = nullptr;
    for (;;) {
        const int r = lib->next_header(reading.get(), &entry);
        if (r == ARCHIVE_EOF) return true;
        if (r < ARCHIVE_WARN) {
            *refusal = readFailure(archivePath, reading.error());
            return false;
        }
        const CheckedEntry c = checkEntry(*lib, entry);
        if (!c.why.isEmpty()) {
            *refusal = packRefusal(archivePath, c.why, c.advice);
            return false;
        }
        // Folder entries are checked like the rest but write nothing themselves.
        if (!c.folder && !unpacking.member(c, members)) {
            *diskReason = unpacking.reason;
            *refusal = unpacking.refusal;
            return false;
        }
    }
}

namespace {

// Runs to the end of the archive even when nothing more is wanted, as want may still ask for a
// later member. True means the end was reached, not that any member was taken.
bool streamOpened(Reading& reading, const ArchiveLibrary& lib, const MemberStream& stream,
                  QString* reason) {
    archive_entry* entry = nullptr;
    int index = 0;
    for (;;) {
        const int r = lib.next_header(reading.get(), &entry);
        if (r == ARCHIVE_EOF) return true;
        if (r < ARCHIVE_WARN) {
            *reason = reading.error();
            return false;
        }
        const CheckedEntry c = checkEntry(lib, entry);
        // Refused members and folders do not end the stream; they are passed over and get no
        // index.
        if (!c.why.isEmpty() || c.folder) continue;
        // The index rises for each file asked about, wanted or not, and members sharing a path get
        // one each.
        if (!stream.want(index++, c.path.path, c.size)) continue;
        for (;;) {
            const void* block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int d = lib.data_block(reading.get(), &block, &size, &offset);
            if (d == ARCHIVE_EOF) break;
            if (d != ARCHIVE_OK) {
                *reason = reading.error();
                return false;
            }
            // The offset is passed on as it is, leaving any hole to the reader. After a false the
            // rest of the member is skipped by the next call for a header.
            if (!stream.take(offset,
                             QByteArrayView(static_cast<const char*>(block), qsizetype(size))))
                break;
        }
    }
}

}  // namespace

bool streamArchive(const QString& archivePath, const MemberStream& stream, QString* reason) {
    const ArchiveLibrary* lib = archiveLibrary(reason);
    if (!lib) return false;
    Reading reading(*lib);
    return reading.openFile(archivePath, reason) && streamOpened(reading, *lib, stream, reason);
}

bool streamArchive(QByteArrayView bytes, const MemberStream& stream, QString* reason) {
    const ArchiveLibrary* lib = archiveLibrary(reason);
    if (!lib) return false;
    Reading reading(*lib);
    return reading.openMemory(bytes, reason) && streamOpened(reading, *lib, stream, reason);
}

// A member found early does not end the search, since a later one of the same path replaces it, so
// the archive's headers are read to the end. *reason is set when this returns false.
bool readMember(const QString& archivePath, const QString& memberPath, qint64 limit,
                QByteArray* bytes, bool* cut, QString* reason) {
    bool found = false;
    bytes->clear();
    *cut = false;
    const MemberStream stream{[&](int, const QByteArray& path, qint64) {
                                  // Of two members of the path, the later (as unpacked).
                                  if (pathText(path) != memberPath) return false;
                                  found = true;
                                  // Drops what an earlier member of the path left, so the two are
                                  // not joined.
                                  bytes->clear();
                                  *cut = false;
                                  return true;
                              },
                              [&](qint64, QByteArrayView data) {
                                  // With a limit of 100, 90 bytes held and a block of 30, room is
                                  // 10: ten bytes are added, *cut is set and the member is left. A
                                  // block that fits exactly leaves *cut false, and the next one
                                  // with data finds no room and sets it.
                                  const qint64 room = limit - bytes->size();
                                  bytes->append(data.first(std::min(room, qint64(data.size()))));
                                  *cut = qint64(data.size()) > room;
                                  return !*cut;
                              }};
    if (!streamArchive(archivePath, stream, reason)) return false;
    if (!found) *reason = QStringLiteral("it is no longer in the archive");
    return found;
}
