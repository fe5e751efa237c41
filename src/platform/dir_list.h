#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QListWidget>
#include <QString>
#include <memory>

#include "platform/file_list_names.h"

class DriveList;
class FileList;
class FolderWatch;
class Host;

// A folder list like the classic control: the folders from the root down to the current one,
// then the current folder's sub-folders (hidden ones left out, in case-insensitive order). A
// double click or Enter on an entry opens it. Folder texts have no trailing separator except
// at a root.
class DirList : public QListWidget {
    Q_OBJECT
  public:
    explicit DirList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // What the last read of the folder shown found, files included, for the lists that show
    // the same folder.
    const FolderListing& listing() const { return *listing_; }
    // Shows the folder and emits Change when it differs from the one shown, Reread when it is
    // the same folder read again. When it cannot be read the list stays as it was and false is
    // returned with the reason. The folder shown is watched: a change to it reads it again.
    bool setPath(const QString& folder, QString* reason = nullptr);
    // Reads the folder shown again.
    bool reread(QString* reason = nullptr) { return setPath(path_, reason); }

    // The full folder of entry i: the root and the folders above first, then the sub-folders.
    QString folderAt(int i) const;
    // Opens entry i, as a double click on it does.
    void open(int i);

  signals:
    void Change();
    void Reread();
    void rightButtonPressed(const QPoint& globalPos);
    // A folder the user opened could not be read.
    void unreadable(const QString& folder, const QString& reason);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Typing a folder's name moves to it; the entries' indent is not part of the name.
    void keyboardSearch(const QString& search) override;

  private:
    QString path_;
    QString typed_;
    QElapsedTimer typedAt_;
    FolderWatch* watch_ = nullptr;  // made with the first folder
    std::shared_ptr<const FolderListing> listing_ = std::make_shared<FolderListing>();
};

// Makes a drive list, a folder list and file lists follow each other the way the classic
// controls did on a form: a new drive moves the folder list to that drive's current folder, a
// new folder moves each file list (in the order given) to it and becomes its drive's current
// folder, the folder read again (changed on disk, or asked for) shows its files anew in each
// file list, their choice kept. A folder that cannot be read leaves the lists where they were (the
// drive list goes back to the drive of the folder shown) and the user is told through the host.
void linkFolderLists(Host& host, DriveList* drive, DirList* dir, const QList<FileList*>& files);

// Shows the folder in the file list, taking its files from the folder list's last read when
// that list shows the same folder, else reading it. For a caller that has just had the folder
// list read its folder: an older read may miss files made since.
bool showFolderIn(FileList* files, const QString& folder, const DirList& shown,
                  QString* reason = nullptr);

// The message for a folder that cannot be read.
QString unreadableFolderText(const QString& folder, const QString& reason);
