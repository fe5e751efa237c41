#include "platform/desktop_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <optional>

#include "app/centering.h"
#include "platform/ini_legacy_store.h"
#include "platform/process.h"

QString qtFileFilter(const QString& classicFilter) {
    const qsizetype bar = classicFilter.indexOf('|');
    if (bar < 0) return classicFilter.trimmed();
    const QString description = classicFilter.left(bar).trimmed();
    QStringList patterns;
    for (const QString& p : classicFilter.mid(bar + 1).split(';', Qt::SkipEmptyParts))
        patterns << p.trimmed();
    return QStringLiteral("%1 (%2)").arg(description, patterns.join(' '));
}

DesktopHost::DesktopHost(QString arguments) : arguments_(std::move(arguments)) {}

DesktopHost::~DesktopHost() = default;

bool DesktopHost::ChangeDrive(const QString& drive, QString* reason) {
    return changeDrive(drive, reason);
}

bool DesktopHost::ChangeFolder(const QString& folder, QString* reason) {
    return changeFolder(folder, reason);
}

bool DesktopHost::StartProgram(const QString& commandLine, WindowStyle style, QString* reason) {
    return startProgram(commandLine, style, reason);
}

bool DesktopHost::StartWatched(const QString& program, const QStringList& arguments,
                               std::function<void(const QString& output)> onEnded,
                               QString* reason) {
    return startWatchedProcess(program, arguments, std::move(onEnded), reason);
}

void DesktopHost::EndProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

QString DesktopHost::chooseOpenFile(const QString& title, const QString& filter) {
    return QDir::toNativeSeparators(
        QFileDialog::getOpenFileName(parent_, title, QDir::currentPath(), qtFileFilter(filter)));
}

QString DesktopHost::chooseSaveFile(const QString& title, const QString& filter) {
    return QDir::toNativeSeparators(
        QFileDialog::getSaveFileName(parent_, title, QDir::currentPath(), qtFileFilter(filter)));
}

void DesktopHost::openWithShell(const QUrl& url) { QDesktopServices::openUrl(url); }

namespace {
// The desktop reports the part of the screen its panels leave free. A panel along one side is
// the task bar of the classic rule, in screen coordinates.
std::optional<QRect> taskbarBeside(const QRect& screen, const QRect& free) {
    const int w = screen.width(), h = screen.height();
    if (free.width() == w && free.height() < h) {
        const int bar = h - free.height();
        return free.top() > screen.top() ? QRect(0, 0, w, bar) : QRect(0, h - bar, w, bar);
    }
    const int bar = w - free.width();
    return free.left() > screen.left() ? QRect(0, 0, bar, h) : QRect(w - bar, 0, bar, h);
}
}  // namespace

WorkArea DesktopHost::workArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect all = screen->geometry(), free = screen->availableGeometry();
    const bool oneSide = free.width() == all.width() || free.height() == all.height();
    // Panels on more than one side: what they leave free is the area.
    if (!oneSide) return {free.width(), free.height()};
    const std::optional<QRect> bar = free == all ? std::nullopt : taskbarBeside(all, free);
    const QRect area = workAreaBesideTaskbar(all.width(), all.height(), bar);
    return {area.width(), area.height()};
}

QString DesktopHost::programFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString DesktopHost::currentFolder() { return QDir::toNativeSeparators(QDir::currentPath()); }

LegacyStore& DesktopHost::legacyStore() {
    if (!store_) store_ = makeUserLegacyStore();
    return *store_;
}

Answer DesktopHost::showMessage(const QString& text, Buttons buttons, const QString& title) {
    if (buttons == Buttons::Ok) {
        QMessageBox::information(parent_, title, text);
        return Answer::Ok;
    }
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No) ==
                   QMessageBox::Yes
               ? Answer::Yes
               : Answer::No;
}

QString DesktopHost::askText(const QString& prompt, const QString& title) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, {}, &ok);
    return ok ? text : QString();
}
