// Which programs run in DOSBox, decided from their first bytes.
#include "dos/program_kind.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/file_bytes.h"

namespace {

// An MZ header of 64 bytes whose offset at 3Ch points just behind it, where signature goes.
QByteArray mzWith(const QByteArray& signature) {
    QByteArray bytes("MZ");
    // The two bytes of MZ and 58 of filler (3Ch is 60) put the next four bytes at offset 3Ch. They
    // hold 40h, little-endian, which is 64: the length of the header and so the place of the
    // signature.
    bytes.append(QByteArray(0x3C - 2, '\x90'));
    bytes.append(QByteArray("\x40\0\0\0", 4));
    // A signature given as a plain literal ends at its first zero byte, so "LE\0\0" arrives here
    // as two bytes. The zeros added behind it supply the rest.
    return bytes + signature + QByteArray(32, '\0');
}

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores. The file name is input too, because some kinds have no signature to go by.
struct KindCase {
    const char* name;
    QByteArray bytes;
    const char* fileName;
    ProgramKind kind;
};

class ProgramKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ProgramKindTest, ComesFromTheFirstBytesOfTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(GetParam().fileName);
    writeBytes(path, GetParam().bytes);
    EXPECT_EQ(readProgramKind(path), GetParam().kind);
}

// Cases come in pairs that set content against name: an ELF file called DOOM2.EXE stays Elf, while
// plain text called README.EXE is Unknown. The offset FFFFh in a 64-byte file and the header cut
// off after 6 bytes must both still give DosMz, without a read past the end.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ProgramKindTest,
    ::testing::Values(
        KindCase{"elf",
                 QByteArray("\x7f"
                            "ELF\x02\x01\x01",
                            7) +
                     QByteArray(60, '\0'),
                 "chocolate-doom", ProgramKind::Elf},
        KindCase{"elf_named_exe",
                 QByteArray("\x7f"
                            "ELF",
                            4) +
                     QByteArray(60, '\0'),
                 "DOOM2.EXE", ProgramKind::Elf},
        KindCase{"script", "#!/bin/sh\nexec crispy-doom \"$@\"\n", "doom2.sh", ProgramKind::Script},
        KindCase{"script_named_com", "#!/bin/sh\n", "GAME.COM", ProgramKind::Script},
        KindCase{"mz", mzWith("\x0e\x1f\xba\x0e"), "DOOM2.EXE", ProgramKind::DosMz},
        KindCase{"mz_lower_name", mzWith("\0\0\0\0"), "doom2.exe", ProgramKind::DosMz},
        KindCase{"mz_offset_past_end",
                 QByteArray("MZ") + QByteArray(0x3A, '\0') + QByteArray("\xff\xff\0\0", 4),
                 "OLD.EXE", ProgramKind::DosMz},
        KindCase{"mz_short_header", QByteArray("MZ\x10\0\x01\0", 6), "TINY.EXE",
                 ProgramKind::DosMz},
        KindCase{"mz_pe", mzWith(QByteArray("PE\0\0", 4)), "setup.exe", ProgramKind::WindowsPe},
        KindCase{"mz_ne", mzWith("NE\x05\x0a"), "WINGAME.EXE", ProgramKind::WindowsNe},
        KindCase{"mz_le", mzWith("LE\0\0"), "DUKE3D.EXE", ProgramKind::DosExtended},
        KindCase{"mz_lx", mzWith("LX\0\0"), "BLOOD.EXE", ProgramKind::DosExtended},
        KindCase{"com", "\xb4\x4c\xcd\x21", "TOOL.COM", ProgramKind::DosCom},
        KindCase{"com_upper_lower", "\xb4\x4c\xcd\x21", "Tool.Com", ProgramKind::DosCom},
        KindCase{"bat", "@echo off\r\nDOOM2.EXE\r\n", "GO.BAT", ProgramKind::DosBatch},
        KindCase{"too_short", "M", "DOOM2.EXE", ProgramKind::Unknown},
        KindCase{"empty", "", "doom2", ProgramKind::Unknown},
        KindCase{"text_named_exe", "hello there, not a program", "README.EXE",
                 ProgramKind::Unknown}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramKind, AFileThatCanNotBeReadIsNoDosProgram) {
    QTemporaryDir dir;
    EXPECT_EQ(readProgramKind(dir.filePath("GONE.EXE")), ProgramKind::Unreadable);
    // A folder exists but can not be opened as a file, so it counts as Unreadable, unlike an empty
    // file, which is Unknown.
    EXPECT_EQ(readProgramKind(dir.path()), ProgramKind::Unreadable);
    EXPECT_FALSE(isDosKind(ProgramKind::Unreadable));
}

TEST(ProgramKind, OnlyTheDosKindsGoToDosbox) {
    for (ProgramKind kind :
         {ProgramKind::DosMz, ProgramKind::DosExtended, ProgramKind::DosCom, ProgramKind::DosBatch})
        EXPECT_TRUE(isDosKind(kind)) << kindText(kind).toStdString();
    // With the four kinds above and Unreadable in the test before, these five cover each kind this
    // file names; a new kind belongs in one of the lists.
    for (ProgramKind kind : {ProgramKind::Elf, ProgramKind::Script, ProgramKind::WindowsPe,
                             ProgramKind::WindowsNe, ProgramKind::Unknown})
        EXPECT_FALSE(isDosKind(kind)) << kindText(kind).toStdString();
}

TEST(ProgramKind, TheAssembledTestProgramsAreDosPrograms) {
    // DOS_PROGRAMS_DIR must be defined as a string literal, since it is joined to the file name by
    // literal concatenation.
    const QString exe = DOS_PROGRAMS_DIR "/TAILDUMP.EXE";
    const QString com = DOS_PROGRAMS_DIR "/TAILDUMP.COM";
    if (!QFile::exists(exe) || !QFile::exists(com)) GTEST_SKIP() << "nasm was not found";
    EXPECT_EQ(readProgramKind(exe), ProgramKind::DosMz);
    EXPECT_EQ(readProgramKind(com), ProgramKind::DosCom);
}

}  // namespace
