#include "options/demo_name.h"

#include <gtest/gtest.h>

namespace {
struct NameCase {
    const char* file;
    const char* gamedir;
    char separator;
    Qt::CaseSensitivity folderCase;
    const char* name;
};

const NameCase kNameCases[] = {
    // Inside the game folder: the path from there, without the extension.
    {"C:\\DOOM2\\DEMOS\\RUN1.LMP", "C:\\DOOM2", '\\', Qt::CaseInsensitive, "DEMOS\\RUN1"},
    {"D:\\DUKE3D\\MYDEMO.DMO", "D:\\DUKE3D", '\\', Qt::CaseInsensitive, "MYDEMO"},
    {"C:\\RUN1.LMP", "C:\\", '\\', Qt::CaseInsensitive, "RUN1"},
    {"/games/doom2/demos/run1.lmp", "/games/doom2", '/', Qt::CaseSensitive, "demos/run1"},
    {"/games/my doom/run 1.lmp", "/games/my doom", '/', Qt::CaseSensitive, "run 1"},
    // Typed without an extension: every character stays, dotted folders too.
    {"C:\\DOOM2\\MYRUN", "C:\\DOOM2", '\\', Qt::CaseInsensitive, "MYRUN"},
    {"/games/doom2/v1.9/run1", "/games/doom2", '/', Qt::CaseSensitive, "v1.9/run1"},
    {"/games/doom2/.lmp", "/games/doom2", '/', Qt::CaseSensitive, ".lmp"},
    {"/games/doom2/run1.final.lmp", "/games/doom2", '/', Qt::CaseSensitive, "run1.final"},
    // Outside the game folder: the full path, without the extension.
    {"D:\\OTHER\\RUN1.LMP", "C:\\DOOM2", '\\', Qt::CaseInsensitive, "D:\\OTHER\\RUN1"},
    {"C:\\DOOM2X\\RUN1.LMP", "C:\\DOOM2", '\\', Qt::CaseInsensitive, "C:\\DOOM2X\\RUN1"},
    {"C:\\RUN1.LMP", "C:\\DOOM2", '\\', Qt::CaseInsensitive, "C:\\RUN1"},
    {"/home/me/run1.lmp", "/games/doom2", '/', Qt::CaseSensitive, "/home/me/run1"},
    {"/home/me/run1.lmp", "", '/', Qt::CaseSensitive, "/home/me/run1"},
    // A doubled separator below the folder: relative, the name would point at the root.
    {"/games/doom2//run1.lmp", "/games/doom2", '/', Qt::CaseSensitive, "/games/doom2//run1"},
    {"C:\\\\RUN1.LMP", "C:\\", '\\', Qt::CaseInsensitive, "C:\\\\RUN1"},
    // Folder names compare as the platform compares them.
    {"c:\\doom2\\demos\\run1.lmp", "C:\\DOOM2", '\\', Qt::CaseInsensitive, "demos\\run1"},
    {"/games/DOOM2/run1.lmp", "/games/doom2", '/', Qt::CaseSensitive, "/games/DOOM2/run1"},
};
}  // namespace

TEST(DemoNameTest, RelativeInsideTheGameFolderFullOutsideNoExtension) {
    for (const NameCase& c : kNameCases)
        EXPECT_EQ(demoName(c.file, c.gamedir, QChar(c.separator), c.folderCase), c.name)
            << c.file << " in " << c.gamedir;
}
