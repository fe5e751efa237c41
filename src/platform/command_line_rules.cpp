/*
 * Splits a command line into arguments, quotes and joins them again, and cuts the program name or
 * leading arguments off a line. Splitting and cutting off arguments share one scanner that moves a
 * position past one argument at a time, so they agree on where each ends; their loops skip the
 * separators between. Quoting writes what that scanner undoes. The program name has a simpler loop
 * of its own, where a backslash is an ordinary character.
 */
#include "platform/command_line_rules.h"

#include <utility>

namespace command_line_rules {
namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

bool isSeparator(char16_t c, bool lineBreaksSeparate) {
    return isBlank(c) || (lineBreaksSeparate && (c == u'\r' || c == u'\n'));
}

bool needsQuotes(std::u16string_view argument) {
    // Unquoted, an empty argument would vanish among the blanks around it.
    if (argument.empty()) return true;
    for (char16_t c : argument)
        if (isBlank(c) || c == u'"') return true;
    return false;
}

// Reads one argument starting at a non-separator character and leaves *pos after it.
std::u16string takeArgument(std::u16string_view line, size_t* pos,
                            bool lineBreaksSeparate = false) {
    const size_t n = line.size();
    size_t i = *pos;
    std::u16string argument;
    bool inQuotes = false;
    // A separator inside quotes is part of the argument. A quote that is never closed runs to the
    // end of the line.
    while (i < n && (inQuotes || !isSeparator(line[i], lineBreaksSeparate))) {
        const char16_t c = line[i];
        if (c == u'\\') {
            const size_t start = i;
            while (i < n && line[i] == u'\\') ++i;
            const size_t count = i - start;
            if (i < n && line[i] == u'"') {
                // Backslashes count only in front of a quote: pairs become one backslash, an
                // odd one makes the quote literal. An unescaped quote is left for the next
                // round.
                argument.append(count / 2, u'\\');
                // With three backslashes before a quote, one was added above and the quote is
                // taken here as text. With two, one was added and the quote stays at i to open or
                // close a run.
                if (count % 2 == 1) {
                    argument.push_back(u'"');
                    ++i;
                }
            } else {
                argument.append(count, u'\\');
            }
        } else if (c == u'"') {
            // Inside a run, "a""b" gives a"b and stays in the run. Outside one, the same pair
            // opens and closes a run and adds nothing.
            if (inQuotes && i + 1 < n && line[i + 1] == u'"') {
                argument.push_back(u'"');
                i += 2;
            } else {
                inQuotes = !inQuotes;
                ++i;
            }
        } else {
            argument.push_back(c);
            ++i;
        }
    }
    *pos = i;
    return argument;
}

}  // namespace

std::vector<Span> spans(std::u16string_view line, bool lineBreaksSeparate) {
    std::vector<Span> found;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && isSeparator(line[i], lineBreaksSeparate)) ++i;
        if (i >= line.size()) break;
        Span span;
        span.begin = i;
        span.value = takeArgument(line, &i, lineBreaksSeparate);
        span.end = i;
        found.push_back(std::move(span));
    }
    return found;
}

std::vector<std::u16string> split(std::u16string_view line) {
    std::vector<std::u16string> arguments;
    for (Span& span : spans(line, false)) arguments.push_back(std::move(span.value));
    return arguments;
}

std::u16string quote(std::u16string_view argument) {
    if (!needsQuotes(argument)) return std::u16string(argument);
    std::u16string quoted(1, u'"');
    // Backslashes are held back until the next character shows whether they must be doubled.
    size_t backslashes = 0;
    for (char16_t c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes three, which the scanner reads back as one
        // backslash and a literal quote.
        quoted.append(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        quoted.push_back(c);
        backslashes = 0;
    }
    // Backslashes at the end stand before the closing quote and must not escape it.
    quoted.append(backslashes * 2, u'\\');
    quoted.push_back(u'"');
    return quoted;
}

std::u16string join(const std::vector<std::u16string>& arguments) {
    std::u16string line;
    for (size_t k = 0; k < arguments.size(); ++k) {
        if (k > 0) line.push_back(u' ');
        line += quote(arguments[k]);
    }
    return line;
}

std::u16string afterProgramName(std::u16string_view raw) {
    size_t i = 0;
    bool inQuotes = false;
    while (i < raw.size() && (inQuotes || !isBlank(raw[i]))) {
        if (raw[i] == u'"') inQuotes = !inQuotes;
        ++i;
    }
    while (i < raw.size() && isBlank(raw[i])) ++i;
    return std::u16string(raw.substr(i));
}

std::u16string afterArguments(std::u16string_view line, size_t count) {
    size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    for (size_t k = 0; k < count && i < line.size(); ++k) {
        // Only the new position matters here; the argument's value is dropped. A count beyond the
        // last argument leaves an empty text.
        takeArgument(line, &i);
        while (i < line.size() && isBlank(line[i])) ++i;
    }
    return std::u16string(line.substr(i));
}

}  // namespace command_line_rules
