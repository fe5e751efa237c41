#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <deque>
#include <functional>

#include "platform/error_tail.h"
#include "platform/process.h"

namespace {
// Often through the first seconds, when a failure is most likely and the player waits for the
// game; then now and then, for as long as the game runs.
constexpr int kLookEveryMs = 50;
constexpr int kLookLaterEveryMs = 500;
constexpr int kShownLines = 10;

// The watched games that still run, and the failures of those that ended later than their
// first seconds, told once none runs: a message about one game never comes up over another
// that is being played. Both are only touched on the event loop's thread.
int gamesRunning = 0;

std::deque<std::function<void()>>& heldBack() {
    static std::deque<std::function<void()>> held;
    return held;
}

// One at a time: a message box runs the event loop, in which another game may end.
void tellHeldBack() {
    auto& held = heldBack();
    while (gamesRunning == 0 && !held.empty()) {
        const std::function<void()> tell = std::move(held.front());
        held.pop_front();
        tell();
    }
}
}  // namespace

// A timer of the application's looks at what the waiting thread saw; it goes once the game
// has ended. The waiting thread itself never calls into Qt.
void watchGameEnd(std::shared_ptr<GameEnding> ending, const GameWatch& watch) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || (!watch.onFailure && !watch.onEnded)) return;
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
        --gamesRunning;
        if (watch.onEnded) watch.onEnded();
        if (!ending->failure.isEmpty() && watch.onFailure) {
            const ErrorTail tail = errorTailOf(watch.errorLog, kShownLines);
            const GameFailure failure{.status = ending->failure,
                                      .lastLines = tail.lines,
                                      .libraryLines = tail.libraryLines,
                                      .atOnce = ending->afterMs <= kEarlyEndMs,
                                      .afterMs = ending->afterMs};
            // A failure at once answers the Run the player just pressed: it is told then.
            if (failure.atOnce)
                watch.onFailure(failure);
            else
                heldBack().push_back([watch, failure] { watch.onFailure(failure); });
        }
        tellHeldBack();
    });
    ++gamesRunning;
    timer->start(kLookEveryMs);
}
