/*
 * Adapts the UTF-16 command-line rules to QString: each function converts its text, lets the rules
 * do the work and converts the result back. No splitting or quoting is decided here, so a change
 * to either belongs in command_line_rules.cpp.
 */
#include "platform/command_line.h"

#include "platform/command_line_rules.h"
#include "platform/path_text.h"

namespace {
// The text as it is: QString::fromStdU16String would read a leading U+FEFF or U+FFFE as a byte
// order mark, dropping it or swapping every character after it.
QString fromUtf16Text(const std::u16string& text) {
    // QString copies the characters, so the text passed in may be a temporary.
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}
}  // namespace

QStringList splitCommandLine(const QString& commandLine) {
    QStringList arguments;
    for (const std::u16string& argument : command_line_rules::split(commandLine.toStdU16String()))
        arguments << fromUtf16Text(argument);
    return arguments;
}

QString quoteArgument(const QString& argument) {
    return fromUtf16Text(command_line_rules::quote(argument.toStdU16String()));
}

QString joinArguments(const QStringList& arguments) {
    std::vector<std::u16string> texts;
    texts.reserve(arguments.size());
    for (const QString& argument : arguments) texts.push_back(argument.toStdU16String());
    return fromUtf16Text(command_line_rules::join(texts));
}

QString argumentTextAfter(const QString& text, qsizetype count) {
    // The cast would turn a negative count into a huge one and drop every argument, so count must
    // be zero or more.
    return fromUtf16Text(command_line_rules::afterArguments(text.toStdU16String(), size_t(count)));
}

QString argumentText(int argc, char** argv) {
    QStringList arguments;
    // argv[0] is the program's name, so the arguments start at 1.
    for (int i = 1; i < argc; ++i) arguments << localText(argv[i]);
    return joinArguments(arguments);
}

QString argumentTextFromRawCommandLine(const QString& raw) {
    return fromUtf16Text(command_line_rules::afterProgramName(raw.toStdU16String()));
}
