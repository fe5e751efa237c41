#include <QAction>
#include <QItemSelectionModel>
#include <QPushButton>

#include "app/about/about_links.h"
#include "app/about/manual.h"
#include "app/frmd2fe.h"
#include "app/text_viewer.h"
#include "app/wiring.h"
#include "platform/file_list.h"

void wireHelpAndAbout(frmd2fe& form) {
    frmd2fe* f = &form;
    // A new pick, by mouse or arrow keys, shows the file; a click on the file already picked
    // brings back a viewer the user has closed.
    QObject::connect(form.File2->selectionModel(), &QItemSelectionModel::selectionChanged, f,
                     [f] { File2_Click(f->levelView, *f, f->host); });
    QObject::connect(form.File2, &FileList::Click, f, [f] {
        const frmreadtxt* open = f->viewerIfOpen();
        if (!open || !open->isVisible()) File2_Click(f->levelView, *f, f->host);
    });
    QObject::connect(form.mnumanual, &QAction::triggered, f, [f] { mnumanual_Click(*f, f->host); });
    // The About tab is built when it is first shown.
    form.whenTabBuilt(frmd2fe::kAboutTab, [f] {
        QObject::connect(f->btngocorvane, &QPushButton::clicked, f,
                         [f] { btngocorvane_Click(f->host); });
        QObject::connect(f->btngoquillby, &QPushButton::clicked, f,
                         [f] { btngoquillby_Click(f->host); });
        showAbout(f->aboutTab());
    });
}
