// The save readers on any bytes. The first byte picks the format; the rest is the file's start,
// and, read as a name, a file name. For any input nothing crashes, and:
// - a description is read only from a whole header whose version text is the format's, and
//   then it is at most 24 characters with no control character among them;
// - a file that is not read says why, and the list shows it by its name;
// - a name gives a slot only of the three formats, from 0 to 99.
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "saves/save_description.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const SaveFormat format = static_cast<SaveFormat>(data[0] % 3);
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const SaveDescription read = readSaveDescription(bytes, format);
    if (read.read) {
        FUZZ_CHECK(bytes.size() >= kSaveHeaderSize);
        FUZZ_CHECK(read.problem.isEmpty());
        FUZZ_CHECK(read.description.size() <= kSaveDescriptionSize);
        for (const QChar c : read.description)
            FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7F);
        FUZZ_CHECK(bytes.first(read.description.size()) == read.description.toLatin1());
    } else {
        FUZZ_CHECK(!read.problem.isEmpty());
        FUZZ_CHECK(read.description.isEmpty());
    }
    const QString name = QString::fromLatin1(bytes);
    const QString shown = saveListText(name, read);
    FUZZ_CHECK(shown == name || (read.read && shown == read.description));

    if (const std::optional<SaveSlot> slot = saveSlotOfFileName(name)) {
        FUZZ_CHECK(slot->slot >= 0 && slot->slot <= 99);
        FUZZ_CHECK(int(slot->format) >= 0 && int(slot->format) <= 2);
    }
    return 0;
}
