#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <QString>

// libarchive, loaded the first time an archive is read rather than at every start of the
// launcher: the library and what it pulls in (XML, compression and crypto libraries) would
// otherwise be mapped and relocated before the first window shows, for the many runs that
// never open an archive. The types are the library's own, from its headers.
struct ArchiveLibrary {
    decltype(&archive_read_new) read_new;
    decltype(&archive_read_free) read_free;
    decltype(&archive_read_support_format_zip_seekable) support_zip;
    decltype(&archive_read_support_format_7zip) support_7zip;
    decltype(&archive_read_support_format_rar) support_rar;
    decltype(&archive_read_support_format_rar5) support_rar5;
    decltype(&archive_read_support_format_tar) support_tar;
    decltype(&archive_read_support_filter_all) support_filters;
#ifdef _WIN32
    decltype(&archive_read_open_filename_w) open_filename_w;
#else
    decltype(&archive_read_open_filename) open_filename;
#endif
    decltype(&archive_read_open_memory) open_memory;
    decltype(&archive_read_next_header) next_header;
    decltype(&archive_read_data_skip) data_skip;
    decltype(&archive_read_data_block) data_block;
    decltype(&archive_error_string) error_string;
    decltype(&archive_entry_pathname) entry_pathname;
#ifdef _WIN32
    decltype(&archive_entry_pathname_w) entry_pathname_w;
#endif
    decltype(&archive_entry_filetype) entry_filetype;
    decltype(&archive_entry_size) entry_size;
    decltype(&archive_entry_size_is_set) entry_size_is_set;
    decltype(&archive_entry_is_encrypted) entry_is_encrypted;
    decltype(&archive_entry_hardlink) entry_hardlink;
};

// The loaded library, or null with the reason in *reason when it can not be loaded (it is then
// tried again at the next call).
const ArchiveLibrary* archiveLibrary(QString* reason);
