// A wanted family that is not installed is drawn with the family the toolkit itself would
// stand in for it, found once.
#include "app/font_families.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace {
TEST(FontFamiliesTest, StandInIsTheFamilyTheToolkitDrawsWith) {
    const struct {
        const char* family;
        QFont::StyleHint hint;
    } wanted[] = {{"MS Sans Serif", QFont::SansSerif},
                  {"MS Serif", QFont::Serif},
                  {"Arial", QFont::AnyStyle},
                  {"Impact", QFont::SansSerif}};
    for (const auto& w : wanted) {
        QFont asked(w.family);
        asked.setStyleHint(w.hint);
        asked.setPointSizeF(9);
        const QFont made = classicFont(w.family, w.hint, 9, true);
        EXPECT_EQ(made.family(), QFontInfo(asked).family()) << w.family;
        EXPECT_EQ(QFontInfo(made).family(), made.family()) << w.family;
        EXPECT_TRUE(made.bold());
        EXPECT_EQ(made.pointSizeF(), 9);
    }
}
}  // namespace
