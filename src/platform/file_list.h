#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

// A file list like the classic control: it shows the files of one folder that match its
// name patterns ("*.wad;*.map", matched without regard to case), in name order, hidden
// files left out.
class FileList : public QListWidget {
    Q_OBJECT
  public:
    explicit FileList(QWidget* parent = nullptr);

    QString pattern() const { return pattern_; }
    void setPattern(const QString& patterns);

    // Also lists files that carry the execute permission (a native game program).
    void setListExecutables(bool on) { listExecutables_ = on; }

    QString path() const { return path_; }
    // Lists the folder. When it cannot be read the list stays as it was and false is
    // returned with the reason.
    bool setPath(const QString& folder, QString* reason = nullptr);
    // Reads the folder again.
    bool Refresh(QString* reason = nullptr);

    QString fileName() const;  // the current item's name, or the empty text
    bool selected(int index) const;

  signals:
    void rightButtonPressed(const QPoint& globalPos);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QString path_;
    QString pattern_;
    QStringList patterns_;
    bool listExecutables_ = false;
};
