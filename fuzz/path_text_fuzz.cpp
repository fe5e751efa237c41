// The lossless decoding of file names on arbitrary bytes, and its encoding on arbitrary UTF-16
// (stray surrogates and all). The first byte picks which; the rest is the input. For any input
// nothing crashes, and:
// - bytes without a NUL decode to a text that encodes back to the very same bytes;
// - valid UTF-8 decodes exactly as Qt decodes it, and any bytes are shown as Qt shows them
//   (but for a byte-order mark at the start, which Qt drops and a name keeps);
// - a text that encodes gives bytes that decode and encode to themselves again, and a text
//   that does not encode holds a NUL or a surrogate that is neither paired nor an escape.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "platform/path_text.h"

namespace {

void checkBytes(const QByteArray& bytes) {
    const QString text = pathText(bytes);
    QByteArray back;
    const bool encoded = pathBytes(text, &back);
    FUZZ_CHECK(encoded == !bytes.contains('\0'));
    if (encoded) FUZZ_CHECK(back == bytes);
    const QString qt = QString::fromUtf8(bytes);
    if (bytes.startsWith("\xef\xbb\xbf")) {
        FUZZ_CHECK(text.startsWith(QChar(0xFEFF)) && shownPath(text).mid(1) == qt);
    } else {
        if (bytes.isValidUtf8()) FUZZ_CHECK(text == qt);
        FUZZ_CHECK(shownPath(text) == qt);
    }
    FUZZ_CHECK(hasEscapedBytes(text) == !bytes.isValidUtf8());
}

bool holdsWhatNoNameCan(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == 0) return true;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (QChar::isSurrogate(u) && !(u >= 0xDC80 && u <= 0xDCFF)) return true;
    }
    return false;
}

void checkText(const QString& text) {
    QByteArray bytes = "untouched";
    if (!pathBytes(text, &bytes)) {
        FUZZ_CHECK(bytes == "untouched");
        FUZZ_CHECK(holdsWhatNoNameCan(text));
        return;
    }
    FUZZ_CHECK(!holdsWhatNoNameCan(text));
    QByteArray again;
    FUZZ_CHECK(pathBytes(pathText(bytes), &again));
    FUZZ_CHECK(again == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const auto length = qsizetype(size - 1);
    if (data[0] & 1) {
        QString text(length / 2, Qt::Uninitialized);
        std::memcpy(text.data(), rest, size_t(length / 2) * sizeof(char16_t));
        checkText(text);
    } else {
        checkBytes(QByteArray(rest, length));
    }
    return 0;
}
