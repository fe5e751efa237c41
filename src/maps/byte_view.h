#pragma once

#include <QByteArrayView>
#include <QtEndian>
#include <cstdint>

// Little-endian numbers read out of a piece of a file. Every read is checked against the bytes
// the view was given: a record that would run past them is no record.
class ByteView {
  public:
    explicit ByteView(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype size() const { return bytes_.size(); }
    bool holds(qint64 offset, qint64 length) const {
        return offset >= 0 && length >= 0 && offset <= bytes_.size() &&
               length <= bytes_.size() - offset;
    }
    // The callers check holds() for the whole record first; these read inside it.
    uint8_t u8(qsizetype at) const { return uint8_t(bytes_[at]); }
    uint16_t u16(qsizetype at) const { return qFromLittleEndian<uint16_t>(bytes_.data() + at); }
    int16_t s16(qsizetype at) const { return qFromLittleEndian<int16_t>(bytes_.data() + at); }
    int32_t s32(qsizetype at) const { return qFromLittleEndian<int32_t>(bytes_.data() + at); }
    QByteArrayView slice(qsizetype at, qsizetype length) const { return bytes_.sliced(at, length); }

  private:
    QByteArrayView bytes_;
};
