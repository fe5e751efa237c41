/*
 * Puts the read-only command line box and its Copy button on the form's surface and adds a menu
 * action with the same purpose just above Exit. The form's surface, File menu and Exit action have
 * to exist before the call.
 */
#include "app/command_line_row.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "app/frmd2fe.h"
#include "app/twips.h"

namespace {
// Just below the tab control (whose last row holds the network address and port), across the
// window's width.
constexpr int kRowTop = 5040;
constexpr int kMargin = 120;
constexpr int kCopyWidth = 975;
constexpr int kWindowWidth = 8985;
}  // namespace

void buildCommandLineRow(frmd2fe& form) {
    // Three margins (left, between, right) and the button leave 8985 - 360 - 975 = 7650 twips. The
    // button then starts at 7890 and ends at 8865, one margin from the edge.
    const int lineWidth = kWindowWidth - 3 * kMargin - kCopyWidth;
    form.txtcmdline =
        placeControl<QLineEdit>(form.surface, "txtcmdline", kMargin, kRowTop + 15, lineWidth, 285);
    form.txtcmdline->setReadOnly(true);
    form.txtcmdline->setAccessibleName("Command line");
    form.btncopycmd = placeControl<QPushButton>(form.surface, "btncopycmd", 2 * kMargin + lineWidth,
                                                kRowTop, kCopyWidth, 315, QStringLiteral("Copy"));
    form.btncopycmd->setAccessibleDescription("Copies the command line");
    form.mnucopycmd = new QAction("&Copy Command Line", &form);
    form.mnucopycmd->setObjectName("mnucopycmd");
    form.mnufile->insertAction(form.mnuexit, form.mnucopycmd);
}
