// Options > "Keep Saves Apart": unticked before there is any play set, ticked once one exists,
// until the user chooses; the settings file gets the key only when the user changes the tick.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "launch/launch_fixture.h"
#include "sets/play_set_store.h"

namespace {

class KeepSavesOptionTest : public LaunchFormTest {
  protected:
    QAction* tick() const { return form->findChild<QAction*>("mnukeepsaves"); }

    bool shownTicked() const {
        emit form->mnuoptions->aboutToShow();
        return tick()->isChecked();
    }

    void addPlaySet(const QString& name) {
        PlaySet set;
        set.name = name;
        set.game = QStringLiteral("doom2");
        const PlaySetStore::Change saved =
            PlaySetStore(QFileInfo(iniPath()).absolutePath()).save(set, PlaySetStore::Mode::New);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    }
};

TEST_F(KeepSavesOptionTest, TickedOnceASetExistsAndKeptOnlyWhenTheUserChooses) {
    chooseGame("doom2", {"e1.wad"});
    ASSERT_NE(tick(), nullptr);
    EXPECT_EQ(tick()->text(), "Keep Saves Apart");
    EXPECT_TRUE(tick()->isCheckable());
    EXPECT_FALSE(shownTicked()) << "no play set yet";

    addPlaySet("Eviternity");
    EXPECT_TRUE(shownTicked());
    EXPECT_FALSE(readFile(iniPath()).contains("keepsavesapart"))
        << "a tick the user left alone is not written";

    tick()->trigger();
    EXPECT_TRUE(readFile(iniPath()).endsWith("\r\n[Options]\r\nkeepsavesapart=0\r\n"));
    EXPECT_FALSE(shownTicked());

    // The next launcher reads it back, sets or not.
    load();
    EXPECT_FALSE(shownTicked());
    tick()->trigger();
    EXPECT_TRUE(readFile(iniPath()).endsWith("[Options]\r\nkeepsavesapart=1\r\n"));
    EXPECT_TRUE(shownTicked());
}

TEST_F(KeepSavesOptionTest, ASettingsFileThatCanNotBeWrittenKeepsTheTickAsItWas) {
    chooseGame("doom2", {"e1.wad"});
    addPlaySet("Eviternity");
    EXPECT_TRUE(shownTicked());
    ASSERT_TRUE(QFile::remove(iniPath()));
    ASSERT_TRUE(QDir().mkpath(iniPath()));  // a folder where the file should be
    tick()->trigger();
    ASSERT_FALSE(host.messages.empty());
    EXPECT_TRUE(
        host.messages.back().text.startsWith("The settings could not be saved in " + iniPath()))
        << host.messages.back().text.toStdString();
    EXPECT_TRUE(tick()->isChecked());
}

}  // namespace
