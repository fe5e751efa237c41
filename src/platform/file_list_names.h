#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

class NamePatterns;

// The names of one folder's files or sub-folders, kept as the file system stores them (the
// local 8-bit encoding) in one block, so that twenty thousand names cost a handful of
// allocations and are turned into text only when a list shows them.
class NameList {
  public:
    qsizetype size() const { return static_cast<qsizetype>(spans_.size()); }
    bool empty() const { return spans_.empty(); }
    QByteArrayView bytes(qsizetype i) const;
    QString text(qsizetype i) const;

    void clear();
    void add(QByteArrayView name);
    // Case-insensitive name order; names that differ only in case keep a fixed order.
    void sort();

  private:
    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };
    QByteArray block_;
    std::vector<Span> spans_;
};

enum class ListWhat { Files, Folders };

// Reads the folder's files (those matching the patterns, and with alsoExecutables the files
// carrying an execute permission too) or its sub-folders, hidden ones left out, in
// case-insensitive name order. Returns false with the reason when the folder cannot be read;
// *out is then unchanged.
bool listFolder(const QString& folder, ListWhat what, const NamePatterns* patterns,
                bool alsoExecutables, NameList* out, QString* reason);

// One entry of a folder as the file system reports it.
struct FolderEntry {
    QByteArrayView name;  // valid during the call only
    bool folder = false;  // a folder, or a link to one; otherwise a file, or a link to one
    bool hidden = false;
    bool executable = false;  // filled only when asked for
};

// Visits each file and folder of the folder ("." and ".." and entries that are neither, such
// as devices or broken links, left out). The kind comes from the directory entry itself where
// the file system gives it; only links and entries of unknown kind are looked up, and the
// execute permission only when asked for. One implementation per platform.
template <class Visit>
bool scanFolder(const QString& folder, bool wantExecutable, Visit&& visit, QString* reason);

// The platform's side of scanFolder, behind a plain function pointer so the loop stays cheap.
using EntryVisitor = void (*)(void* context, const FolderEntry& entry);
bool scanFolderEntries(const QString& folder, bool wantExecutable, EntryVisitor visitor,
                       void* context, QString* reason);

template <class Visit>
bool scanFolder(const QString& folder, bool wantExecutable, Visit&& visit, QString* reason) {
    using V = std::remove_reference_t<Visit>;
    auto call = [](void* context, const FolderEntry& entry) { (*static_cast<V*>(context))(entry); };
    void* context = const_cast<void*>(static_cast<const void*>(std::addressof(visit)));
    return scanFolderEntries(folder, wantExecutable, call, context, reason);
}

// Names on disk and their text: the local 8-bit encoding outside Windows, UTF-8 on Windows
// (where the scan reads wide names).
QString nameText(QByteArrayView name);
QByteArray nameBytes(const QString& text);
