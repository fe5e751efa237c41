/*
 * Holds a folder's names in one block of bytes and puts them in order without moving them: each
 * name has a small span with its place, length, mark and sort key, and only the spans are sorted.
 * readFolder fills and sorts such lists from a scan; matchingFiles then picks names in that order,
 * so its result needs no sorting.
 */
#include "platform/file_list_names.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/file_list_pattern.h"

namespace {
// Worked out at compile time: 'A' (65) gives 97, and bytes from 128 up give themselves.
constexpr std::array<unsigned char, 256> makeFoldTable() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = foldAscii(static_cast<unsigned char>(c));
    return t;
}
constexpr std::array<unsigned char, 256> kFold = makeFoldTable();

// Folded order first; raw bytes decide between names that differ only in case.
bool lessByName(const unsigned char* a, std::uint32_t la, const unsigned char* b,
                std::uint32_t lb) {
    const std::uint32_t n = std::min(la, lb);
    for (std::uint32_t i = 0; i < n; ++i) {
        const unsigned char fa = kFold[a[i]], fb = kFold[b[i]];
        if (fa != fb) return fa < fb;
    }
    if (la != lb) return la < lb;
    // The lengths are equal here. "MAP.wad" comes before "map.wad", as 'M' is 77 and 'm' 109;
    // equal names give false, as std::sort requires.
    return std::memcmp(a, b, la) < 0;
}

// Names hold no zero byte, so a short name's padding orders it before its longer fellows,
// as the full comparison does.
std::uint64_t foldedKey(QByteArrayView name) {
    // The first byte ends up highest, so comparing the numbers compares the names: "Ab" gives
    // 0x6162000000000000.
    std::uint64_t key = 0;
    for (qsizetype i = 0; i < 8; ++i)
        key = (key << 8) | (i < name.size() ? kFold[static_cast<unsigned char>(name[i])] : 0u);
    return key;
}
}  // namespace

// The view points into the block, so it must not be used after the list is changed.
QByteArrayView NameList::bytes(qsizetype i) const {
    const Span& s = spans_[static_cast<size_t>(i)];
    return QByteArrayView(block_.constData() + s.offset, s.length);
}

QString NameList::text(qsizetype i) const { return nameText(bytes(i)); }

void NameList::clear() {
    block_.clear();
    spans_.clear();
}

void NameList::reserve(qsizetype names, qsizetype bytes) {
    spans_.reserve(static_cast<size_t>(names));
    block_.reserve(bytes);
}

void NameList::add(QByteArrayView name, bool mark) {
    // The offset is taken before the append: after "a.wad" alone, the next name starts at 5. Being
    // no pointer, it holds when the block grows and moves.
    spans_.push_back({static_cast<std::uint32_t>(block_.size()),
                      static_cast<std::uint32_t>(name.size()), mark ? 1u : 0u, foldedKey(name)});
    block_.append(name.data(), name.size());
}

void NameList::sort() {
    const auto* base = reinterpret_cast<const unsigned char*>(block_.constData());
    std::sort(spans_.begin(), spans_.end(), [base](const Span& a, const Span& b) {
        // "mapping01" and "mapping02" share their first eight bytes and so their key; the full
        // comparison tells them apart.
        if (a.key != b.key) return a.key < b.key;
        return lessByName(base + a.offset, a.length, base + b.offset, b.length);
    });
}

bool readFolder(const QString& folder, bool markExecutables, FolderListing* out, QString* reason) {
    FolderListing listing;
    listing.folder = folder;
    // The entry's name lasts only for the call; add copies its bytes.
    const bool ok = scanFolder(
        folder, markExecutables,
        [&](const FolderEntry& e) {
            if (e.hidden) return;
            if (e.folder)
                listing.folders.add(e.name);
            else
                listing.files.add(e.name, e.executable);
        },
        reason);
    if (!ok) return false;
    listing.folders.sort();
    listing.files.sort();
    *out = std::move(listing);
    return true;
}

bool sameNames(const NameList& a, const NameList& b) {
    // Checked first, so that the loop stays within both lists.
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.bytes(i) != b.bytes(i) || a.marked(i) != b.marked(i)) return false;
    return true;
}

NameList matchingFiles(const FolderListing& listing, const NamePatterns& patterns,
                       bool alsoMarked) {
    const NameList& files = listing.files;
    if (patterns.matchesEverything()) return files;
    NameList names;
    // With alsoMarked, a marked file gets in even when no pattern fits it; the mark goes along, so
    // sameNames can compare it later.
    for (qsizetype i = 0; i < files.size(); ++i)
        if (patterns.matches(files.bytes(i)) || (alsoMarked && files.marked(i)))
            names.add(files.bytes(i), files.marked(i));
    return names;
}
