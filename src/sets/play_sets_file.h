#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "sets/play_set.h"

// playsets.ini: the play sets, one section per set, read and written by the profile files' line
// rules (platform/profile_lines.h: names match without regard to case, blanks around '=' do not
// count, ';' starts a comment line).
//
//   [Set Eviternity MAP08]          the word "Set", a blank, the set's name (to the last ']')
//   game=doom2                      the game's settings section
//   exe=/usr/games/crispy-doom      the program box as typed
//   dirofexe=/usr/games             the game's folder and drive, as its set-up stores them
//   driveofexe=/
//   iwad=/usr/share/games/doom/freedoom2.wad
//   diroflevels=/home/me/wads       the folder the files are named in
//   file1=eviternity.zip            the files in load order, numbered from 1; gaps are allowed,
//   tick1=1                         the numbers give the order; tick 0: left out of a run
//   extrawads=                      levels typed by hand
//   con=  usecon=0  grp=  usegrp=0  the external CON and GRP files and their ticks
//   skill=4  warp=8  level=  turbo=100
//   nomonsters=0  fast=0  respawn=0  sound=0           ticks are 1 or 0
//   extraparm=0  extra=             the Extra Parms tick and its text
//   loadgame=0  slot=               the Load Savegame tick and its slot
//   map=MAP08  complevel=
//   used=2027-01-04T13:40:00.000Z   when it was saved or last started (UTC)
//
// (one key a line in the file). Values are the names' bytes as they are, UTF-8 or not. A value
// that begins or ends with a blank, a tab or a quote is written inside double quotes, which
// the reader takes off again, so every value comes back exactly. Nothing that holds a line
// break can be stored.
//
// A hand-edited or damaged file is read as far as it makes sense, and nothing in it is lost
// on the next write: lines before the first section, sections that are not sets, a second
// section of a name already read, and every line of a set's section that is not one of the
// keys above (or whose value is not one this version reads) are kept and written back byte for
// byte. Blank lines inside a set's section are not kept.
//
// One more section, [Last Run], holds the last run started from the window with the same keys
// as a set, and first "set=NAME" when the run was a set's: what "Run Again" starts. It is no
// set: the set lists and look-ups pass it by.

// One section of the file, in the file's order.
struct PlaySetsSection {
    bool isSet = false;
    bool isLastRun = false;  // the [Last Run] section, read into set; isSet stays false
    PlaySet set;             // when isSet or isLastRun
    QByteArray raw;  // otherwise: the section's bytes as read, its header to the next header
};

Q_DECLARE_TYPEINFO(PlaySetsSection, Q_RELOCATABLE_TYPE);

struct PlaySetsDocument {
    QByteArray lead;  // what comes before the first section, as read
    QList<PlaySetsSection> sections;
    QByteArray lineBreak = "\r\n";  // that of the file's first line; new lines get it too
};

PlaySetsDocument readPlaySets(const QByteArray& content);

// The file's bytes; no value, with the reason, when a set holds what the file can not keep
// (a line break, a text that is no path).
std::optional<QByteArray> writePlaySets(const PlaySetsDocument& document, QString* reason);

// The document's sets, the most recently used first; sets used at the same moment (or never
// dated) in the reverse of the file's order, so the set added last comes first.
QList<PlaySet> setsNewestFirst(const PlaySetsDocument& document);

// Where the [Last Run] section is among the sections, or -1.
qsizetype findLastRun(const PlaySetsDocument& document);

// The document with its last run replaced (the old section's unread lines kept) or, when it
// has none, added at the end.
void putLastRun(PlaySetsDocument& document, PlaySet run);

// Where the set of that name is among the sections (names match without regard to case), or -1.
qsizetype findSet(const PlaySetsDocument& document, const QString& name);
