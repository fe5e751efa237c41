/*
 * Checks profileWithValue, which takes a file's bytes and returns new bytes with one key set, or
 * no value when the input holds a line break. An existing key has its value replaced in place, a
 * new key joins the first section of that name, and a missing section is appended at the end.
 * Table rows compare the complete result, so a change to any byte outside the entry shows up too.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <ostream>
#include <string>

#include "settings/profile_file.h"

namespace {

// One edit, with the whole file before and after it. As the name serves as the test name, it must
// be unique and hold only letters, digits and underscores.
struct WriteCase {
    const char* name;
    QByteArray before;
    QByteArray section;
    QByteArray key;
    // Written exactly as given, with blanks, quotes and semicolons untouched, whereas section and
    // key names are trimmed when they are written.
    QByteArray value;
    QByteArray after;
};

// In "  NameOfExe = old path \t" only "old path" is replaced; the indent, the blanks around the
// equals sign and the trailing blank and tab stay. Adding below an unbroken last line first ends
// that line, so "[a]" becomes "[a]", a break, "k=v" and a break, but replacing a value there adds
// no break. A file without any line break, such as an empty one, gets CRLF.
const WriteCase kWriteCases[] = {
    {"new_file", "", "doom2", "nameofexe", "C:\\DOOM2\\DOOM2.EXE",
     "[doom2]\r\nnameofexe=C:\\DOOM2\\DOOM2.EXE\r\n"},
    {"new_file_names_trimmed", "", " doom2\t", "  nameofexe ", " C:\\x ",
     "[doom2]\r\nnameofexe= C:\\x \r\n"},
    {"bom_only_file", "\xEF\xBB\xBF", "a", "k", "v", "\xEF\xBB\xBF[a]\r\nk=v\r\n"},
    // A new key goes after the section's last key; what follows that key stays below.
    {"new_key_after_last_key",
     "[doom2]\r\nnameofexe=x\r\n; saved by hand\r\n\r\n[doom]\r\nnameofexe=y\r\n", "doom2",
     "dirofexe", "C:\\DOOM2",
     "[doom2]\r\nnameofexe=x\r\ndirofexe=C:\\DOOM2\r\n; saved by hand\r\n\r\n[doom]\r\n"
     "nameofexe=y\r\n"},
    {"new_key_skips_non_key_lines", "[a]\r\nx=1\r\njunk line\r\n; c\r\ny=2\r\n\r\n", "A", "k", "v",
     "[a]\r\nx=1\r\njunk line\r\n; c\r\ny=2\r\nk=v\r\n\r\n"},
    {"new_key_in_section_without_keys", "[a]\r\n; only a comment\r\n[b]\r\nx=1\r\n", "a", "k", "v",
     "[a]\r\nk=v\r\n; only a comment\r\n[b]\r\nx=1\r\n"},
    {"new_key_after_unbroken_last_line", "[a]\r\nx=1", "a", "k", "v", "[a]\r\nx=1\r\nk=v\r\n"},
    {"new_key_after_unbroken_header", "[a]", "a", "k", "v", "[a]\r\nk=v\r\n"},
    {"new_key_goes_to_first_of_two_sections", "[a]\r\nx=1\r\n[a]\r\nk=old\r\n", "a", "k", "v",
     "[a]\r\nx=1\r\nk=v\r\n[a]\r\nk=old\r\n"},
    {"keys_before_first_section_untouched", "k=top\r\n[a]\r\nx=1\r\n", "a", "k", "v",
     "k=top\r\n[a]\r\nx=1\r\nk=v\r\n"},
    {"bracket_inside_value_not_header", "[x]\r\nk=[a] v\r\n[a]\r\nk=old\r\n", "a", "k", "v",
     "[x]\r\nk=[a] v\r\n[a]\r\nk=v\r\n"},
    // A new section goes at the end, with no blank line before it.
    {"new_section_after_final_break", "[a]\r\nx=1\r\n", "b", "k", "v",
     "[a]\r\nx=1\r\n[b]\r\nk=v\r\n"},
    {"new_section_without_final_break", "[a]\r\nx=1", "b", "k", "v",
     "[a]\r\nx=1\r\n[b]\r\nk=v\r\n"},
    {"new_section_after_trailing_comment", "[a]\r\nx=1\r\n; end\r\n\r\n", "b", "k", "v",
     "[a]\r\nx=1\r\n; end\r\n\r\n[b]\r\nk=v\r\n"},
    // An existing key changes in place; spelling and layout of the line stay.
    {"replace_keeps_spelling", "[DOOM2]\r\n  NameOfExe = old path \t\r\nz=1\r\n", "doom2",
     "nameofexe", "new", "[DOOM2]\r\n  NameOfExe = new \t\r\nz=1\r\n"},
    {"replace_quoted_value", "[a]\r\nk=\"C:\\old\"\r\n", "a", "k", "C:\\new",
     "[a]\r\nk=C:\\new\r\n"},
    {"replace_empty_value", "[a]\r\nk=\r\nz=1\r\n", "a", "k", "v", "[a]\r\nk=v\r\nz=1\r\n"},
    {"replace_with_empty", "[a]\r\nk=old\r\n", "a", "k", "", "[a]\r\nk=\r\n"},
    {"replace_first_duplicate_only", "[a]\r\nk=1\r\nk=2\r\n", "a", "k", "v",
     "[a]\r\nk=v\r\nk=2\r\n"},
    {"replace_in_unbroken_last_line", "[a]\r\nk=old", "a", "k", "v", "[a]\r\nk=v"},
    {"replace_not_in_comment", "[a]\r\n;k=c\r\nk=old\r\n", "a", "k", "v", "[a]\r\n;k=c\r\nk=v\r\n"},
    // New lines take the file's own line end: that of its first line.
    {"lf_file_new_key", "[a]\nx=1\n", "a", "k", "v", "[a]\nx=1\nk=v\n"},
    {"lf_file_new_section", "[a]\nx=1", "b", "k", "v", "[a]\nx=1\n[b]\nk=v\n"},
    {"cr_file_new_section", "[a]\rx=1\r", "b", "k", "v", "[a]\rx=1\r[b]\rk=v\r"},
    {"first_line_decides", "[a]\nx=1\r\n", "b", "k", "v", "[a]\nx=1\r\n[b]\nk=v\n"},
    {"single_line_file_gets_crlf", "; settings", "a", "k", "v", "; settings\r\n[a]\r\nk=v\r\n"},
    {"value_written_as_given", "", "a", "k", "\"quoted\" ;x #y", "[a]\r\nk=\"quoted\" ;x #y\r\n"},
};

// Names the row in failure output; GoogleTest looks for it in the namespace of WriteCase.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class ProfileWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, GivesTheBytes) {
    const WriteCase& c = GetParam();
    const auto after = profileWithValue(c.before, c.section, c.key, c.value);
    // The dereference below needs a value, so an empty result must end the test here.
    ASSERT_TRUE(after.has_value());
    // As std::string, so a difference shows as readable, escaped text.
    EXPECT_EQ(after->toStdString(), c.after.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWrite, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line break in any argument would write extra lines into the file, so the call returns an empty
// optional instead of bytes. An optional holding an empty array would count as true and fail these
// checks.
TEST(ProfileWriteRefused, LineBreaksInValueOrNames) {
    const QByteArray content = "[a]\r\nk=v\r\n";
    // Written out, this value would add a second key, y, below k.
    EXPECT_FALSE(profileWithValue(content, "a", "k", "x\r\ny=1"));
    EXPECT_FALSE(profileWithValue(content, "a", "k", "x\ny=1"));
    // A lone CR counts as a line end too, even as the last byte of the value.
    EXPECT_FALSE(profileWithValue(content, "a", "k", "x\r"));
    // This section name would close its own header and open another one, [b].
    EXPECT_FALSE(profileWithValue(content, "a]\r\n[b", "k", "v"));
    EXPECT_FALSE(profileWithValue(content, "a", "k\nj", "v"));
}

}  // namespace
