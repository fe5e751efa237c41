#pragma once

#include <QComboBox>
#include <QMap>
#include <QString>
#include <QStringList>

// A drive list. On Windows it shows the drive letters; elsewhere "/" and the mounted volumes
// a user browses (under /media, /mnt, /run/media). Each drive remembers the last folder shown
// on it, its "current folder".
class DriveList : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveList(QWidget* parent = nullptr);

    // The drives this machine offers, as roots ("C:\", "/", "/media/cd").
    static QStringList machineDrives();
    // Lists these roots instead (the remembered folders are kept). The drive shown stays when
    // it is still listed; otherwise the first is selected and Change is emitted.
    void setDrives(const QStringList& roots);

    // The root of the selected drive.
    QString drive() const;
    // Selects the entry whose root is the longest prefix of the text; without one the list
    // stays as it is. Emits Change when the drive differs from the one shown.
    void setDrive(const QString& text);

    // The drive's current folder: the last folder remembered on it, else its root.
    QString currentFolder(const QString& root) const;
    // Remembers the folder as the current folder of the drive that holds it.
    void rememberFolder(const QString& folder);

    // The root of the drive that holds the folder, among the listed drives, or the empty
    // text.
    QString rootOf(const QString& folder) const;

  signals:
    void Change();

  private:
    QMap<QString, QString> current_;
};
