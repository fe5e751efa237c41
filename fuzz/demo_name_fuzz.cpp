// The demo name on arbitrary file names and game folders. The first byte picks the separator,
// how folder names compare, how the rest is read (UTF-8, or UTF-16 with stray surrogates and
// all), and whether the file is put inside the folder (its folder part in another case,
// perhaps); the rest is the folder, a line feed, then the file name or its part below the
// folder. For any input nothing crashes, and:
// - only the extension of the name's last part is dropped: a dot that starts the name, a dot
//   in a folder's name and everything before the last dot stay;
// - a file inside the folder goes by a relative path that, joined to the folder, gives back
//   the file's path without its extension, and never starts with a separator (the game would
//   take that for its drive's root);
// - any other file goes by its full path without its extension;
// - the name with the dropped extension put back is the end of the file's name, so a name
//   without an extension keeps every character.
#include <QChar>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "options/demo_name.h"

namespace {

QString decode(const char* bytes, qsizetype length, bool utf16) {
    if (!utf16) return QString::fromUtf8(bytes, length);
    QString text(length / 2, Qt::Uninitialized);
    std::memcpy(text.data(), bytes, size_t(length / 2) * sizeof(char16_t));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const QChar separator = (flags & 1) ? QChar(u'\\') : QChar(u'/');
    const Qt::CaseSensitivity folderCase = (flags & 2) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString text =
        decode(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1), (flags & 4) != 0);
    const qsizetype split = text.indexOf(u'\n');
    const QString gamedir = split < 0 ? QString() : text.left(split);
    QString fileName = split < 0 ? text : text.mid(split + 1);
    const QString prefix = gamedir.endsWith(separator) ? gamedir : gamedir + separator;
    if ((flags & 8) && !gamedir.isEmpty())
        fileName.prepend((flags & 16) ? prefix.toUpper() : prefix);

    const QString name = demoName(fileName, gamedir, separator, folderCase);

    // What was dropped: nothing, or a dot and the rest of the last part, which holds no other
    // dot; something of the last part stays before it.
    const qsizetype nameStart = fileName.lastIndexOf(separator) + 1;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype stemLength = dot > nameStart ? dot : fileName.size();
    const QString stem = fileName.left(stemLength);
    const QString dropped = fileName.mid(stemLength);
    FUZZ_CHECK(dropped.isEmpty() || (dropped.startsWith(u'.') && dropped.count(u'.') == 1 &&
                                     !dropped.contains(separator)));
    FUZZ_CHECK(fileName.endsWith(name + dropped));
    FUZZ_CHECK(fileName.isEmpty() == name.isEmpty());

    // Inside the folder: below it, and not rooted; else the full path.
    const bool below = !gamedir.isEmpty() && stem.size() > prefix.size() &&
                       stem.startsWith(prefix, folderCase) && stem[prefix.size()] != separator;
    if (below) {
        FUZZ_CHECK(name == stem.mid(prefix.size()));
        FUZZ_CHECK(QString::compare(prefix + name, stem, folderCase) == 0);
        FUZZ_CHECK(!name.startsWith(separator));
    } else {
        FUZZ_CHECK(name == stem);
    }
    return 0;
}
