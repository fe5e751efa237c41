#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// File-name patterns as the file lists take them: "*.wad;*.map;*.game", separated by
// semicolons, "*" for any run of characters and "?" for one. Letters match without regard to
// case. The match runs on the names' bytes as the file system stores them; case is folded for
// ASCII letters only, which is what the launcher's patterns hold (other characters must match
// exactly).
class NamePatterns {
  public:
    explicit NamePatterns(const QString& patterns = {});

    bool matches(QByteArrayView name) const;
    // No pattern at all lists every file.
    bool matchesEverything() const { return everything_; }

  private:
    struct Pattern {
        QByteArray folded;  // folded to lower case
        // A plain "*.wad": the rest after the star is compared with the name's end, with no
        // glob run at all.
        bool suffix = false;
    };
    std::vector<Pattern> patterns_;
    bool everything_ = false;
};

// The glob itself: the pattern must already be folded to lower case.
bool globMatch(QByteArrayView foldedPattern, QByteArrayView name);

// Whether the name ends with the folded suffix, ASCII letters without regard to case.
bool endsWithFolded(QByteArrayView name, QByteArrayView foldedSuffix);

constexpr unsigned char foldAscii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}
