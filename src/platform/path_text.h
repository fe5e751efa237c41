#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// File names as text, without loss.
//
// Outside Windows a file name is a run of bytes. Most are UTF-8, but levels unpacked from old
// archives often carry Latin-1 or CP437 names (`caf\xe9.wad`), and Qt's own decoding turns
// each such byte into U+FFFD, a name that no longer names the file. The launcher therefore
// decodes names itself: valid UTF-8 as the characters it encodes, and every byte that is not
// part of a valid sequence as the lone surrogate U+DC80..U+DCFF (U+DC00 + the byte), the way
// Python's "surrogateescape" does. Lone surrogates never come out of valid UTF-8, so the
// decoding can be undone exactly, and every path that goes back to the system (opening a
// folder or a file, changing folder, starting a program and its arguments) is encoded here,
// never through QFile::encodeName. A path made only of valid UTF-8 decodes as Qt decodes it.
//
// On Windows names arrive as UTF-16 and go back as UTF-16; nothing here is used for them.

// The lossless text of a name or path from the system.
QString pathText(QByteArrayView bytes);

// The system's bytes of a path text. False when the text holds what no path can: a NUL, or a
// surrogate that is neither part of a pair nor one of the escaped bytes above (typed or
// pasted text, never a decoded name); *bytes is then left as it was.
bool pathBytes(const QString& text, QByteArray* bytes);

// The text to show a user: each escaped byte becomes U+FFFD, the mark desktop programs use
// for a name in another encoding. Never for anything that goes back to the system.
QString shownPath(const QString& text);

// Whether the text holds an escaped byte.
bool hasEscapedBytes(const QString& text);

// The reason given when pathBytes refuses a path.
QString unrepresentableReason();

// Text kept as 8-bit bytes: the launcher's own arguments, the settings file, response files.
// On Windows that is the system code page; elsewhere it is decoded and encoded as names are
// above, so that a folder name stored in the settings or an argument given on the command line
// comes back byte for byte. localBytes fails where pathBytes does (never on Windows).
QString localText(QByteArrayView bytes);
bool localBytes(const QString& text, QByteArray* bytes);

// Whether the path names a plain file (links followed), asked by the path's exact bytes.
bool isPlainFile(const QString& path);

// The folder the launcher is in, without loss (QDir::currentPath decodes it as Qt does).
QString currentFolderPath();

// The path made absolute against the current folder and cleaned ("." and ".." taken out,
// no trailing separator except at a root), by text alone: nothing on disk is asked, so
// folders whose names Qt can not decode work as any other.
QString absoluteFolderPath(const QString& path);
