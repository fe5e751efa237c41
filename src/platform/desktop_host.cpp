/*
 * Answers the host calls on a desktop, using Qt dialogs and the platform helpers for processes,
 * folders and paths. Starting programs and changing folders go straight to those helpers, with the
 * caller's reason pointer passed along. The file dialogs translate the classic filter first and
 * send their answer through exactChoice, so a caller gets a path with native separators or the
 * empty text. Message, question and input boxes are modal to parent_, while a wait's dialog sits
 * on the active window.
 */
#include "platform/desktop_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QTimer>

#include "platform/chosen_path.h"
#include "platform/ini_legacy_store.h"
#include "platform/path_text.h"
#include "platform/process.h"
#include "platform/work_area.h"

// Only the first bar separates the description from the patterns, and text without a bar passes
// through trimmed. Empty patterns drop out: "Demos | *.lmp;;*.dmo" is cut at index 6 and gives
// "Demos (*.lmp *.dmo)".
QString qtFileFilter(const QString& classicFilter) {
    const qsizetype bar = classicFilter.indexOf('|');
    if (bar < 0) return classicFilter.trimmed();
    const QString description = classicFilter.left(bar).trimmed();
    QStringList patterns;
    for (const QString& p : classicFilter.mid(bar + 1).split(';', Qt::SkipEmptyParts))
        patterns << p.trimmed();
    // One arg call fills both places, so a "%2" within the description stays as it is.
    return QStringLiteral("%1 (%2)").arg(description, patterns.join(' '));
}

namespace {
// NoButton leaves the default to the style (Yes).
Answer askYesNo(QWidget* parent, const QString& title, const QString& text,
                QMessageBox::StandardButton defaultButton) {
    // Whatever is not Yes counts as No, including a box closed without a choice.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 defaultButton) == QMessageBox::Yes
               ? Answer::Yes
               : Answer::No;
}
}  // namespace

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

// The same launch as StartProgram, plus the watch, passed by address; nothing here keeps it alive
// after the call.
bool DesktopHost::StartGame(const QString& commandLine, WindowStyle style, const GameWatch& watch,
                            QString* reason) {
    return startProgram(commandLine, style, reason, &watch);
}

bool DesktopHost::StartWatched(const QString& program, const QStringList& arguments,
                               std::function<void(const QString& output)> onEnded,
                               QString* reason) {
    return startWatchedProcess(program, arguments, std::move(onEnded), reason);
}

void DesktopHost::EndProgram() {
    // Windows get their close events first; exit then leaves the event loop even if one of them
    // refused to close.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

// Calls ready at once and then on each timer tick, on the event loop's thread, so it must return
// quickly and bear being asked repeatedly.
void DesktopHost::EndProgramWhen(std::function<bool()> ready) {
    if (ready()) {
        EndProgram();
        return;
    }
    // No window is left, and the launcher still has to stay.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::closeAllWindows();
    // Owned by the application, as the windows are closing. The tick uses this host, which
    // therefore has to outlive the wait.
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, ready = std::move(ready)] {
        if (!ready()) return;
        // Stopped before EndProgram, because a window's close handler may run an event loop in
        // which another tick would come here again.
        timer->stop();
        timer->deleteLater();
        EndProgram();
    });
    timer->start(200);
}

// The dialog's answer as the file on disk; a file that can not be told is a cancel, after a
// message naming it.
QString DesktopHost::exactChoice(const QString& dialogPath) {
    QString exact, reason;
    // After a cancel the path is empty, the lookup is skipped and exact is returned still empty.
    if (dialogPath.isEmpty() || exactChosenPath(dialogPath, &exact, &reason))
        return QDir::toNativeSeparators(exact);
    MessageBox(reason, Buttons::Ok, "Tarvolin");
    return {};
}

QString DesktopHost::chooseOpenFile(const QString& title, const QString& filter) {
    return exactChoice(
        QFileDialog::getOpenFileName(parent_, title, dialogStartFolder(), qtFileFilter(filter)));
}

QString DesktopHost::chooseSaveFile(const QString& title, const QString& filter) {
    return exactChoice(
        QFileDialog::getSaveFileName(parent_, title, dialogStartFolder(), qtFileFilter(filter)));
}

bool DesktopHost::openWithShell(const QUrl& url) { return QDesktopServices::openUrl(url); }

WorkArea DesktopHost::workArea() {
    // Qt gives null when there is no screen; the caller then gets a default WorkArea.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return workAreaOfScreen(screen->geometry(), screen->availableGeometry());
}

QString DesktopHost::programFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString DesktopHost::currentFolder() { return currentFolderPath(); }

// Made on first use and kept, so the reference stays good as long as the host does.
LegacyStore& DesktopHost::legacyStore() {
    if (!store_) store_ = makeUserLegacyStore();
    return *store_;
}

// Names that are not UTF-8 show their odd bytes as U+FFFD, as the lists do.
namespace {
class ProgressWait : public ShownWait {
  public:
    // Equal minimum and maximum (0, 0) make the bar a busy indicator without a percentage.
    ProgressWait(const QString& what, std::function<void()> onCancel)
        : dialog_(what, QStringLiteral("Cancel"), 0, 0, QApplication::activeWindow()) {
        dialog_.setWindowTitle(QStringLiteral("Tarvolin"));
        dialog_.setWindowModality(Qt::WindowModal);
        // What is there in a moment needs no dialog flashing up.
        QTimer::singleShot(300, &dialog_, [this] { dialog_.show(); });
        QObject::connect(&dialog_, &QProgressDialog::canceled, &dialog_, std::move(onCancel));
    }

  private:
    // Held by value: destroying the wait removes the dialog, its pending show and the cancel
    // connection. A wait over after 100 ms is never seen.
    QProgressDialog dialog_;
};
}  // namespace

std::unique_ptr<ShownWait> DesktopHost::beginWait(const QString& what,
                                                  std::function<void()> onCancel) {
    return std::make_unique<ProgressWait>(what, std::move(onCancel));
}

// Paths in the text are made showable by shownPath first; any kind of buttons other than Ok
// becomes a Yes/No question.
Answer DesktopHost::showMessage(const QString& rawText, Buttons buttons, const QString& title) {
    const QString text = shownPath(rawText);
    if (buttons == Buttons::Ok) {
        QMessageBox::information(parent_, title, text);
        return Answer::Ok;
    }
    return askYesNo(parent_, title, text, QMessageBox::NoButton);
}

// With No as the default button, pressing Enter straight away declines.
Answer DesktopHost::showDefaultNo(const QString& text, const QString& title) {
    return askYesNo(parent_, title, shownPath(text), QMessageBox::No);
}

// The dialog returns the chosen text, which is looked up for its first position, so entries should
// be distinct: "E2" from {"E1", "E2"} gives 1. An empty list or a cancel gives nullopt.
std::optional<int> DesktopHost::askItem(const QString& prompt, const QStringList& items,
                                        const QString& title) {
    if (items.isEmpty()) return std::nullopt;
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent_, title, prompt, items, 0, false, &ok);
    if (!ok) return std::nullopt;
    const qsizetype at = items.indexOf(chosen);
    return at < 0 ? std::nullopt : std::optional<int>(int(at));
}

// A cancel and an empty entry both come back as empty text; askOffered keeps them apart.
QString DesktopHost::askText(const QString& prompt, const QString& title) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, {}, &ok);
    return ok ? text : QString();
}

std::optional<QString> DesktopHost::askOffered(const QString& prompt, const QString& title,
                                               const QString& offered) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, offered, &ok);
    if (!ok) return std::nullopt;
    return text;
}
