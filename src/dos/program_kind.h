#pragma once

#include <QByteArray>
#include <QString>

// What a program file is, decided from its first bytes (the name counts only for .COM and .BAT
// files, which have no header of their own).
enum class ProgramKind {
    Elf,          // a native program
    Script,       // "#!" and an interpreter
    WindowsPe,    // MZ with a PE header: a Windows program
    WindowsNe,    // MZ with an NE header: a 16-bit Windows program
    DosMz,        // MZ without a newer header: a DOS program
    DosExtended,  // MZ with an LE or LX header: a DOS-extender program
    DosCom,       // a .COM file
    DosBatch,     // a .BAT file
    Unknown,      // none of these (too short, or other bytes): started as it stands
    Unreadable,   // the file could not be read: started as it stands, which reports why
};

// The kind of the file whose leading bytes are head (at least the first 64 bytes and, for an MZ
// file, the 4 bytes at the offset found at 3Ch; more is fine) and whose name is fileName.
ProgramKind programKind(const QByteArray& head, const QString& fileName);

// Reads what programKind needs from the file.
ProgramKind readProgramKind(const QString& path);

// Whether the kind runs only in DOSBox.
bool isDosKind(ProgramKind kind);

// The kind in words, for messages: "an MZ DOS program", "a Linux (ELF) program", ...
QString kindText(ProgramKind kind);
