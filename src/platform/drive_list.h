#pragma once

#include <QComboBox>
#include <QMap>
#include <QString>

// A drive list. On Windows it shows the drive letters; elsewhere "/" and the mounted volumes
// a user browses. Each drive remembers the last folder shown on it.
class DriveList : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveList(QWidget* parent = nullptr);

    // The root of the selected drive ("C:\", "/", "/media/cd").
    QString drive() const;
    // Selects the entry whose root is the longest prefix of the text; without one the list
    // stays as it is. Emits Change when the drive differs from the one shown.
    void setDrive(const QString& text);

    // The drive's current folder: the last folder remembered on it, else its root.
    QString currentFolder(const QString& root) const;
    void rememberFolder(const QString& folder);

    // The root of the drive that holds the folder, among the listed drives.
    QString rootOf(const QString& folder) const;

  signals:
    void Change();

  private:
    QMap<QString, QString> current_;
};
