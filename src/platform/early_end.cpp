#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "platform/error_tail.h"
#include "platform/process.h"

namespace {
// Often through the first seconds, when a failure is most likely and the player waits for the
// game; then now and then, for as long as the game runs.
constexpr int kLookEveryMs = 50;
constexpr int kLookLaterEveryMs = 500;
constexpr int kShownLines = 10;
}  // namespace

// A timer of the application's looks at what the waiting thread saw; it goes once the game
// has ended. The waiting thread itself never calls into Qt.
void watchGameEnd(std::shared_ptr<GameEnding> ending, const GameWatch& watch) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !watch.onFailure) return;
    auto* timer = new QTimer(app);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ending, watch, clock] {
        if (!ending->ended.load(std::memory_order_acquire)) {
            if (clock->elapsed() > kEarlyEndMs && timer->interval() != kLookLaterEveryMs)
                timer->setInterval(kLookLaterEveryMs);
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (ending->failure.isEmpty()) return;
        const ErrorTail tail = errorTailOf(watch.errorLog, kShownLines);
        watch.onFailure({.status = ending->failure,
                         .lastLines = tail.lines,
                         .libraryLines = tail.libraryLines,
                         .atOnce = ending->afterMs <= kEarlyEndMs,
                         .afterMs = ending->afterMs});
    });
    timer->start(kLookEveryMs);
}
