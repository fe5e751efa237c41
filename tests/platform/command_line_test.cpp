#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(SplitCommandLine, FollowsTheWindowsRuntimeRules) {
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"", {}},
        {" \t  ", {}},
        {"C:\\DOOM2\\DOOM2.EXE -file C:\\WADS\\A.WAD ",
         {"C:\\DOOM2\\DOOM2.EXE", "-file", "C:\\WADS\\A.WAD"}},
        // Fragments that each begin with a blank, joined to empty ones.
        {"  doom2.exe  -fast   -skill 4  ", {"doom2.exe", "-fast", "-skill", "4"}},
        {"a\tb\t\t c", {"a", "b", "c"}},
        {"\"a  b\" c", {"a  b", "c"}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"\"\"", {""}},
        {"a \"\" b", {"a", "", "b"}},
        {"\"unclosed  x", {"unclosed  x"}},
        // Backslashes are literal unless they stand before a quote.
        {"C:\\a\\\\b\\", {"C:\\a\\\\b\\"}},
        {"a\\\\\"b c\"", {"a\\b c"}},       // 2 before a quote: one, quote groups
        {"a\\\\\\\"b c", {"a\\\"b", "c"}},  // 3 before a quote: one and a quote
        {"a\\\"b c", {"a\"b", "c"}},        // 1 before a quote: a literal quote
        {"\"C:\\my dir\\\\\" x", {"C:\\my dir\\", "x"}},
        // "" inside a quoted run is a quote and the run goes on.
        {"\"a\"\"b c\" d", {"a\"b c", "d"}},
        {"\"\"\"\"", {"\""}},
        {"\"\"\" x\"", {"\" x"}}};
    for (const auto& [line, arguments] : cases)
        EXPECT_EQ(splitCommandLine(line), arguments) << line.toStdString();
}

TEST(QuoteArgument, QuotesOnlyWhatWouldNotSurviveSplitting) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"abc", "abc"},
        {"C:\\DOOM2\\E1.WAD", "C:\\DOOM2\\E1.WAD"},
        {"C:\\dir\\", "C:\\dir\\"},
        {"", "\"\""},
        {"a b", "\"a b\""},
        {"a\tb", "\"a\tb\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {"C:\\my dir\\", "\"C:\\my dir\\\\\""},
        {"a\\b c", "\"a\\b c\""},
    };
    for (const auto& [argument, quoted] : cases) EXPECT_EQ(quoteArgument(argument), quoted);
}

TEST(JoinArguments, SplitsBackToTheSameArguments) {
    // The characters that matter to the rules, plus plain and non-ASCII ones.
    const QString alphabet = QStringLiteral(" \t\"\\\\ab\u00e9");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> count(0, 6), length(0, 8),
        pick(0, static_cast<int>(alphabet.size()) - 1);
    for (int round = 0; round < 5000; ++round) {
        QStringList arguments;
        for (int n = count(random); n > 0; --n) {
            QString argument;
            for (int k = length(random); k > 0; --k) argument += alphabet[pick(random)];
            arguments << argument;
        }
        const QString line = joinArguments(arguments);
        ASSERT_EQ(splitCommandLine(line), arguments) << line.toStdString();
    }
}

TEST(JoinArguments, ACharacterThatLooksLikeAByteOrderMarkIsKeptAsItIs) {
    // A name may start with U+FEFF or U+FFFE: it is text, not a sign of how to read the rest.
    const QStringList arguments = {QString(QChar(0xFEFF)) + "a b", QString(QChar(0xFFFE)) + "c",
                                   QStringLiteral("d"), QString(QChar(0xFFFE))};
    const QString line = joinArguments(arguments);
    const QChar bom(0xFEFF), swapped(0xFFFE);
    EXPECT_EQ(line, u'"' + QString(bom) + "a b\" " + swapped + "c d " + swapped);
    EXPECT_EQ(splitCommandLine(line), arguments);
    EXPECT_EQ(quoteArgument(arguments[1]), arguments[1]);
}

TEST(ArgumentText, QuotesEachArgumentWhereNeeded) {
    char prog[] = "tarvolin", a[] = "C:\\WADS\\A.WAD", b[] = "my level.wad", empty[] = "",
         quote[] = "x\"y", accent[] = "caf\xc3\xa9";
    char* argv[] = {prog, a, b, empty, quote, accent, nullptr};
    const QString text = argumentText(6, argv);
    EXPECT_EQ(text,
              QString::fromUtf8("C:\\WADS\\A.WAD \"my level.wad\" \"\" \"x\\\"y\" caf\xc3\xa9"));
    EXPECT_EQ(splitCommandLine(text),
              QStringList({"C:\\WADS\\A.WAD", "my level.wad", "", "x\"y", "caf\u00e9"}));
    EXPECT_EQ(argumentText(1, argv), QString());
}

TEST(ArgumentText, RawWindowsLineSkipsTheProgramNameAsTheRuntimeDoes) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"tarvolin.exe C:\\WADS\\A.WAD", "C:\\WADS\\A.WAD"},
        {"\"C:\\Program Files\\tarvolin.exe\"  \"C:\\my wads\\a.wad\" -x ",
         "\"C:\\my wads\\a.wad\" -x "},
        {"\"C:\\a b\"\\tarvolin.exe x", "x"},
        {"C:\\x\\tarvolin.exe\t\t a  b", "a  b"},
        {"C:\\x\\dir\\\"q r\" s", "s"},
        {"tarvolin.exe", ""},
        {"\"C:\\unclosed dir\\tarvolin.exe a", ""},
    };
    for (const auto& [raw, text] : cases) EXPECT_EQ(argumentTextFromRawCommandLine(raw), text);
}

// What follows the arguments taken off stays exactly as typed: quotes, runs of blanks, a
// trailing blank.
TEST(ArgumentTextAfter, TakesOffLeadingArgumentsAndKeepsTheRestAsItStands) {
    const struct {
        QString text;
        qsizetype count;
        QString rest;
    } cases[] = {
        {"-- --help", 1, "--help"},
        {"--  \"my  level.wad\"  -x ", 1, "\"my  level.wad\"  -x "},
        {"\t-- a", 1, "a"},
        {"\"--\" a", 1, "a"},
        {"\"a \\\" b\" c", 1, "c"},
        {"--", 1, ""},
        {"a b", 0, "a b"},
        {"a b c", 2, "c"},
        {"a", 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(argumentTextAfter(c.text, c.count), c.rest) << c.text.toStdString();
}

}  // namespace
