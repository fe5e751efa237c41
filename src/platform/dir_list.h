#pragma once

#include <QListWidget>
#include <QString>

// A folder list like the classic control: the folders from the root down to the current one,
// then the current folder's sub-folders. A double click or Enter on an entry opens it.
// Folder texts have no trailing separator except at a root.
class DirList : public QListWidget {
    Q_OBJECT
  public:
    explicit DirList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Shows the folder and emits Change when it differs from the one shown. When it cannot be
    // read the list stays as it was and false is returned with the reason.
    bool setPath(const QString& folder, QString* reason = nullptr);

  signals:
    void Change();
    void rightButtonPressed(const QPoint& globalPos);
    // A folder the user opened could not be read.
    void unreadable(const QString& folder, const QString& reason);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void openItem(QListWidgetItem* item);

    QString path_;
};
