/*
 * Binds the libarchive functions at run time and hands out one shared table of them.
 * archiveLibrary takes a mutex, loads the library through QLibrary and has resolveAll fill the
 * table; the table is marked ready only when no symbol was missing, and later calls then return it
 * at once. A failed attempt leaves the mark unset, so the next call starts over.
 */
#include "packs/archive_library.h"

#include <QLibrary>
#include <mutex>

namespace {
#ifdef _WIN32
QLibrary& library() {
    static QLibrary lib(QStringLiteral("archive"));
    return lib;
}
#else
QLibrary& library() {
    // The runtime library of libarchive 3 (soname libarchive.so.13).
    static QLibrary lib(QStringLiteral("archive"), 13);
    return lib;
}
#endif

template <typename F>
bool resolve(QLibrary& lib, F& function, const char* name, QString* missing) {
    function = reinterpret_cast<F>(lib.resolve(name));
    // Only the first absent symbol is kept, for the message. The string must be empty at the
    // start, since resolveAll takes its emptiness as success.
    if (!function && missing->isEmpty()) *missing = QString::fromLatin1(name);
    return function != nullptr;
}

bool resolveAll(QLibrary& lib, ArchiveLibrary& a, QString* missing) {
    // The cast in resolve takes the signature from the field's type, so each name here must be the
    // function its field is declared from; nothing else checks the pair.
    resolve(lib, a.read_new, "archive_read_new", missing);
    resolve(lib, a.read_free, "archive_read_free", missing);
    resolve(lib, a.support_zip, "archive_read_support_format_zip_seekable", missing);
    resolve(lib, a.support_7zip, "archive_read_support_format_7zip", missing);
    resolve(lib, a.support_rar, "archive_read_support_format_rar", missing);
    resolve(lib, a.support_rar5, "archive_read_support_format_rar5", missing);
    resolve(lib, a.support_tar, "archive_read_support_format_tar", missing);
    resolve(lib, a.support_filters, "archive_read_support_filter_all", missing);
#ifdef _WIN32
    resolve(lib, a.open_filename_w, "archive_read_open_filename_w", missing);
    resolve(lib, a.entry_pathname_w, "archive_entry_pathname_w", missing);
#else
    resolve(lib, a.open_filename, "archive_read_open_filename", missing);
#endif
    resolve(lib, a.open_memory, "archive_read_open_memory", missing);
    resolve(lib, a.next_header, "archive_read_next_header", missing);
    resolve(lib, a.data_skip, "archive_read_data_skip", missing);
    resolve(lib, a.data_block, "archive_read_data_block", missing);
    resolve(lib, a.error_string, "archive_error_string", missing);
    resolve(lib, a.entry_pathname, "archive_entry_pathname", missing);
    resolve(lib, a.entry_filetype, "archive_entry_filetype", missing);
    resolve(lib, a.entry_size, "archive_entry_size", missing);
    resolve(lib, a.entry_size_is_set, "archive_entry_size_is_set", missing);
    resolve(lib, a.entry_is_encrypted, "archive_entry_is_encrypted", missing);
    resolve(lib, a.entry_hardlink, "archive_entry_hardlink", missing);
    return missing->isEmpty();
}
}  // namespace

const ArchiveLibrary* archiveLibrary(QString* reason) {
    static std::mutex guard;
    // Static, so the returned pointer stays valid for the caller without being freed. It is filled
    // only while ready is false, so a table once handed out no longer changes.
    static ArchiveLibrary loaded{};
    static bool ready = false;
    const std::lock_guard<std::mutex> hold(guard);
    if (ready) return &loaded;
    QLibrary& lib = library();
    if (!lib.load()) {
        *reason = QStringLiteral(
                      "libarchive could not be loaded (%1); install it (Debian "
                      "package libarchive13)")
                      .arg(lib.errorString());
        return nullptr;
    }
    QString missing;
    if (!resolveAll(lib, loaded, &missing)) {
        *reason = QStringLiteral("the libarchive found (%1) has no %2; install libarchive 3")
                      .arg(lib.fileName(), missing);
        return nullptr;
    }
    ready = true;
    return &loaded;
}
