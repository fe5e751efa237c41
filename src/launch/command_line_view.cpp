#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/frmd2fe.h"
#include "app/wiring.h"
#include "launch/planned_start.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"

namespace {
void showPlannedLine(frmd2fe& form) {
    const QString line = plannedStartLine(form);
    if (form.txtcmdline->text() != line) {
        form.txtcmdline->setText(line);
        form.txtcmdline->setCursorPosition(0);
    }
    form.btncopycmd->setEnabled(!line.isEmpty());
    form.mnucopycmd->setEnabled(!line.isEmpty());
}

void copyLine(const frmd2fe& form) {
    QGuiApplication::clipboard()->setText(form.txtcmdline->text());
}

// Every control that feeds a launch: its change comes after the control's own action, which
// was connected first, so the view sees the state that action left.
void followChanges(frmd2fe& form) {
    auto update = [&form] { showPlannedLine(form); };
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        QObject::connect(b, &QAbstractButton::toggled, &form, update);
        QObject::connect(b, &QAbstractButton::clicked, &form, update);
    }
    // Not the hidden WAD list holder: the Doom-engine run fills it while the state's wad also
    // holds the list, until the run has started and empties wad again.
    for (QLineEdit* box : form.findChildren<QLineEdit*>())
        if (box != form.txtcmdline && box != form.txtfindwads)
            QObject::connect(box, &QLineEdit::textChanged, &form, update);
    QObject::connect(form.File1->selectionModel(), &QItemSelectionModel::selectionChanged, &form,
                     update);
    QObject::connect(form.File1->model(), &QAbstractItemModel::modelReset, &form, update);
    QObject::connect(form.Dir1, &DirList::Change, &form, update);
    for (QAction* a : form.findChildren<QAction*>())
        if (a != form.mnucopycmd) QObject::connect(a, &QAction::triggered, &form, update);
}
}  // namespace

void wireCommandLineView(frmd2fe& form) {
    QObject::connect(form.btncopycmd, &QPushButton::clicked, &form, [&form] { copyLine(form); });
    QObject::connect(form.mnucopycmd, &QAction::triggered, &form, [&form] { copyLine(form); });
    followChanges(form);
    showPlannedLine(form);
}
