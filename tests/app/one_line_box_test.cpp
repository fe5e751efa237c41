// The window's one-line boxes hold one line: a line break pasted with the text is dropped as
// the Enter key adds none, and nothing is said while pasting (the settings file, which keeps
// what the Address and Port boxes hold, gets the text without it).
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

#include "support/form_fixture.h"

namespace {

class OneLineBoxTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        writeIni("[StartUp]\r\nDefaultGame=nogame\r\n");
        load();
        for (int tab = 0; tab < form->SSTab1->count(); ++tab) form->ensureTab(tab);
    }

    // Pastes the text into the box with Ctrl+V over what it holds, as a user does.
    static void paste(QLineEdit* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(box, &down);
        QApplication::sendEvent(box, &up);
        QApplication::processEvents();
    }

    // The box's name, or its combo box's for the edit field of one.
    static QString nameOf(const QLineEdit* box) {
        if (const auto* combo = qobject_cast<const QComboBox*>(box->parent()))
            return combo->objectName();
        return box->objectName();
    }
};

TEST_F(OneLineBoxTest, ALineBreakPastedIntoAnyBoxIsDroppedWithoutAMessage) {
    QStringList names;
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        if (box->isReadOnly()) continue;  // the command line, shown as it will run
        names << nameOf(box);
        for (const QString& pasted : {QStringLiteral("ab\r\ncd\n"), QStringLiteral("\nab\rcd"),
                                      QStringLiteral("ab\u2028cd")}) {
            paste(box, pasted);
            EXPECT_EQ(box->text(), "abcd") << nameOf(box).toStdString();
            EXPECT_EQ(box->cursorPosition(), 4) << nameOf(box).toStdString();
        }
    }
    for (const char* name : {"txtaddress", "txtport", "txtnick", "txtphone", "txtiwad", "txtdosbox",
                             "txtresname", "txtexe", "txtwarp", "cboname"})
        EXPECT_TRUE(names.contains(name)) << name;
    for (const auto& m : host.messages) ADD_FAILURE() << m.text.toStdString();
}

TEST_F(OneLineBoxTest, TheAddressAndPortPastedWithALineBreakAreKeptWithoutIt) {
    paste(form->txtaddress, "192.168.1.20\n");
    paste(form->txtport, "29400\r\n");
    EXPECT_EQ(form->txtaddress->text(), "192.168.1.20");
    EXPECT_EQ(form->txtport->text(), "29400");
    EXPECT_EQ(readFile(iniPath()),
              "[StartUp]\r\nDefaultGame=nogame\r\n[Network]\r\n"
              "Address=192.168.1.20\r\nPort=29400\r\n");
    // Pasted into the middle of what the box holds, at the cursor.
    form->txtaddress->setCursorPosition(8);
    form->txtaddress->insert("\n5");
    EXPECT_EQ(form->txtaddress->text(), "192.168.51.20");
    EXPECT_EQ(form->txtaddress->cursorPosition(), 9);
    for (const auto& m : host.messages) ADD_FAILURE() << m.text.toStdString();
}

}  // namespace
