/*
 * When the offset at 3Ch can not lead to a signature (short header, below 64, past the end), "MZ"
 * alone decides.
 */
#include "engines/dos_program.h"

#include <QFile>
#include <QtEndian>

bool isDosProgram(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(64);
    if (!head.startsWith("MZ")) return false;
    if (head.size() < 64) return true;
    // 64 bits wide, so that offset + 4 can not wrap.
    const qint64 offset = qFromLittleEndian<quint32>(head.constData() + 0x3C);
    if (offset < 64 || offset + 4 > file.size() || !file.seek(offset)) return true;
    return file.read(4) != QByteArray("PE\0\0", 4);
}
