// "Internet" in the Connection box: the game's native engine hosts or joins by itself.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engines/wad_fixture.h"
#include "launch/launch_fixture.h"

namespace {

// The tail of the exact lines expected below. Its two spaces before -turbo belong to the
// comparison, so tidying them here breaks the tests.
const QString kOptions = " -skill 1 -warp 1  -turbo 100";
const QString kFamilies =
    "Internet play works with chocolate-doom, crispy-doom and their Heretic and Hexen "
    "versions, and with uzdoom, gzdoom, lzdoom and zdoom.";

class InternetLaunchTest : public FormTest {
  protected:
    QString bin;

    // Doom2 set up with the program of that name and a data file.
    void setUpDoom2(const QString& program, const QByteArray& bytes = "#!/bin/sh\n") {
        bin = makeDir("engines");
        putFile(bin, program, bytes, true);
        writeIni(("[doom2]\r\nnameofexe=" + bin + "/" + program + "\r\ndirofexe=" + bin +
                  "\r\ndriveofexe=/\r\niwad=/data/freedoom2.wad\r\n")
                     .toUtf8());
        // The window takes the engine's path from the settings file, so that file has to be
        // complete before load().
        load();
        form->optdoom2->click();
        // Drops the calls made by loading and choosing the game, so a ChangeFolder found later
        // belongs to the launch.
        host.calls.clear();
    }

    // Fills the network boxes and clicks btnplay. The address decides the role: internet("") hosts
    // for two players on port 2342, internet("::1") joins that host.
    void internet(const QString& address, const QString& port = "2342", const QString& nodes = "2",
                  const QString& play = "Deathmatch") {
        form->cboconnect->setEditText("Internet");
        form->txtaddress->setText(address);
        form->txtport->setText(port);
        form->cbonodes->setEditText(nodes);
        form->cboplaytype->setEditText(play);
        form->btnplay->click();
    }

