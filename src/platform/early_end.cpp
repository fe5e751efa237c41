#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "platform/process.h"

namespace {
constexpr int kLookEveryMs = 50;
constexpr qint64 kTailBytes = 4096;
}  // namespace

// A timer of the application's looks at what the waiting thread saw; it goes once the game
// has ended or its first seconds are over. The waiting thread itself never calls into Qt.
void watchEarlyEnd(std::shared_ptr<GameEnding> ending, const GameWatch& watch) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !watch.onEarlyEnd) return;
    auto* timer = new QTimer(app);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ending, watch, clock] {
        if (ending->ended.load(std::memory_order_acquire)) {
            timer->stop();
            timer->deleteLater();
            if (!ending->failure.isEmpty() && ending->afterMs <= kEarlyEndMs)
                watch.onEarlyEnd({ending->failure, lastLinesOf(watch.errorLog, 10)});
        } else if (clock->elapsed() > kEarlyEndMs + 1000) {
            // Running on: nothing more to say about it.
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(kLookEveryMs);
}

QString lastLinesOf(const QString& path, int maxLines) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    if (file.size() > kTailBytes) file.seek(file.size() - kTailBytes);
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
    if (file.size() > kTailBytes && !lines.isEmpty()) lines.removeFirst();  // cut off at its start
    return lines.mid(qMax<qsizetype>(0, lines.size() - maxLines)).join(u'\n');
}
