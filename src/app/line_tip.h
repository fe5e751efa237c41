#pragma once

class QString;
class QWidget;

// The command line's tip is told by more than one part of the window: what the chosen engine
// can't load of the maps, and what a Build port's line leaves out. Each sets its own part; the
// tip shows the parts that have something to say, one after the other.
enum class LineTipPart { MapFit, PortLine };

void setLineTipPart(QWidget* line, LineTipPart part, const QString& text);
