#include "platform/desktop_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

#include "platform/ini_legacy_store.h"
#include "platform/process.h"
#include "platform/work_area.h"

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

bool DesktopHost::openWithShell(const QUrl& url) { return QDesktopServices::openUrl(url); }

WorkArea DesktopHost::workArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return workAreaOfScreen(screen->geometry(), screen->availableGeometry());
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
