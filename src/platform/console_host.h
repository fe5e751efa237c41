#pragma once

#include "platform/desktop_host.h"

// The desktop host where no window can be shown: messages go to the standard error stream as
// lines, one line each, questions get No and input boxes the empty text. Only the pass-through
// runs on it.
class ConsoleHost : public DesktopHost {
  public:
    using DesktopHost::DesktopHost;
    void EndProgram() override {}
    // Without an event loop no game's end is heard: the launcher ends at once.
    void EndProgramWhen(std::function<bool()> /*ready*/) override {}

  protected:
    Answer showMessage(const QString& text, Buttons buttons, const QString& title) override;
    QString askText(const QString& prompt, const QString& title) override;
};
