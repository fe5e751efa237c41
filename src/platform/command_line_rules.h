#pragma once

#include <string>
#include <string_view>
#include <vector>

// The Windows command-line rules on UTF-16 text, with no Qt: the launcher's QString functions
// in command_line.h use them, and so does the Windows process test program, which has no Qt to
// link. See command_line.h for what each rule does.
namespace command_line_rules {

std::vector<std::u16string> split(std::u16string_view line);

// One argument of a line with where its text stands, quotes included: [begin, end).
struct Span {
    size_t begin = 0;
    size_t end = 0;
    std::u16string value;  // the argument, quotes removed
};
// The arguments of line by the same rules as split. With lineBreaksSeparate, CR and LF
// separate arguments too (the text of a response file).
std::vector<Span> spans(std::u16string_view line, bool lineBreaksSeparate);
std::u16string quote(std::u16string_view argument);
std::u16string join(const std::vector<std::u16string>& arguments);
std::u16string afterProgramName(std::u16string_view raw);
std::u16string afterArguments(std::u16string_view line, size_t count);

}  // namespace command_line_rules
