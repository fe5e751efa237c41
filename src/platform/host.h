#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class LegacyStore;

inline const QString kAppTitle = QStringLiteral("Tarvolin Front End");

enum class WindowStyle { MaximizedFocus, NormalFocus };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// What the launcher learns of a game that ended with a failure.
struct GameFailure {
    QString status;        // "exit status 255", "signal 11 (Segmentation fault)"
    QString lastLines;     // the end of what it wrote to its error output, its own lines
    int libraryLines = 0;  // lines of its sound and graphics libraries left out of lastLines
    bool atOnce = false;   // it ended within its first seconds
    qint64 afterMs = 0;    // how long after its start it ended
};

// A watched game: its error output goes to errorLog (made afresh; nothing is kept when it is
// empty), and onFailure runs on the user-interface thread once it has ended with a failure
// (a status other than 0, or a signal), within its first seconds or later (then once no other
// watched game runs either). A game that ends cleanly is never heard of; nothing is said
// while it runs.
struct GameWatch {
    QString errorLog;
    std::function<void(const GameFailure&)> onFailure;
    // Runs on the user-interface thread once the game has ended, cleanly or not, before any
    // failure is told: to put back what the launcher set up for the run.
    std::function<void()> onEnded;
};

// A wait the user is shown while the object lives (see Host::showWait).
class ShownWait {
  public:
    virtual ~ShownWait() = default;
};

// The usable part of the screen, in pixels.
struct WorkArea {
    int width = 0;
    int height = 0;
};

// What the launcher needs of the operating system and the desktop. The desktop implementation
// talks to Qt and the OS; the tests use a scripted fake that records every call.
class Host {
  public:
    virtual ~Host() = default;

    // Each returns false with the reason in *reason when it cannot do its work.
    virtual bool ChangeDrive(const QString& drive, QString* reason) = 0;
    virtual bool ChangeFolder(const QString& folder, QString* reason) = 0;
    virtual bool StartProgram(const QString& commandLine, WindowStyle style, QString* reason) = 0;
    // The same for a watched game; a host that can not watch starts it as StartProgram does.
    virtual bool StartGame(const QString& commandLine, WindowStyle style,
                           const GameWatch& /*watch*/, QString* reason) {
        return StartProgram(commandLine, style, reason);
    }
    // Starts the program with these arguments (no shell, no splitting) in the current folder,
    // without waiting for it; onEnded, when given, runs on the user-interface thread once it
    // has ended, with the end of what it wrote to its output. Without onEnded the program is
    // left entirely to itself.
    virtual bool StartWatched(const QString& program, const QStringList& arguments,
                              std::function<void(const QString& output)> onEnded,
                              QString* reason) = 0;
    // Closes every window and ends the launcher.
    virtual void EndProgram() = 0;
    // Closes every window at once and ends the launcher once ready() holds, asked now and then
    // while it waits without a window: what a game it started needs after its end is still to
    // be done. A host that can not wait ends at once.
    virtual void EndProgramWhen(std::function<bool()> /*ready*/) { EndProgram(); }

    // A message box given no title shows the application title.
    Answer MessageBox(const QString& text, Buttons buttons = Buttons::Ok,
                      const QString& title = {}) {
        return showMessage(text, buttons, title.isEmpty() ? kAppTitle : title);
    }
    // A Yes/No box whose default button (the one Enter presses) is No: for a question whose
    // Yes starts something the launcher expects to fail.
    Answer AskDefaultNo(const QString& text, const QString& title = {}) {
        return showDefaultNo(text, title.isEmpty() ? kAppTitle : title);
    }
    // Cancel gives the empty text.
    QString InputBox(const QString& prompt, const QString& title = {}) {
        return askText(prompt, title.isEmpty() ? kAppTitle : title);
    }

    // An input box that offers a text the user may change: no value when the user cancels, so
    // an empty answer is told apart from a cancel.
    std::optional<QString> AskText(const QString& prompt, const QString& title,
                                   const QString& offered) {
        return askOffered(prompt, title.isEmpty() ? kAppTitle : title, offered);
    }

    // One of the items, by its place in the list; none when the user cancels. A host that can
    // show no list gives none.
    std::optional<int> ChooseItem(const QString& prompt, const QStringList& items,
                                  const QString& title = {}) {
        return askItem(prompt, items, title.isEmpty() ? kAppTitle : title);
    }

    // File choice; the empty text when the user cancels. The filter is in the classic form
    // "Description | *.a;*.b".
    virtual QString chooseOpenFile(const QString& title, const QString& filter) = 0;
    virtual QString chooseSaveFile(const QString& title, const QString& filter) = 0;

    // Opens a file or web address with the desktop's program for it; not awaited. False when
    // the desktop has no way to open it at all.
    virtual bool openWithShell(const QUrl& url) = 0;

    // Shows that the launcher waits for something (what says for what) with a way to cancel:
    // onCancel runs when the user cancels. The wait is shown until the returned object goes;
    // a wait over in a moment shows nothing. While one wait is shown a second gives null: it
    // would run inside the first.
    std::unique_ptr<ShownWait> showWait(const QString& what, std::function<void()> onCancel) {
        if (waitShown_) return nullptr;
        return std::make_unique<WaitGuard>(waitShown_, beginWait(what, std::move(onCancel)));
    }

    virtual WorkArea workArea() = 0;
    // The folder of the running program, and everything after its name on its command line.
    virtual QString programFolder() = 0;
    virtual QString argumentText() = 0;
    virtual QString currentFolder() = 0;

    // The per-user store that older versions kept their settings in.
    virtual LegacyStore& legacyStore() = 0;

    // Lives as long as the host: what runs later on its behalf (a game's end) looks first.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

  protected:
    // What showWait shows; a host without a screen shows nothing and is never cancelled.
    virtual std::unique_ptr<ShownWait> beginWait(const QString& /*what*/,
                                                 std::function<void()> /*onCancel*/) {
        return std::make_unique<ShownWait>();
    }
    virtual Answer showMessage(const QString& text, Buttons buttons, const QString& title) = 0;
    // A host without default buttons asks as for any Yes/No box.
    virtual Answer showDefaultNo(const QString& text, const QString& title) {
        return showMessage(text, Buttons::YesNo, title);
    }
    virtual QString askText(const QString& prompt, const QString& title) = 0;
    // A host without such a box asks as InputBox does; an empty answer counts as a cancel.
    virtual std::optional<QString> askOffered(const QString& prompt, const QString& title,
                                              const QString& /*offered*/) {
        const QString text = askText(prompt, title);
        if (text.isEmpty()) return std::nullopt;
        return text;
    }

    virtual std::optional<int> askItem(const QString& /*prompt*/, const QStringList& /*items*/,
                                       const QString& /*title*/) {
        return std::nullopt;
    }

  private:
    // The host's wait, marked shown while it lives.
    class WaitGuard : public ShownWait {
      public:
        WaitGuard(bool& shown, std::unique_ptr<ShownWait> wait)
            : shown_(shown), wait_(std::move(wait)) {
            shown_ = true;
        }
        ~WaitGuard() override { shown_ = false; }

      private:
        bool& shown_;
        std::unique_ptr<ShownWait> wait_;
    };

    bool waitShown_ = false;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};