    // Starts pile up in the host, so after two launches this is the second one's line. Nothing
    // started gives an empty string, which no expected line equals.
    QString started() const {
        return host.starts.empty() ? QString() : host.starts.back().commandLine;
    }
};

TEST_F(InternetLaunchTest, ChocolateDoomHostsAndJoins) {
    setUpDoom2("chocolate-doom");
    internet("");
    // No level chosen: the engine gets no "-file".
    const QString head = bin + "/chocolate-doom -iwad /data/freedoom2.wad ";
    EXPECT_EQ(started(),
              head + " -server -privateserver -nodes 2 -port 2342 -deathmatch" + kOptions);
    EXPECT_TRUE(host.calls.contains("ChangeFolder " + bin));

    // Joining needs no player count, so an empty Nodes box passes, and neither -nodes nor a mode
    // switch is sent: the Co-Op choice leaves no trace in the line.
    internet("127.0.0.1", "5000", "", "Co-Op");
    EXPECT_EQ(started(), head + " -connect 127.0.0.1 -port 5000" + kOptions);
}

TEST_F(InternetLaunchTest, TheZdoomFamilyAndALinkToAKnownEngine) {
    setUpDoom2("gzdoom");
    internet("", "2342", "4", "Altdeath");
    EXPECT_EQ(started(),
              bin + "/gzdoom -iwad /data/freedoom2.wad  -host 4 -port 2342 -altdeath" + kOptions);
    internet("::1");
    // The brackets keep the address's own colons apart from the one before the port: ::1 with 2342
    // becomes [::1]:2342, while the host name below needs none.
    EXPECT_EQ(started(), bin + "/gzdoom -iwad /data/freedoom2.wad  -join [::1]:2342" + kOptions);
    internet("doom.example.org");
    EXPECT_EQ(started(), bin +
                             "/gzdoom -iwad /data/freedoom2.wad  -join "
                             "doom.example.org:2342" +
                             kOptions);

    // A program of another name that is a link to a known engine: the link's target counts.
    ASSERT_TRUE(QFile::link(bin + "/gzdoom", bin + "/doom"));
    form->txtexe->setText(bin + "/doom");
    internet("");
    // The line still names the link as typed in txtexe; just the choice of switches follows the
    // link to gzdoom.
    EXPECT_TRUE(started().startsWith(bin + "/doom -iwad")) << started().toStdString();
    EXPECT_TRUE(started().contains(" -host 2 -port 2342 -deathmatch"));
}

// UZDoom, GZDoom's successor, hosts and joins as the ZDoom family does.
TEST_F(InternetLaunchTest, UzdoomHostsAndJoinsAsGzdoom) {
    setUpDoom2("uzdoom");
    internet("", "2342", "3", "Deathmatch");
    EXPECT_EQ(started(),
              bin + "/uzdoom -iwad /data/freedoom2.wad  -host 3 -port 2342 -deathmatch" + kOptions);
    internet("192.168.1.20");
    EXPECT_EQ(started(),
              bin + "/uzdoom -iwad /data/freedoom2.wad  -join 192.168.1.20:2342" + kOptions);
}

TEST_F(InternetLaunchTest, RefusedWithAMessageThatSaysWhatWorks) {
    struct Case {
        const char* program;
        QByteArray bytes;
        QString address, port, nodes;
        // %1 stands for the program's full path, filled in after the launch because bin is not
        // known until setUpDoom2() has run for the case.
        QString message;
    };
    const Case cases[] = {
        {"prboom-plus", "#!/bin/sh\n", "", "2342", "2",
         "%1 is not an engine the launcher can start "
         "internet games with. " +
             kFamilies},
        // dsda-doom has no network game at all: said so, not started with a line it can't use.
        {"dsda-doom", "#!/bin/sh\n", "", "2342", "2",
         "%1 has no network play: it plays alone. " + kFamilies},
        {"dsda-doom", "#!/bin/sh\n", "127.0.0.1", "2342", "2",
         "%1 has no network play: it plays alone. " + kFamilies},
        {"mydoom", "#!/bin/sh\n", "", "2342", "2",
         "%1 is not an engine the launcher can start "
         "internet games with. " +
             kFamilies},
        {"DOOM2.EXE", dosProgramBytes(), "", "2342", "2",
         "%1 is a DOS program: DOS games play over the network through IPX, Already, Answer or "
         "Dial. " +
             kFamilies},
        {"crispy-doom", "#!/bin/sh\n", "", "80", "2",
         "The port \"80\" is not a number from 1024 to 65535."},
        {"crispy-doom", "#!/bin/sh\n", "host;rm -rf", "2342", "2",
         "The address \"host;rm -rf\" is not a host name or an IP address. Leave the Address box "
         "empty to host the game on this computer."},
        {"crispy-doom", "#!/bin/sh\n", "", "2342", "1",
         "To host an internet game, choose the number of players, 2 to 8, in Nodes."},
        {"crispy-doom", "#!/bin/sh\n", "999.1.1.1", "2342", "2",
         "The address \"999.1.1.1\" is not an IPv4 address: four numbers from 0 to 255 parted "
         "by dots, such as 192.168.1.20. Leave the Address box empty to host the game on this "
         "computer."},
        {"chocolate-doom", "#!/bin/sh\n", "::1", "2342", "2",
         "chocolate-doom reaches IPv4 hosts only, not the IPv6 address \"::1\". Give the "
         "host's IPv4 address or its name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // One fixture object serves the whole loop, so the last case is taken down by hand before
        // the next is loaded. googletest calls TearDown() once more at the end, and the first
        // round calls it before setUpDoom2(), so it has to bear both.
        TearDown();
        host.starts.clear();
        setUpDoom2(c.program, c.bytes);
        internet(c.address, c.port, c.nodes);
        EXPECT_TRUE(host.starts.empty());
        EXPECT_FALSE(host.calls.join(u'\n').contains("ChangeFolder")) << "refused before all else";
        ASSERT_FALSE(host.messages.empty());
        EXPECT_EQ(host.messages.back().text,
                  QString(c.message).replace("%1", bin + "/" + c.program));
        EXPECT_EQ(host.messages.back().title, "Tarvolin");
    }
}

TEST_F(InternetLaunchTest, BuildGamesAreToldToUseCommit) {
    bin = makeDir("duke");
    writeIni(
        ("[duke3d]\r\nnameofexe=" + bin + "/DUKE3D.EXE\r\ndirofexe=" + bin + "\r\ndriveofexe=/\r\n")
            .toUtf8());
    load();
    form->optduke->click();
    form->cboconnect->setEditText("Internet");
    // btnbuildmulti is the COMMIT launch's button; with Internet chosen it answers with its own
    // message and not with the list of engines in kFamilies.
    form->btnbuildmulti->click();
    EXPECT_TRUE(host.starts.empty());
    EXPECT_EQ(host.messages.back().text,
              "Internet play is for Doom, Doom2, Heretic and Hexen with a native engine. Duke3D, "
              "Blood and Shadow Warrior play over the network through COMMIT: choose IPX, "
              "Already, Answer or Dial.");
}

}  // namespace
