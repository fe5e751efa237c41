#pragma once

#include <QByteArrayView>
#include <QString>

// A map name's bytes as text: UTF-8 when they are well-formed UTF-8, else code page 437 (the
// DOS games' own), so no byte is dropped.
QString mapNameText(QByteArrayView bytes);

// The list line of a map: the marker, ": " and the name, without a prefix the name repeats
// ("MAP07: ", "level 7: ", "E1M1: " ...): "MAP07: Outer Storage Warehouse". A map without a
// name shows its marker alone.
QString mapLineText(QByteArrayView marker, const QString& name);
