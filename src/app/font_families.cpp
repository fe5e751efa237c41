#include "app/font_families.h"

#include <QFontInfo>
#include <QHash>

#include "platform/font_match.h"

namespace {
const char* genericFamily(QFont::StyleHint hint) {
    switch (hint) {
        case QFont::SansSerif:
            return "sans-serif";
        case QFont::Serif:
            return "serif";
        case QFont::TypeWriter:
            return "monospace";
        default:
            return nullptr;
    }
}

// The system's font configuration answers without loading a font; where it can not, the
// toolkit is asked which family it drew the font with.
QString installedFamily(const QString& wanted, QFont::StyleHint hint, const QFont& probe) {
    static QHash<QString, QString> standIns;
    const QString key = wanted + QChar(u'\x1f') + QString::number(int(hint));
    auto found = standIns.constFind(key);
    if (found == standIns.constEnd()) {
        QString family = installedFontFamily(wanted, genericFamily(hint));
        if (family.isEmpty()) family = QFontInfo(probe).family();
        found = standIns.insert(key, family);
    }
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
