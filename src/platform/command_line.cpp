#include "platform/command_line.h"

#include "platform/command_line_rules.h"
#include "platform/path_text.h"

QStringList splitCommandLine(const QString& commandLine) {
    QStringList arguments;
    for (const std::u16string& argument : command_line_rules::split(commandLine.toStdU16String()))
        arguments << QString::fromStdU16String(argument);
    return arguments;
}

QString quoteArgument(const QString& argument) {
    return QString::fromStdU16String(command_line_rules::quote(argument.toStdU16String()));
}

QString joinArguments(const QStringList& arguments) {
    std::vector<std::u16string> texts;
    texts.reserve(arguments.size());
    for (const QString& argument : arguments) texts.push_back(argument.toStdU16String());
    return QString::fromStdU16String(command_line_rules::join(texts));
}

QString argumentText(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << localText(argv[i]);
    return joinArguments(arguments);
}

QString argumentTextFromRawCommandLine(const QString& raw) {
    return QString::fromStdU16String(command_line_rules::afterProgramName(raw.toStdU16String()));
}
