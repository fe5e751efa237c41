#pragma once

#include <QString>

class Host;

// The one shared file dialog of the main window. Its properties live between uses: the
// callers set Filter, call ShowOpen or ShowSave, and read FileName, which is the empty text
// after a cancel.
class CommonDialog {
  public:
    explicit CommonDialog(Host& host) : host_(host) {}

    QString DialogTitle = QStringLiteral("Demo Selection");
    QString Filter = QStringLiteral("Demos | *.lmp;*.dmo");
    QString FileName;

    void ShowOpen();
    void ShowSave();

  private:
    Host& host_;
};
