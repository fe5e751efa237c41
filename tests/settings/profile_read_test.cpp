/*
 * Checks profileValue, which looks up one key in the raw bytes of an INI-style file and returns
 * its value, or the default when the section or key is missing. Each table row runs as a test case
 * of its own, named after the row. Separate tests cover the length limit, which needs long
 * generated values. Only the first section with a matching name is searched, and the first
 * matching key in it wins.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <ostream>
#include <string>

#include "settings/profile_file.h"

namespace {

// Literal bytes, NULs included.
template <std::size_t N>
QByteArray bytes(const char (&text)[N]) {
    // N counts the NUL that ends the literal, so N - 1 drops just that one. The literal "v\0w" has
    // N = 4 and gives three bytes, where building a QByteArray from a plain char pointer would
    // stop after the v.
    return QByteArray(text, N - 1);
}

// One lookup and its result. The name becomes part of the test's name, so it must be unique and
// use only letters, digits and underscores.
struct ReadCase {
    const char* name;
    QByteArray content;
    // Section and key are matched without regard to case, and blanks around them are dropped, so "
    // doom2 " finds [doom2].
    QByteArray section;
    QByteArray key;
    // Returned only when the entry is missing; an empty value in the file still gives the empty
    // string. Trailing blanks are cut and leading ones kept, so "  x  " comes back as "  x".
    QByteArray def;
    QByteArray expected;
};

// A game section as the Windows profile writer leaves it, with a second section below.
const QByteArray kWindowsFile = bytes(
    "[doom2]\r\nnameofexe=C:\\DOOM2\\DOOM2.EXE\r\ndirofexe=C:\\DOOM2\r\ndriveofexe=C:\\\r\n"
    "diroflevels=C:\\DOOM2\\LEVELS\\\r\n[heretic]\r\nnameofexe=D:\\\\HERETIC.EXE\r\n");

// Rows with a default such as "dflt" or "nogame" show whether the entry was found, as a wrongly
// used default would be visible. For quotes the rule is one matching outer pair: ""x"" gives "x"
// with its inner quotes, while a lone quote or a mixed pair stays as it is. A semicolon starts a
// comment only as the first non-blank character of a line; inside a value it is data.
const ReadCase kReadCases[] = {
    // Layouts and line ends.
    {"windows_writer_crlf", kWindowsFile, "doom2", "dirofexe", "", "C:\\DOOM2"},
    {"windows_writer_second_section", kWindowsFile, "heretic", "nameofexe", "nogame",
     "D:\\\\HERETIC.EXE"},
    {"root_folder_value", kWindowsFile, "doom2", "driveofexe", "", "C:\\"},
    {"lf_lines", bytes("[doom]\nnameofexe=/games/doom/doom.exe\ndirofexe=/games/doom\n"), "doom",
     "dirofexe", "", "/games/doom"},
    {"cr_lines", bytes("[doom]\rnameofexe=a\rdirofexe=b\r"), "doom", "dirofexe", "", "b"},
    {"mixed_line_ends", bytes("[a]\r\nx=1\ny=2\rz=3\r\n"), "a", "z", "", "3"},
    {"last_line_without_break", bytes("[a]\r\nx=1\r\nlast=here"), "a", "last", "", "here"},
    {"blank_lines_between_sections", bytes("[a]\r\nx=1\r\n\r\n[b]\r\n\r\ny=2\r\n\r\n"), "b", "y",
     "", "2"},
    {"bom_skipped", bytes("\xEF\xBB\xBF[doom]\r\nk=v\r\n"), "doom", "k", "", "v"},
    // Names.
    {"section_case_ignored", bytes("[DOOM2]\r\nk=v\r\n"), "doom2", "k", "", "v"},
    {"key_case_ignored", bytes("[doom2]\r\nNameOfExe=v\r\n"), "Doom2", "NAMEOFEXE", "", "v"},
    {"header_trimmed", bytes("  [ \tdoom2  ]\r\nk=v\r\n"), "doom2", "k", "", "v"},
    {"header_rest_ignored", bytes("[doom2] ; the second game\r\nk=v\r\n"), "doom2", "k", "", "v"},
    {"bracket_inside_value_not_header",
     bytes("[x]\r\npath=[doom2]\r\nk=wrong\r\n[doom2]\r\nk=right\r\n"), "doom2", "k", "", "right"},
    {"header_without_bracket", bytes("[doom2 \r\nk=v\r\n"), "doom2", "k", "", "v"},
    {"arguments_trimmed", bytes("[doom2]\r\nk=v\r\n"), " doom2 ", " k ", "", "v"},
    {"inner_blank_in_key", bytes("[a]\r\nmy key=v\r\n"), "a", "my key", "", "v"},
    // Blanks, tabs and quotes.
    {"blanks_tabs_around_equals", bytes("[a]\r\n \t key \t= \t C:\\My Games\\doom \t \r\n"), "a",
     "key", "", "C:\\My Games\\doom"},
    {"double_quotes_removed", bytes("[a]\r\nk = \"C:\\My Games\\\" \r\n"), "a", "k", "",
     "C:\\My Games\\"},
    {"single_quotes_removed", bytes("[a]\r\nk='x y'\r\n"), "a", "k", "", "x y"},
    {"quoted_blanks_kept", bytes("[a]\r\nk=\"  x  \"\r\n"), "a", "k", "", "  x  "},
    {"one_pair_only", bytes("[a]\r\nk=\"\"x\"\"\r\n"), "a", "k", "", "\"x\""},
    {"unmatched_quotes_kept", bytes("[a]\r\nk=\"x'\r\n"), "a", "k", "", "\"x'"},
    {"lone_quote_kept", bytes("[a]\r\nk=\"\r\n"), "a", "k", "", "\""},
    {"inner_quotes_kept", bytes("[a]\r\nk=say \"hi\"\r\n"), "a", "k", "", "say \"hi\""},
    {"empty_quotes_empty", bytes("[a]\r\nk=\"\"\r\n"), "a", "k", "dflt", ""},
    // Comments and data.
    {"comment_line_skipped", bytes("[a]\r\n;k=old\r\n  ; k=older\r\nk=real\r\n"), "a", "k", "",
     "real"},
    {"semicolon_hash_in_value", bytes("[a]\r\nk=C:\\x;y #z ; w\r\n"), "a", "k", "",
     "C:\\x;y #z ; w"},
    {"hash_line_is_a_key", bytes("[a]\r\n#k=v\r\n"), "a", "#k", "", "v"},
    {"hash_line_not_other_key", bytes("[a]\r\n#k=v\r\n"), "a", "k", "dflt", "dflt"},
    {"split_at_first_equals", bytes("[a]\r\nk=x=y\r\n"), "a", "k", "", "x=y"},
    {"line_without_equals_not_key", bytes("[a]\r\nk\r\nk v\r\n"), "a", "k", "dflt", "dflt"},
    {"nul_byte_in_value", bytes("[a]\r\nk=v\0w\r\n"), "a", "k", "", bytes("v\0w")},
    // Which entry wins.
    {"first_key_wins", bytes("[a]\r\nk=first\r\nK=second\r\n"), "a", "k", "", "first"},
    {"only_first_section_searched", bytes("[a]\r\nx=1\r\n[b]\r\n[A]\r\nk=v\r\n"), "a", "k", "dflt",
     "dflt"},
    {"first_section_found", bytes("[a]\r\nk=1\r\n[a]\r\nk=2\r\n"), "a", "k", "", "1"},
    {"section_ends_at_next_header", bytes("[a]\r\n[b]\r\nk=v\r\n"), "a", "k", "dflt", "dflt"},
    {"keys_before_first_section", bytes("k=v\r\n[a]\r\nx=1\r\n"), "a", "k", "dflt", "dflt"},
    {"keys_before_first_section_no_name", bytes("k=v\r\n[a]\r\n"), "", "k", "dflt", "dflt"},
    // Missing entries and the default.
    {"empty_content", "", "StartUp", "DefaultGame", "nogame", "nogame"},
    {"missing_section", kWindowsFile, "StartUp", "DefaultGame", "nogame", "nogame"},
    {"missing_key", kWindowsFile, "heretic", "dirofexe", "", ""},
    {"default_trailing_blanks_removed", kWindowsFile, "sw", "k", "nogame   ", "nogame"},
    {"default_leading_blanks_kept", kWindowsFile, "sw", "k", "  x  ", "  x"},
    {"empty_value_not_default", bytes("[doom]\r\nnameofexe=\r\n"), "doom", "nameofexe", "nogame",
     ""},
    {"blank_value_empty", bytes("[doom]\r\nnameofexe= \t \r\n"), "doom", "nameofexe", "nogame", ""},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, GivesTheValue) {
    const ReadCase& c = GetParam();
    // toStdString keeps embedded NULs, so the row with a NUL in its value is compared over its
    // full length, and GoogleTest prints both sides as readable text.
    EXPECT_EQ(profileValue(c.content, c.section, c.key, c.def).toStdString(),
              c.expected.toStdString());
}

// The lambda replaces the default numbering with row names, giving for example
// Cases/ProfileRead.GivesTheValue/lf_lines, which can be used in a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit is 254 bytes and holds for the default as well as for a value from the file: 300 bytes
// go in and 254 come out.
TEST(ProfileReadLength, LongValueAndDefaultCutTo254) {
    const QByteArray longValue(300, 'x');
    const QByteArray content = "[a]\r\nk=" + longValue + "\r\n";
    EXPECT_EQ(profileValue(content, "a", "k", ""), QByteArray(254, 'x'));
    EXPECT_EQ(profileValue(content, "a", "missing", longValue), QByteArray(254, 'x'));
    // A value of exactly 254 bytes is the longest that comes back whole. It also ends the content
    // without a line break, which must not cost it a byte.
    const QByteArray exact(254, 'y');
    EXPECT_EQ(profileValue("[a]\r\nk=" + exact, "a", "k", ""), exact);
}

TEST(ProfileReadLength, CutKeepsWholeCharacters) {
    // 253 bytes and a two-byte character: the character does not fit and is left out whole.
    const QByteArray value = QByteArray(253, 'a') + "\xC3\xA9" + "bbb";
    // 253 + 2 = 255 is one byte over the limit. A plain cut at 254 would leave the first byte, C3,
    // alone at the end, which is not valid UTF-8.
    EXPECT_EQ(profileValue("[a]\r\nk=" + value, "a", "k", ""), QByteArray(253, 'a'));
    // A character that ends exactly at the cut stays.
    const QByteArray fits = QByteArray(252, 'a') + "\xC3\xA9" + "bbb";
    // 252 + 2 = 254 just fits, so only the three b's are lost.
    EXPECT_EQ(profileValue("[a]\r\nk=" + fits, "a", "k", ""), QByteArray(252, 'a') + "\xC3\xA9");
}

}  // namespace
