// The command-line splitter and joiner on arbitrary text. The first byte picks how the rest is
// read (Latin-1, or UTF-16 with stray surrogates and all); the text is split as a command line,
// and cut at U+0000 into an argument list that must survive a join and a split unchanged; the
// text after its first arguments splits into the rest of them.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "platform/command_line.h"

namespace {

QString decode(const uint8_t* data, size_t size) {
    if (size == 0) return QString();
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    if (data[0] & 1) {
        QString text(length / 2, Qt::Uninitialized);
        std::memcpy(text.data(), bytes, size_t(length / 2) * sizeof(char16_t));
        return text;
    }
    return QString::fromLatin1(bytes, length);
}

bool isPlain(const QString& argument) {
    if (argument.isEmpty()) return false;
    for (QChar c : argument)
        if (c == u' ' || c == u'\t' || c == u'"') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = decode(data, size);

    // Any text splits, and what it splits into is a fixed point of joining and splitting.
    const QStringList split = splitCommandLine(text);
    FUZZ_CHECK(splitCommandLine(joinArguments(split)) == split);
    // Taking leading arguments off leaves the text of the others.
    for (qsizetype k = 0; k <= split.size(); ++k)
        FUZZ_CHECK(splitCommandLine(argumentTextAfter(text, k)) == split.mid(k));

    const QStringList arguments = text.split(QChar(u'\0'));
    FUZZ_CHECK(splitCommandLine(joinArguments(arguments)) == arguments);
    for (const QString& argument : arguments) {
        const QString quoted = quoteArgument(argument);
        if (isPlain(argument)) FUZZ_CHECK(quoted == argument);
        FUZZ_CHECK(splitCommandLine(quoted) == QStringList{argument});
    }
    return 0;
}
