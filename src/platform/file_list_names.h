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
// allocations and are turned into text only when a list shows them. Each name may carry a
// mark (a file with the execute permission).
class NameList {
  public:
    qsizetype size() const { return static_cast<qsizetype>(spans_.size()); }
    bool empty() const { return spans_.empty(); }
    QByteArrayView bytes(qsizetype i) const;
    bool marked(qsizetype i) const { return spans_[static_cast<size_t>(i)].marked; }
    // The name as text without loss (see path_text.h); what a path is built from.
    QString text(qsizetype i) const;

    void clear();
    void reserve(qsizetype names, qsizetype bytes);
    void add(QByteArrayView name, bool mark = false);
    // Case-insensitive name order; names that differ only in case keep a fixed order.
    void sort();

  private:
    struct Span {
        std::uint32_t offset;
        std::uint32_t length : 31;
        std::uint32_t marked : 1;
        // The first eight bytes folded, the first one highest: most names are told apart by
        // this alone, without looking into the block.
        std::uint64_t key;
    };
    QByteArray block_;
    std::vector<Span> spans_;
};

// The same names with the same marks, in the same order.
bool sameNames(const NameList& a, const NameList& b);

// One read of a folder, shared by every list that shows it: its sub-folders and its files,
// hidden ones left out, each in case-insensitive name order. With executables asked for, a
// file carrying an execute permission is marked.
struct FolderListing {
    QString folder;
    NameList folders;
    NameList files;
};

// Reads the folder once. Returns false with the reason when it cannot be read; *out is then
// unchanged.
bool readFolder(const QString& folder, bool markExecutables, FolderListing* out, QString* reason);

// The listed files that match the patterns (or are marked, with alsoMarked), in the listing's
// order.
NameList matchingFiles(const FolderListing& listing, const NamePatterns& patterns, bool alsoMarked);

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

// Names on disk and their text: outside Windows the lossless decoding of path_text.h, on
// Windows UTF-8 (where the scan reads wide names). A text that no name can hold gives its
// UTF-8 bytes, which match no name on disk.
QString nameText(QByteArrayView name);
QByteArray nameBytes(const QString& text);
