#pragma once

#include <QWidget>

class QPlainTextEdit;

// The text viewer: a tool window with one read-only text box. Esc in the box or the close box
// closes it.
class frmreadtxt : public QWidget {
    Q_OBJECT
  public:
    explicit frmreadtxt(QWidget* parent = nullptr);

    QPlainTextEdit* txtfile;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
