/*
 * Saves the Address and Port boxes through btnsavem and compares the settings file byte for byte,
 * then reads it back in a second window: without a [Network] section the boxes show an empty
 * address and port 2342, and saving those adds nothing.
 */
#include "multiplayer/endpoint_setting.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "support/form_fixture.h"

namespace {

class NetworkEndpointForm : public FormTest {};

TEST_F(NetworkEndpointForm, ASettingsFileWithoutTheSectionShowsTheDefaultsAndKeepsItsBytes) {
    const QByteArray ini = "[StartUp]\r\nDefaultGame=nogame\r\n";
    writeIni(ini);
    frmd2fe& f = load();
    EXPECT_EQ(f.txtaddress->text(), "");
    EXPECT_EQ(f.txtport->text(), "2342");
    f.btnsavem->click();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(readFile(iniPath()), ini);
}

TEST_F(NetworkEndpointForm, TheBoxesAreSavedWithTheProfileAndShownAtTheNextStart) {
    writeIni("[StartUp]\r\nDefaultGame=nogame\r\n");
    {
        frmd2fe& f = load();
        f.txtaddress->setText("192.168.7.2");
        f.txtport->setText("5029");
        f.btnsavem->click();
    }
    EXPECT_EQ(readFile(iniPath()),
              "[StartUp]\r\nDefaultGame=nogame\r\n[Network]\r\nAddress=192.168.7.2\r\n"
              "Port=5029\r\n");
    // The first window goes before load() builds the next, so the texts seen come from the file.
    form.reset();
    frmd2fe& again = load();
    EXPECT_EQ(again.txtaddress->text(), "192.168.7.2");
    EXPECT_EQ(again.txtport->text(), "5029");
}

}  // namespace
