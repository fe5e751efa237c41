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
    std::vector<QByteArray> patterns_;  // folded to lower case
    bool everything_ = false;
};

// The glob itself: the pattern must already be folded to lower case.
bool globMatch(QByteArrayView foldedPattern, QByteArrayView name);

constexpr unsigned char foldAscii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}
