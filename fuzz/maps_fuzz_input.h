#pragma once

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

// Splits a fuzz input into pieces: each piece is preceded by one byte giving its length in
// units of four bytes (so records of the map formats line up), the last piece takes the rest.
class FuzzPieces {
  public:
    FuzzPieces(const uint8_t* data, size_t size)
        : rest_(reinterpret_cast<const char*>(data), qsizetype(size)) {}

    QByteArrayView next() {
        if (rest_.isEmpty()) return {};
        const qsizetype length =
            qMin<qsizetype>(qsizetype(uint8_t(rest_[0])) * 4, rest_.size() - 1);
        const QByteArrayView piece = rest_.sliced(1, length);
        rest_ = rest_.sliced(1 + length);
        return piece;
    }
    QByteArrayView rest() const { return rest_; }

  private:
    QByteArrayView rest_;
};
