// The Setup tab at the classic size: the found list shows three whole lines, the boxes their
// whole values; a larger window gives the tab's right column room too.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/setup_tab/found_list_view.h"
#include "engines/wad_fixture.h"
#include "platform/file_list.h"
#include "support/form_fixture.h"

namespace {

// Whether the text, set in the box, shows whole: a line edit draws its text inside its frame
// and a margin of two pixels a side, and scrolls what does not fit.
bool showsWhole(QLineEdit* box, const QString& text) {
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins m = box->textMargins();
    const int room = box->width() - 2 * frame - 4 - m.left() - m.right();
    return box->fontMetrics().horizontalAdvance(text) < room;
}

class SetupLayoutTest : public FormTest {
  protected:
    QString bin, wads;

    void SetUp() override {
        FormTest::SetUp();
        bin = makeDir("engines");
        wads = makeDir("data");
        for (const char* engine : {"chocolate-doom", "crispy-doom", "gzdoom"})
            putFile(bin, engine, "#!/bin/sh\n", true);
        putFile(wads, "freedoom1.wad", wadBytes(kFreedoom1Lumps));
    }

    // The window shown at its classic size, Doom offered for set-up on the Setup tab.
    frmd2fe& offeredDoom() {
        frmd2fe& f = load();
        f.Timer1->stop();
        f.foundList->search().setPlaces({{bin}, {}, {wads}});
        f.show();
        host.answers.push_back(Answer::Yes);
        f.optdoom->click();
        QElapsedTimer t;
        t.start();
        while (!f.foundList->search().findings() && t.elapsed() < 10000)
            QCoreApplication::processEvents();
        QApplication::processEvents();
        return f;
    }

    // How many lines of the found list show whole, each row of their text unshortened.
    int wholeLines(frmd2fe& f) const {
        QListWidget* list = f.lstfound;
        const QRect view = list->viewport()->rect();
        int whole = 0;
        for (int i = 0; i < list->count(); ++i) {
            const QRect r = list->visualItemRect(list->item(i));
            if (!view.contains(r)) continue;
            bool rowsFit = true;
            for (const QString& row : list->item(i)->text().split(u'\n'))
                rowsFit &= list->fontMetrics().horizontalAdvance(row) < r.width() - 4;
            whole += rowsFit;
        }
        return whole;
    }
};

TEST_F(SetupLayoutTest, AtTheClassicSizeTheFoundListShowsThreeWholeLines) {
    frmd2fe& f = offeredDoom();
    ASSERT_EQ(f.lstfound->count(), 3);
    EXPECT_EQ(wholeLines(f), 3);
    // The engine and the data file's name on every line; the full paths in its tip.
    for (int i = 0; i < 3; ++i) {
        const QListWidgetItem* item = f.lstfound->item(i);
        EXPECT_TRUE(item->text().endsWith("\nfreedoom1.wad")) << item->text().toStdString();
        EXPECT_TRUE(item->toolTip().contains(wads + "/freedoom1.wad"));
        EXPECT_TRUE(item->toolTip().contains(bin + "/"));
    }
    EXPECT_EQ(f.lstfound->item(0)->text(), "chocolate-doom\nfreedoom1.wad");
}

TEST_F(SetupLayoutTest, AtTheClassicSizeTheBoxesShowTheirWholeValues) {
    frmd2fe& f = offeredDoom();
    f.SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    const struct {
        QLineEdit* box;
        QString value;
    } cases[] = {
        {f.txtport, "29400"},
        {f.txtport, "65535"},
        {f.txtaddress, "192.168.1.100"},
        {f.txtaddress, f.txtaddress->placeholderText()},
        {f.txtiwad, "/home/player/doom/doom2.wad"},
        {f.txtiwad, "C:\\GAMES\\DOOM2\\DOOM2.WAD"},
        {f.txtresname, "default.res"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(showsWhole(c.box, c.value))
            << c.box->objectName().toStdString() << " " << c.value.toStdString() << " ("
            << c.box->fontMetrics().horizontalAdvance(c.value) << ") in " << c.box->width();
    // Every control of the two tabs inside its page, its caption whole.
    for (QWidget* page : {f.SSTab1->widget(1), f.SSTab1->widget(2)})
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isHidden() || w->objectName().isEmpty()) continue;
            const std::string name = w->objectName().toStdString();
            EXPECT_LE(w->geometry().right(), page->width()) << name;
            EXPECT_LE(w->geometry().bottom(), page->height()) << name;
            // A push button's hint holds a least width of the style's; its caption is what counts.
            if (const auto* b = qobject_cast<QAbstractButton*>(w)) {
                const int caption = qobject_cast<QCheckBox*>(w)
                                        ? w->sizeHint().width()
                                        : w->fontMetrics().horizontalAdvance(b->text()) + 4;
                EXPECT_LE(caption, w->width()) << name;
            }
        }
}

TEST_F(SetupLayoutTest, ALargerWindowGivesTheRightColumnRoomToo) {
    frmd2fe& f = offeredDoom();
    const QRect list = f.lstfound->geometry(), data = f.txtiwad->geometry();
    const QRect programs = f.File3->geometry();
    f.resize(f.width() + 300, f.height() + 200);
    QApplication::processEvents();
    EXPECT_GE(f.lstfound->width(), list.width() + 140);
    EXPECT_GE(f.lstfound->height(), list.height() + 150);
    EXPECT_GE(f.txtiwad->width(), data.width() + 290);
    EXPECT_GE(f.File3->width(), programs.width() + 140);
    EXPECT_FALSE(f.lstfound->geometry().intersects(f.txtiwad->geometry()));
    EXPECT_FALSE(f.File3->geometry().intersects(f.txtiwad->geometry()));
    EXPECT_FALSE(f.File3->geometry().intersects(f.lstfound->geometry()));
    EXPECT_LE(f.chkdosboxconf->geometry().right(), f.SSTab1->widget(2)->width());
}

}  // namespace
