/*
 * Builds the About tab's label and two buttons on the given page and stores their pointers in the
 * view, which showAbout and the click wiring then use.
 */
#include "app/about/about_view.h"

#include <QLabel>
#include <QPushButton>

#include "app/classic_controls.h"
#include "app/font_families.h"

using namespace classic;

void buildAboutView(AboutView& view, QWidget* page) {
    view.Label5 = label(page, "Label5",
                        "Tarvolin Front End 3.5\n\n"
                        "A launcher for Doom, Doom2, Heretic, Hexen, Duke3D, Blood and Shadow "
                        "Warrior: pick a game, pick your levels and options, and press its run "
                        "button. Network games start from the Multiplayer tab.\n\n"
                        "Written by the Tarvolin developers. The manual (F1) tells the rest.",
                        120, 480, 3975, 2655);
    view.Label5->setFont(classicFont("Arial", QFont::AnyStyle, 8.25));
    // The paragraphs have no line breaks of their own; wrapping folds them to the label's width,
    // and fitCaptions passes over wrapped labels.
    view.Label5->setWordWrap(true);
    view.Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both buttons start without a caption; showAbout sets it from the link's site name.
    view.btngocorvane = button(page, "btngocorvane", "", 120, 3240, 3975, 375);
    view.btngoquillby = button(page, "btngoquillby", "", 120, 3720, 3975, 375);
}
