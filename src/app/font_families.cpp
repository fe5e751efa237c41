#include "app/font_families.h"

#include <QFontInfo>
#include <QHash>

namespace {
QString installedFamily(const QString& wanted, QFont::StyleHint hint, const QFont& probe) {
    static QHash<QString, QString> standIns;
    const QString key = wanted + QChar(u'\x1f') + QString::number(int(hint));
    auto found = standIns.constFind(key);
    if (found == standIns.constEnd()) found = standIns.insert(key, QFontInfo(probe).family());
    return *found;
}
}  // namespace

QFont classicFont(const QString& family, QFont::StyleHint hint, qreal points, bool bold) {
    QFont f(family);
    f.setStyleHint(hint);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setFamily(installedFamily(family, hint, f));
    return f;
}
