#include "app/engine_choice/engine_choice_view.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "app/twips.h"

namespace {
// The row below the run buttons and the "Game" frame, above the command line: the engine below
// the frame, the compatibility level below the run buttons.
constexpr int kRowTop = 4635;
constexpr int kComboHeight = 330;
constexpr int kEngineLeft = 4320;
constexpr int kLevelLeft = 6600;
constexpr int kRowRight = 8895;
constexpr int kGap = 60;

// The label at the left of its room, as wide as its caption; the drop-down fills the rest.
void placePair(QLabel* label, QComboBox* combo, int left, int right) {
    const QRect room = twipsRect(left, kRowTop, right - left, kComboHeight);
    const int labelWidth = label->sizeHint().width();
    label->setGeometry(room.x(), room.y() + 2, labelWidth, room.height() - 4);
    const int comboLeft = room.x() + labelWidth + twipsRect(0, 0, kGap, 0).width();
    combo->setGeometry(comboLeft, room.y(), std::max(40, room.right() - comboLeft + 1),
                       room.height());
}

template <class Combo>
Combo* dropDown(QWidget* surface, const char* name, const QString& access) {
    auto* c = new Combo(surface);
    c->setObjectName(QString::fromLatin1(name));
    c->setAccessibleName(access);
    // The lines are longer than the drop-down is wide: the list opens as wide as they are.
    c->view()->setTextElideMode(Qt::ElideNone);
    c->hide();
    return c;
}

QLabel* caption(QWidget* surface, const char* name, const QString& text, QComboBox* buddy) {
    auto* l = new QLabel(text, surface);
    l->setObjectName(QString::fromLatin1(name));
    l->setBuddy(buddy);
    l->hide();
    return l;
}
}  // namespace

void OpeningComboBox::showPopup() {
    emit opening();
    QComboBox::showPopup();
}

void buildEngineChoiceView(EngineChoiceView& view, QWidget* surface) {
    view.cboengine = dropDown<OpeningComboBox>(surface, "cboengine", QStringLiteral("Engine:"));
    view.Label21 = caption(surface, "Label21", QStringLiteral("&Engine:"), view.cboengine);
    view.cbocomplevel =
        dropDown<QComboBox>(surface, "cbocomplevel", QStringLiteral("Compatibility:"));
    view.Label22 =
        caption(surface, "Label22", QStringLiteral("Compat&ibility:"), view.cbocomplevel);
    placePair(view.Label21, view.cboengine, kEngineLeft, kLevelLeft - kGap);
    placePair(view.Label22, view.cbocomplevel, kLevelLeft, kRowRight);
}
