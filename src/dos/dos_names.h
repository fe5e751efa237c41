#pragma once

#include <QSet>
#include <QString>

// DOS file names: at most eight characters, a dot and at most three, of the characters DOS
// allows, compared without regard to case.

// Whether name is a valid 8.3 name as it stands (any case).
bool isValidShortName(const QString& name);

// Hands out unique 8.3 names for files placed side by side in one folder. The same inputs in
// the same order always give the same names: a valid 8.3 name is kept (upper-cased) when it is
// free; otherwise the name is folded to ASCII, stripped of what DOS does not allow and cut to
// 8.3, and a taken name becomes BASE~N with the smallest free N.
class ShortNamer {
  public:
    QString take(const QString& longName);
    bool isTaken(const QString& shortName) const { return taken_.contains(shortName.toUpper()); }
    void reserve(const QString& shortName) { taken_.insert(shortName.toUpper()); }

  private:
    QSet<QString> taken_;
};
