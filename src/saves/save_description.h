#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The save formats whose description the launcher reads: each begins with the 24 bytes of the
// description the player typed, then 16 bytes of version text, zero-padded.
enum class SaveFormat {
    Doom,     // doomsavN.dsg: "version 109" (the version of the program it plays as)
    Heretic,  // hticsavN.hsg: "version 130"
    Hexen,    // hexN.hxs: "HXS Ver 2.37"
};

// The bytes a description needs: the description and the version text.
constexpr qsizetype kSaveDescriptionSize = 24;
constexpr qsizetype kSaveVersionSize = 16;
constexpr qsizetype kSaveHeaderSize = kSaveDescriptionSize + kSaveVersionSize;

struct SaveDescription {
    bool read = false;    // the header is one of the format's and its description is text
    QString description;  // as the player typed it (may be empty)
    QString problem;      // why it was not read: "it is too short for a save (12 bytes)"
};

// A save file's format and slot from its name (any case): "doomsav3.dsg" is a Doom save in
// slot 3, "hticsav0.hsg" Heretic's slot 0, "hex5.hxs" Hexen's slot 5; nothing for other names.
struct SaveSlot {
    SaveFormat format = SaveFormat::Doom;
    int slot = -1;
};
std::optional<SaveSlot> saveSlotOfFileName(const QString& fileName);

// The description from the first bytes of a save file of that format (only the first
// kSaveHeaderSize count; fewer are a truncated file). A file of another format or game, or one
// whose description holds control characters, is not read, and the problem says why.
SaveDescription readSaveDescription(QByteArrayView first, SaveFormat format);

// What a list of saves shows for a file: its description, or the file's name when the
// description is empty or can't be read.
QString saveListText(const QString& fileName, const SaveDescription& read);

// Reads the first bytes of the file at path (never more than the header) and its description;
// a file that can't be opened is a problem that names it.
SaveDescription readSaveFile(const QString& path, SaveFormat format);
