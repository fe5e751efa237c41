// DOS programs are told from Windows and native programs by their first bytes.
#include "engines/dos_program.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engines/wad_fixture.h"

namespace {

// The little-endian number at 0x3C gives the offset of a newer header. The appended signature sits
// at that offset only while dosProgramBytes() is exactly 0x80 bytes long.
QByteArray windowsProgram() {
    QByteArray bytes = dosProgramBytes();
    qToLittleEndian<quint32>(0x80, bytes.data() + 0x3C);
    // The explicit length keeps the two zero bytes, which a plain C string would lose.
    bytes.append(QByteArray("PE\0\0", 4));
    return bytes;
}

TEST(DosProgramTest, TellsDosFromWindowsAndNativePrograms) {
    QTemporaryDir dir;
    QByteArray pointsPastTheEnd = dosProgramBytes();
    // Adding 16 to this offset already overflows a signed 32-bit number, so the bounds check must
    // hold for huge values too.
    qToLittleEndian<quint32>(0x7FFFFFF0, pointsPastTheEnd.data() + 0x3C);
    QByteArray pointsToOtherBytes = windowsProgram();
    pointsToOtherBytes.replace(0x80, 4, "NE\0\0");
    const std::pair<QByteArray, bool> cases[] = {
        {dosProgramBytes(), true},
        {QByteArray("MZ"), true},  // a tiny DOS program has no room for any other header
        {pointsPastTheEnd, true},
        {pointsToOtherBytes, true},
        {windowsProgram(), false},
        {QByteArray("\x7f"
                    "ELF\2\1\1",
                    7),
         false},
        {QByteArray("#!/bin/sh\n"), false},
        {QByteArray(), false},
    };
    int n = 0;
    for (const auto& [bytes, dos] : cases) {
        const QString path = putFile(dir.path(), QString("p%1.exe").arg(n++), bytes);
        // n has already gone up here, so a failure on p0.exe prints 1.
        EXPECT_EQ(isDosProgram(path), dos) << n;
    }
    EXPECT_FALSE(isDosProgram(dir.filePath("missing.exe")));
}

}  // namespace
