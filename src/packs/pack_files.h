#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Level packs: the archives a user downloads (a .zip holding a .wad, a .deh and a .txt; older
// packs as .7z or .rar; mods as .pk3) and the patches chosen beside them. A run never hands an
// archive's contents to a game directly: each pack is unpacked once into a cache folder of its
// own, and the run takes the unpacked files as it takes plain files.

// What a file is to a run.
enum class PackKind {
    Wad,    // a WAD (IWAD or PWAD header)
    Patch,  // a DeHackEd or BEX patch
    Map,    // a Build-engine map
    Con,    // a Build-engine CON script
    Grp,    // a Build-engine GRP file
    Text,   // a text file to read (the pack's description)
    Other,  // anything else: music, pictures, files of other games
};

// One file of an archive, as its directory names it.
struct PackMember {
    QString path;  // inside the archive, parts joined by '/', the name's bytes without loss
    qint64 size = 0;
    PackKind kind = PackKind::Other;  // by its name in a listing; by its contents once unpacked
};

// An archive's directory: its files in the archive's own order (folders left out, nested
// folders kept in the paths).
struct PackListing {
    QString archive;
    QList<PackMember> members;
    QString error;  // not empty: the archive is refused, and this tells the user why and what to do
};

// Reads the archive's directory only: no member is unpacked. A member that may not be unpacked
// (a path leaving the pack's folder, a link or a device, a member over 2 GiB, a pack unpacking
// to more than 8 GiB or 200 times its size, an encrypted member) or a damaged archive refuses
// the whole archive.
PackListing listPack(const QString& archivePath);

// The archive formats the launcher reads, by the file's extension (any case).
enum class PackFormat { None, Zip, Pk3, SevenZip, Rar, Tar };
PackFormat packFormatOf(const QString& fileName);
// Whether the file is a patch by its name (.deh, .bex).
bool isPatchName(const QString& fileName);

// Which archive formats a game program reads itself, one bit per format.
enum PackReadBits : unsigned {
    kReadsZip = 1,
    kReadsPk3 = 2,
    kReads7z = 4,
};

// The game program a run starts, as far as packs go.
struct PackReader {
    QString program;      // its file name, for messages ("crispy-doom")
    unsigned reads = 0;   // PackReadBits
    QStringList canRead;  // for a .pk3 it can not read: programs found here that can
};

// The files a run uses from the chosen files of the level list (plain files and packs), in the
// order the run passes them. Plain WADs and maps are not in here: the launch takes them from
// the level list as it always has; what comes from the packs follows them.
struct RunFiles {
    QStringList wads;     // WADs unpacked from the chosen archives, or the archives themselves
    QStringList patches;  // the chosen patches, then the packs' patches
    QStringList maps;     // the packs' Build-engine maps, CON and GRP files
    QStringList cons;
    QStringList grps;
    QStringList packFolders;  // the cache folders the run uses (held while the game runs)
    QString error;            // not empty: nothing may start, and this tells the user why
};

// What a run takes from the chosen files, without unpacking anything: the files' paths are
// those the cache gives them (a pack not unpacked yet is planned by its directory). For the
// command-line view.
RunFiles plannedRunFiles(const QString& folder, const QStringList& names, const PackReader& reader,
                         const QString& cacheRoot);

// The same for a run that starts now: every pack the run needs is unpacked first (or found
// unpacked). On any refusal or failure the error is set and nothing is left half-written.
RunFiles preparedRunFiles(const QString& folder, const QStringList& names, const PackReader& reader,
                          const QString& cacheRoot);

// The files the map list reads for a chosen archive: the pack's WADs (for buildMaps its Build
// maps) unpacked, when the pack is in the cache; else stand-ins of them read straight from the
// archive (pack_maps.h), which unpacks nothing, kept beside the packs in <cacheRoot>-maps so
// that the archive is read once; emptying the pack cache empties that too. Empty, with *error, when
// the archive is refused.
QStringList packMapFiles(const QString& archivePath, const QString& cacheRoot, bool buildMaps,
                         QString* error);

// A text file inside a chosen archive (the pack's description), for the text list.
struct PackText {
    QString archive;  // the archive's path
    QString member;   // the member's path inside it
    QString label;    // what the list shows: "btsx_e1.zip: btsx/readme.txt"
};

// The text files of the chosen archives, archive by archive in the list's order, each in the
// archive's own order. An archive that can not be listed adds none.
QList<PackText> packTexts(const QString& folder, const QStringList& names);

// The text's first bytes (at most limit; *cut when there are more): from the unpacked pack
// when it is in the cache, else read straight out of the archive, which writes nothing.
bool readPackText(const PackText& text, const QString& cacheRoot, qint64 limit, QByteArray* bytes,
                  bool* cut, QString* reason);

// Held while a game is being started: the game inherits the hold on each pack folder and keeps
// it until it ends, so that no trimming removes a pack a running game reads.
class PacksHeld {
  public:
    explicit PacksHeld(const QStringList& packFolders);
    ~PacksHeld();
    PacksHeld(const PacksHeld&) = delete;
    PacksHeld& operator=(const PacksHeld&) = delete;

  private:
    QList<qintptr> handles_;
};

// The cache folder of the packs: ~/.cache/tarvolin/packs (the local application data folder on
// Windows).
QString packCacheRoot();
