#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A map name's bytes as text: UTF-8 when they are well-formed UTF-8, else code page 437 (the
// DOS games' own), so no byte is dropped.
QString mapNameText(QByteArrayView bytes);

// Text from a file made safe to show: C0 controls and DEL as their visible pictures (ESC as
// "␛", a line break as "␊"), the other line breaks as "␤"; C1 controls and the direction
// characters (marks, embeddings, overrides, isolates) dropped, so nothing the file holds
// turns the line around or breaks it.
QString visibleText(QStringView text);

// The list line of a map: the marker, ": " and the name, without a prefix the name repeats
// ("MAP07: ", "level 7: ", "E1M1: " ...): "MAP07: Outer Storage Warehouse". A map without a
// name shows its marker alone. Both are shown as visibleText().
QString mapLineText(QByteArrayView marker, const QString& name);
