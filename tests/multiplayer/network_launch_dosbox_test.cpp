// Two launchers on one machine, each with its own settings and game folder, starting their DOS
// network programs in DOSBox from the Multiplayer tab; the stand-in programs show that the two
// reached each other. Also what a DOS tool changes, and does not change, about the launch.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

#include "app/frmd2fe.h"
#include "app/level_tab/level_browser.h"
#include "dos/dosbox_fixture.h"
#include "dos/port_wait.h"
#include "platform/file_list.h"
#include "platform/local_host.h"

namespace {

// One launcher: its program folder (settings file, player database), its host, its window.
struct Launcher {
    QTemporaryDir programDir;
    FakeHost host;
    // Declared after host, on which it is built: members are destroyed in reverse order, so the
    // window goes before the host it uses.
    std::unique_ptr<frmd2fe> form;

    void load(const QString& current) {
        host.folder = programDir.path();
        host.current = current;
        host.forReal = true;
        form = std::make_unique<frmd2fe>(host);
        form->Form_Load();
    }

    // The other fields are fixed at two nodes and Deathmatch. Which box carries the endpoint
    // depends on the connection: IPX and Already use address and port, with an empty address on
    // the hosting side; Answer listens on port; Dial takes host and port together from phone.
    void setProfile(const QString& connection, const QString& com, const QString& phone,
                    const QString& address, const QString& port) {
        form->cboconnect->setEditText(connection);
        form->cbonodes->setEditText("2");
        form->cbocom->setEditText(com);
        form->cboplaytype->setEditText("Deathmatch");
        form->txtphone->setText(phone);
        form->txtaddress->setText(address);
        form->txtport->setText(port);
    }

    // The generated configuration of the launcher's last DOSBox start.
    QString lastConf() const {
        // Searches from the newest call back, so a later start hides an earlier one. The path is
        // the rest of the call after the seven characters of " -conf ", spaces included, which
        // holds while -conf is the last switch.
        for (qsizetype i = host.calls.size() - 1; i >= 0; --i) {
            const QString& call = host.calls[i];
            const qsizetype at = call.indexOf(" -conf ");
            if (call.startsWith("StartWatched ") && at > 0)
                return QString::fromUtf8(readBytes(call.mid(at + 7)));
        }
        return {};
    }
};

class NetworkLaunchDosboxTest : public ::testing::Test {
  protected:
    DosboxEnvironment dosbox;
    QTemporaryDir work;
    Launcher one, two;
    const QString oldFolder = QDir::currentPath();
    // One number for both launchers: the hosting or answering side listens on it and the other
    // side calls it. Zero or less means none was found and ends SetUp().
    const int port = freeTcpPort();

