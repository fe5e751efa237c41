#include <fontconfig/fontconfig.h>

#include "platform/font_match.h"

// The same question the toolkit asks when a family is missing, asked once: the pattern of the
// family with the generic kind as a weaker choice, substituted and matched.
QString installedFontFamily(const QString& wanted, const char* generic) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    const QByteArray family = wanted.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    if (generic) {
        FcValue v;
        v.type = FcTypeString;
        v.u.s = reinterpret_cast<const FcChar8*>(generic);
        FcPatternAddWeak(pattern, FC_FAMILY, v, FcTrue);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString found;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        found = QString::fromUtf8(reinterpret_cast<const char*>(name));
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}
