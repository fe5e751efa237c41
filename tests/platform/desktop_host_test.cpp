// The desktop host's real message boxes: which answer the Enter key gives.
#include "platform/desktop_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace {

// Presses Enter in the box once it is up and reports what the box answered.
Answer answerWithEnter(const std::function<Answer(DesktopHost&)>& ask) {
    DesktopHost host({});
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll.stop();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    });
    poll.start(20);
    return ask(host);
}

TEST(DesktopHostTest, EnterInAQuestionAnswersItsDefaultButton) {
    EXPECT_EQ(answerWithEnter([](DesktopHost& h) {
                  return h.AskDefaultNo("The run will fail. Start the game anyway?");
              }),
              Answer::No)
        << "a question asked for a run expected to fail does not start it on Enter";
    EXPECT_EQ(
        answerWithEnter([](DesktopHost& h) { return h.MessageBox("Config now?", Buttons::YesNo); }),
        Answer::Yes)
        << "the other questions keep Yes as the default";
}

}  // namespace
