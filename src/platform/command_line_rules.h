#pragma once

#include <string>
#include <string_view>
#include <vector>

// The Windows command-line rules on UTF-16 text, with no Qt: the launcher's QString functions
// in command_line.h use them, and so does the Windows process test program, which has no Qt to
// link. See command_line.h for what each rule does.
namespace command_line_rules {

std::vector<std::u16string> split(std::u16string_view line);
std::u16string quote(std::u16string_view argument);
std::u16string join(const std::vector<std::u16string>& arguments);
std::u16string afterProgramName(std::u16string_view raw);
std::u16string afterArguments(std::u16string_view line, size_t count);

}  // namespace command_line_rules
