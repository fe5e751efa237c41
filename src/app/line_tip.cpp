/*
 * Keeps each part's text as a property on the line widget itself and rebuilds the whole tip
 * whenever one part is set; an empty text drops that part.
 */
#include "app/line_tip.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "app/wrapping_tip.h"

namespace {
// Indexed by LineTipPart, so the order must match the enum; it is also the order in the tip.
constexpr const char* kPartNames[] = {"tipMapFit", "tipPortLine"};
}  // namespace

void setLineTipPart(QWidget* line, LineTipPart part, const QString& text) {
    line->setProperty(kPartNames[static_cast<int>(part)], text);
    QStringList parts;
    for (const char* name : kPartNames) {
        const QString said = line->property(name).toString();
        if (!said.isEmpty()) parts << said;
    }
    line->setToolTip(wrappingTip(parts.join(u'\n')));
}
