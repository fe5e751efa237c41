#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "app/frmreadtxt.h"
#include "platform/file_list.h"
#include "support/form_fixture.h"

// The window with a level folder whose text files the tests pick in the text-file list.
class ViewerFormTest : public FormTest {
  protected:
    QString levels;

    void SetUp() override {
        FormTest::SetUp();
        levels = makeDir("levels");
    }

    // Lists the level folder's text files and picks one, as a click does.
    void pick(const QString& name) {
        if (form->File2->path() != levels) {
            ASSERT_TRUE(form->File2->setPath(levels));
        }
        const int row = form->File2->indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        form->File2->setCurrentRow(row);
    }

    static void press(QWidget* w, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
    }

    // A closed viewer goes away once the event loop has had its turn.
    static void letClosedWindowsGo() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmreadtxt* viewer() const { return form->viewerIfOpen(); }
    QString shownText() const { return viewer() ? viewer()->txtfile->toPlainText() : "(none)"; }
};
