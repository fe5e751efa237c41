// The real Doom engine started from the window, set up through the set-up tab as a user
// would: once by the run button, once through a response file.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "support/form_fixture.h"
#include "support/process_guards.h"
#include "support/real_engine.h"

namespace {

class RealEngineFormTest : public FormTest {
  protected:
    RealEngine engine;
    QString gameDir, levelDir, level, output;
    const QString oldFolder = QDir::currentPath();
    std::optional<EnvironmentGuard> home;

    void SetUp() override {
        FormTest::SetUp();
        if (!engine.missing().isEmpty()) GTEST_SKIP() << engine.missing().toStdString();
        // The engine keeps its configuration under HOME.
        home.emplace("HOME", QFile::encodeName(workDir.path()));
        gameDir = makeDir("game dir");
        levelDir = makeDir("levels dir");
        level = levelDir + "/test level.wad";
        RealEngine::writeEmptyPwad(level);
        output = workDir.filePath("engine output.txt");
        ASSERT_TRUE(QFile::link(engine.enginePath(), gameDir + "/chocolate-doom"));
        host.forReal = true;
        load();
        setUpDoom2();
    }

    void TearDown() override {
        RealEngine::stopEngines(workDir.path());
        QDir::setCurrent(oldFolder);
        home.reset();
        FormTest::TearDown();
    }

    // Choose Doom2, take the offer to set it up, store the engine as its program on the set-up tab,
    // then choose it again and open the level folder.
    void setUpDoom2() {
        host.answers.push_back(Answer::Yes);
        form->optdoom2->click();
        ASSERT_TRUE(form->Dir2->setPath(gameDir));
        const int row = form->File3->indexOf("chocolate-doom");
        ASSERT_GE(row, 0) << "the engine is listed among the programs";
        form->File3->setCurrentRow(row);
        form->btnsave->click();
        ASSERT_EQ(host.messages.back().text,
                  "You must now restart Tarvolin for settings to take effect.");
        // Away and back, as the launcher asks: Doom has no program yet, so its offer is
        // declined, and choosing Doom2 again reads its new profile.
        host.answers.push_back(Answer::No);
        form->optdoom->click();
        form->optdoom2->click();
        ASSERT_EQ(form->state.gameexe, gameDir + "/chocolate-doom");
        ASSERT_TRUE(form->Dir1->setPath(levelDir));
        const int lvl = form->File1->indexOf("test level.wad");
        ASSERT_GE(lvl, 0);
        form->File1->select(lvl, true);
    }

    QByteArray engineOutput() const { return readFile(output); }
};

TEST_F(RealEngineFormTest, RunButtonStartsTheEngineWithTheLevel) {
    {
        OutputToFile capture(output);
        form->btnrun->click();
    }
    EXPECT_TRUE(RealEngine::waitForOutput(output, " adding " + level, 30000))
        << engineOutput().toStdString();
    ASSERT_FALSE(host.starts.empty());
    EXPECT_TRUE(host.starts.back().commandLine.contains("-file \"" + level + "\""));
}

TEST_F(RealEngineFormTest, SavedResponseFileStartsTheEngineWhenDoubleClicked) {
    form->btnsaveresponse->click();
    const QByteArray line = readFile(gameDir + "/default.res");
    ASSERT_TRUE(line.endsWith("\r\n")) << line.toStdString();
    ASSERT_EQ(line.count('\n'), 1);

    form->fileresponse->Refresh();
    const int row = form->fileresponse->indexOf("default.res");
    ASSERT_GE(row, 0);
    form->fileresponse->setCurrentRow(row);
    {
        OutputToFile capture(output);
        emit form->fileresponse->DblClick();
    }
    EXPECT_TRUE(RealEngine::waitForOutput(output, "Found response file", 30000))
        << engineOutput().toStdString();
    EXPECT_TRUE(RealEngine::waitForOutput(output, " adding " + level, 30000))
        << engineOutput().toStdString();
}

}  // namespace
