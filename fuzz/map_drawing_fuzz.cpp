// The drawing on any geometry, not only what the readers let through: points anywhere among the
// doubles (NaN, the infinities, the largest and smallest numbers, far apart), lines to vertices
// the map may lack, any picture size. Every pixel it sets lies in its picture (AddressSanitizer
// sees any other), the picture has the size asked for, and what it counts it drew.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "fuzz_check.h"
#include "maps/map_geometry.h"
#include "maps/map_preview.h"

namespace {
// The numbers that break arithmetic, chosen by a byte; other bytes take eight bytes as a
// double of their own.
double special(uint8_t which) {
    constexpr double kSpecial[] = {std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::max(),
                                   -std::numeric_limits<double>::max(),
                                   1.7e308,
                                   -1.7e308,
                                   std::numeric_limits<double>::denorm_min(),
                                   -0.0,
                                   0.0,
                                   16777216.0,
                                   -16777217.0,
                                   2147483648.0,
                                   -2147483649.0,
                                   1e-300,
                                   32767.0};
    return kSpecial[which % (sizeof kSpecial / sizeof kSpecial[0])];
}

class Input {
  public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    double number() {
        const uint8_t kind = byte();
        if (kind < 0x80) return special(kind);
        if (kind < 0xC0) return double(int8_t(byte())) * 100;
        double d = 0;
        if (size_ - std::min(at_, size_) >= sizeof d) {
            std::memcpy(&d, data_ + at_, sizeof d);
            at_ += sizeof d;
        }
        return d;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    const int width = in.byte() % 70;
    const int height = in.byte() % 70;
    MapGeometry g;
    g.yDown = in.byte() & 1;
    const int vertices = in.byte() % 32;
    for (int i = 0; i < vertices; ++i) {
        const double x = in.number();
        g.vertices.push_back({x, in.number()});
    }
    while (!in.empty() && g.lines.size() < 64) {
        const uint8_t a = in.byte(), b = in.byte();
        g.lines.push_back({uint32_t(a % 40), uint32_t(b % 40), bool(a & 0x80)});
    }
    g.hasStart = vertices > 0;
    if (g.hasStart) g.start = g.vertices[0];
    const MapPicture p = drawMapPicture(g, width, height);
    FUZZ_CHECK(p.width >= width && p.height >= height);
    FUZZ_CHECK(p.pixels.size() == size_t(p.width) * size_t(p.height));
    FUZZ_CHECK(p.lines <= qsizetype(g.lines.size()) && p.twoSided <= p.lines);
    qsizetype lit = 0;
    for (uint32_t px : p.pixels) {
        FUZZ_CHECK(px == kPreviewBackground || px == kPreviewOneSided || px == kPreviewTwoSided ||
                   px == kPreviewStart);
        lit += px != kPreviewBackground;
    }
    FUZZ_CHECK(p.lines == 0 || lit > 0);
    return 0;
}
