#include "dos/dos_names.h"

namespace {

bool isShortNameChar(QChar c) {
    if (c.unicode() >= 0x80) return false;
    if (c.isLetterOrNumber()) return true;
    return QStringLiteral("!#$&'()-@^_`{}").contains(c);
}

// A tilde is allowed in a name, but a folded name drops it, so that only the numbering adds one.
bool allShortNameChars(const QString& part) {
    for (QChar c : part)
        if (!isShortNameChar(c) && c != u'~') return false;
    return true;
}

// What is left of a name part once it is folded to ASCII and upper-cased: accents go with
// their letters' decomposition, anything else DOS does not allow is dropped.
QString foldPart(const QString& part) {
    QString folded;
    for (QChar c : part.normalized(QString::NormalizationForm_KD).toUpper())
        if (isShortNameChar(c)) folded += c;
    return folded;
}

}  // namespace

bool isValidShortName(const QString& name) {
    if (name == u"." || name == u"..") return false;
    const qsizetype dot = name.indexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    if (base.isEmpty() || base.size() > 8 || extension.size() > 3) return false;
    if (dot >= 0 && extension.isEmpty()) return false;
    return allShortNameChars(base) && allShortNameChars(extension);
}

QString ShortNamer::take(const QString& longName) {
    if (isValidShortName(longName) && !isTaken(longName)) {
        reserve(longName);
        return longName.toUpper();
    }
    const qsizetype dot = longName.lastIndexOf(u'.');
    QString base = foldPart(dot <= 0 ? longName : longName.left(dot)).left(8);
    const QString extension = dot <= 0 ? QString() : foldPart(longName.mid(dot + 1)).left(3);
    if (base.isEmpty()) base = QStringLiteral("FILE");
    const QString dotExtension = extension.isEmpty() ? QString() : u'.' + extension;
    QString name = base + dotExtension;
    for (int n = 1; isTaken(name); ++n) {
        const QString tail = u'~' + QString::number(n);
        name = base.left(8 - tail.size()) + tail + dotExtension;
    }
    reserve(name);
    return name;
}
