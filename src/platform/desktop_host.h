#pragma once

#include <QStringList>
#include <memory>

#include "platform/host.h"

class QWidget;

// The host services on a real desktop, through Qt and the operating system.
class DesktopHost : public Host {
  public:
    // arguments: everything after the program's name on its command line.
    explicit DesktopHost(QString arguments);
    ~DesktopHost() override;

    // Dialogs are modal to this window when it is set.
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    bool ChangeDrive(const QString& drive, QString* reason) override;
    bool ChangeFolder(const QString& folder, QString* reason) override;
    bool StartProgram(const QString& commandLine, WindowStyle style, QString* reason) override;
    bool StartGame(const QString& commandLine, WindowStyle style, const GameWatch& watch,
                   QString* reason) override;
    bool StartWatched(const QString& program, const QStringList& arguments,
                      std::function<void(const QString& output)> onEnded, QString* reason) override;
    void EndProgram() override;
    void EndProgramWhen(std::function<bool()> ready) override;
    QString chooseOpenFile(const QString& title, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& filter) override;
    bool openWithShell(const QUrl& url) override;
    WorkArea workArea() override;
    QString programFolder() override;
    QString argumentText() override { return arguments_; }
    QString currentFolder() override;
    LegacyStore& legacyStore() override;

  protected:
    // A progress dialog with a Cancel button on the active window, shown once the wait lasts
    // longer than a moment.
    std::unique_ptr<ShownWait> beginWait(const QString& what,
                                         std::function<void()> onCancel) override;
    Answer showMessage(const QString& text, Buttons buttons, const QString& title) override;
    Answer showDefaultNo(const QString& text, const QString& title) override;
    QString askText(const QString& prompt, const QString& title) override;
    std::optional<QString> askOffered(const QString& prompt, const QString& title,
                                      const QString& offered) override;
    std::optional<int> askItem(const QString& prompt, const QStringList& items,
                               const QString& title) override;

  private:
    QString exactChoice(const QString& dialogPath);

    QString arguments_;
    QWidget* parent_ = nullptr;
    std::unique_ptr<LegacyStore> store_;
};

// "Demos | *.lmp;*.dmo" as a Qt file-dialog filter: "Demos (*.lmp *.dmo)".
QString qtFileFilter(const QString& classicFilter);