    void SetUp() override {
        // A skip leaves SetUp() at once and the test body does not run, but TearDown() still does;
        // that is why it copes with launchers that have no window.
        if (const QString why = DosboxEnvironment::missingForNetwork(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_GT(port, 0);
        dosbox.setUp();
    }
    void TearDown() override {
        // The DOSBox runs must end while their hosts and windows still exist. The working folder
        // is set back last, before the fixture's temporary folders are removed with its members.
        for (Launcher* l : {&one, &two})
            if (l->form) DosboxEnvironment::waitForEnds(l->host);
        one.form.reset();
        two.form.reset();
        QDir::setCurrent(oldFolder);
    }

    // A game folder holding the stand-in under the tool's name, the launcher's settings file
    // naming it for the game, and the game chosen on the window.
    QString setUpGame(Launcher& l, const QString& name, const char* program, const QString& tool,
                      const QString& section, QRadioButton* GameFrameView::*option) {
        // The radio button comes as a pointer to member because l has no window until load() runs
        // below, so there is no button to pass yet. The settings must be written before that
        // load().
        const QString game = work.filePath(name);
        QDir().mkpath(game);
        // The launcher finds a tool by its file name, so IPXPEER.EXE is stored as, say,
        // ipxsetup.exe. game.exe itself is named in the settings but not created.
        EXPECT_TRUE(QFile::copy(DosboxEnvironment::program(program), game + u'/' + tool));
        const QByteArray dir = game.toUtf8();
        writeBytes(l.programDir.filePath("TARVOLIN.INI"),
                   "[" + section.toUtf8() + "]\r\nnameofexe=" + dir +
                       "/game.exe\r\ndirofexe=" + dir + "\r\ndriveofexe=" + dir.left(3) +
                       "\r\ndiroflevels=" + dir + "\r\n[DOSBox]\r\nusemysettings=1\r\n");
        l.load(work.path());
        (l.form->gameFrame.*option)->setChecked(true);
        EXPECT_EQ(l.form->state.gamedir, game);
        return game;
    }

    void waitForBoth() {
        DosboxEnvironment::waitForEnds(one.host, 40000);
        DosboxEnvironment::waitForEnds(two.host, 40000);
    }

    static QStringList log(const QString& folder, const char* name) {
        return QString::fromLatin1(readBytes(folder + u'/' + QLatin1String(name)))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    static void expectNoMessages(const Launcher& l) {
        EXPECT_TRUE(l.host.messages.empty()) << l.host.messageTexts().join('\n').toStdString();
    }
};

TEST_F(NetworkLaunchDosboxTest, IpxGameBetweenTwoLaunchersTheClientClickingFirst) {
    const QString gameOne =
        setUpGame(one, "one", "IPXPEER.EXE", "ipxsetup.exe", "doom2", &GameFrameView::optdoom2);
    const QString gameTwo =
        setUpGame(two, "two", "IPXPEER.EXE", "ipxsetup.exe", "doom2", &GameFrameView::optdoom2);
    one.setProfile("IPX", "1", "", "", QString::number(port));
    two.setProfile("IPX", "1", "", "127.0.0.1", QString::number(port));

    // The joining player clicks first; the host clicks while the joining launcher waits.
    QTimer::singleShot(700, [&] { one.form->btnplay->click(); });
    // click() returns when the launch is through. The host's timed click can come in between
    // because the waiting launcher keeps the event loop running; a wait that blocked the loop
    // would hold up the very host it waits for.
    two.form->btnplay->click();
    waitForBoth();

    const QStringList host = log(gameOne, "IPXPEER.TXT");
    const QStringList client = log(gameTwo, "IPXPEER.TXT");
    // Four lines are required before any is indexed. The text after the first five characters of
    // entry 1 is taken as a program's own address; entry 2 has to name the other program's
    // address, as the sender and again in its greeting, which proves that the other's packet
    // arrived.
    ASSERT_EQ(host.size(), 4) << host.join('\n').toStdString();
    ASSERT_EQ(client.size(), 4) << client.join('\n').toStdString();
    EXPECT_EQ(host[2], "PEER " + client[1].mid(5) + ": IPX HELLO FROM " + client[1].mid(5));
    EXPECT_EQ(client[2], "PEER " + host[1].mid(5) + ": IPX HELLO FROM " + host[1].mid(5));
    EXPECT_TRUE(one.lastConf().contains("\n[ipx]\nipx=true\n")) << one.lastConf().toStdString();
    EXPECT_TRUE(two.lastConf().contains("\n[ipx]\nipx=true\n"));
    // The hosting launcher serves the tunnel; its own DOSBox connects to it as the other's does.
    EXPECT_TRUE(one.lastConf().contains(QString("ipxnet connect 127.0.0.1 %1").arg(port)));
    EXPECT_FALSE(one.lastConf().contains("startserver"));
    EXPECT_TRUE(two.lastConf().contains(QString("ipxnet connect 127.0.0.1 %1").arg(port)));
    // The launch went on as after any start: the one-shot options were reset.
    EXPECT_EQ(two.form->state.wad, "");
    expectNoMessages(one);
    expectNoMessages(two);
}

TEST_F(NetworkLaunchDosboxTest, ModemGameBetweenTwoLaunchers) {
    const QString gameOne =
        setUpGame(one, "one", "SERPEER.EXE", "sersetup.exe", "heretic", &GameFrameView::optheretic);
    const QString gameTwo =
        setUpGame(two, "two", "SERPEER.EXE", "sersetup.exe", "heretic", &GameFrameView::optheretic);
    one.setProfile("Answer", "2", "", "", QString::number(port));
    // The phone text names host and port together, so Dial needs neither the Address nor the Port
    // box.
    two.setProfile("Dial", "1", "localhost:" + QString::number(port), "", "");

    // No timer here: the answering launch has to return without waiting for a caller, as its peer
    // is not clicked until then.
    one.form->btnplay->click();
    two.form->btnplay->click();
    waitForBoth();

    const QStringList answer = log(gameOne, "SERPEER.TXT");
    const QStringList dial = log(gameTwo, "SERPEER.TXT");
    EXPECT_EQ(answer.value(0), "MODE ANSWER COM2");
    EXPECT_TRUE(answer.contains("PEER: HELLO FROM DIAL")) << answer.join('\n').toStdString();
    EXPECT_EQ(dial.value(0), "MODE DIAL COM1");
    EXPECT_TRUE(dial.contains("> ATDTlocalhost:" + QString::number(port)));
    EXPECT_TRUE(dial.contains("PEER: HELLO FROM ANSWER")) << dial.join('\n').toStdString();
    EXPECT_TRUE(one.lastConf().contains(QString("serial2=modem listenport:%1").arg(port)));
    // The calling modem listens too, on a port of its own.
    EXPECT_TRUE(two.lastConf().contains("serial1=modem listenport:"));
    // The line end closes the number, so that a port of 2342 is not found inside 23421.
    EXPECT_FALSE(two.lastConf().contains(QString("listenport:%1\n").arg(port)));
    expectNoMessages(one);
    expectNoMessages(two);
}

TEST_F(NetworkLaunchDosboxTest, CommitNullModemOnTheComPortItsSettingsName) {
    const QString gameOne =
        setUpGame(one, "one", "SERPEER.EXE", "commit.exe", "duke3d", &GameFrameView::optduke);
    const QString gameTwo =
        setUpGame(two, "two", "SERPEER.EXE", "commit.exe", "duke3d", &GameFrameView::optduke);
    // COMMIT drives COM1 by its settings file, whatever the profile's COM box says.
    for (const QString& game : {gameOne, gameTwo})
        writeBytes(game + "/commit.dat", "[Commit]\r\nCOMPORT=1\r\n");
    // The COM box says 3, yet serial1 and COM1 below show that COMPORT=1 in commit.dat wins.
    one.setProfile("Already", "3", "", "", QString::number(port));
    two.setProfile("Already", "3", "", "127.0.0.1", QString::number(port));

    QTimer::singleShot(500, [&] { one.form->btnbuildmulti->click(); });
    two.form->btnbuildmulti->click();
    waitForBoth();

    for (const QString& game : {gameOne, gameTwo}) {
        const QStringList lines = log(game, "SERPEER.TXT");
        SCOPED_TRACE(lines.join('\n').toStdString());
        EXPECT_EQ(lines.value(0), "MODE ALREADY COM1");
        EXPECT_TRUE(lines.contains("PEER: HELLO FROM ALREADY"));
        EXPECT_EQ(lines.value(lines.size() - 1), "DONE");
        // COMPORT stays as written, and the four keys that were absent are added after it in a
        // fixed order; Already gives COMMTYPE=1 and CONNECTTYPE=0.
        EXPECT_EQ(readBytes(game + "/commit.dat"),
                  "[Commit]\r\nCOMPORT=1\r\nNUMPLAYERS=2\r\nPHONENUMBER=\r\nCOMMTYPE=1\r\n"
                  "CONNECTTYPE=0\r\n");
    }
    EXPECT_TRUE(one.lastConf().contains(QString("serial1=nullmodem port:%1").arg(port)));
    EXPECT_TRUE(
        two.lastConf().contains(QString("serial1=nullmodem server:127.0.0.1 port:%1").arg(port)));
    expectNoMessages(one);
    expectNoMessages(two);
}

TEST_F(NetworkLaunchDosboxTest, ABadBoxStartsNothingAndKeepsTheOptions) {
    const QString game =
        setUpGame(one, "one", "IPXPEER.EXE", "ipxsetup.exe", "doom", &GameFrameView::optdoom);
    writeBytes(game + "/LEVEL.WAD", "PWAD");
    one.form->File1->setPath(game);
    one.form->File1->select(one.form->File1->indexOf("LEVEL.WAD"), true);
    one.setProfile("IPX", "1", "", "", "80");
    // A start would clear this option, so finding it below shows that the refusal came before the
    // reset.
    one.form->state.fast = " -fast";

    one.form->btnplay->click();

    ASSERT_EQ(one.host.messages.size(), 1u);
    EXPECT_TRUE(one.host.messages[0].text.contains("The port \"80\" is not a number from 1024"))
        << one.host.messages[0].text.toStdString();
    EXPECT_TRUE(one.host.watchedPids.empty());
    EXPECT_EQ(one.form->state.fast, " -fast");
    EXPECT_EQ(one.form->state.wad, "") << "the level list is built afresh next time";
    EXPECT_EQ(selectedLevels(one.form->levelView, one.form->state).names,
              QStringList({"LEVEL.WAD"}));
}

TEST_F(NetworkLaunchDosboxTest, ANativeToolGetsTheClassicLineWhateverTheBoxesHold) {
    const QString game = work.filePath("native");
    QDir().mkpath(game);
    // The same tool name as in the modem test, but a native program: what the file is decides
    // between DOSBox and the classic line, not its name.
    ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, game + "/sersetup.exe"));
    const QByteArray dir = game.toUtf8();
    writeBytes(one.programDir.filePath("TARVOLIN.INI"),
               "[doom2]\r\nnameofexe=" + dir + "/game.exe\r\ndirofexe=" + dir +
                   "\r\ndriveofexe=" + dir.left(3) + "\r\ndiroflevels=" + dir + "\r\n");
    one.load(work.path());
    // load() turned forReal on; off again, the start is recorded for the comparison and not run.
    one.host.forReal = false;
    one.form->optdoom2->setChecked(true);
    // A phone number DOSBox's modem could not call and a port no player may take: the native
    // tool does its own dialling, so neither matters.
    one.setProfile("Dial", "2", "5551234", "", "80");

    one.form->btnplay->click();

    ASSERT_EQ(one.host.starts.size(), 1u) << one.host.messageTexts().join('\n').toStdString();
    EXPECT_EQ(one.host.starts[0].commandLine,
              game + "/sersetup.exe -dial 5551234 -com2 -Deathmatch -skill 1 -warp 1 -turbo 100");
    EXPECT_TRUE(one.host.messages.empty());
}

}  // namespace
