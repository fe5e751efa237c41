/*
 * Converts plain text to rich text whose normal white space lets long lines wrap.
 */
#include "app/wrapping_tip.h"

#include <QTextDocument>

QString wrappingTip(const QString& plain) {
    if (plain.isEmpty()) return {};
    return Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal);
}
