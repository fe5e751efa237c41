#pragma once

#include <QComboBox>

class QLabel;
class QWidget;

// A drop-down that tells when its list is about to open.
class OpeningComboBox : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;
    void showPopup() override;

  signals:
    void opening();
};

// Below the run buttons, across the right of the window: "Engine:", the program the chosen game
// starts with and the others found for it; "Compatibility:", the level for the engines that take
// one (hidden for the others).
struct EngineChoiceView {
    QLabel* Label21 = nullptr;  // "Engine:"
    OpeningComboBox* cboengine = nullptr;
    QLabel* Label22 = nullptr;  // "Compatibility:"
    QComboBox* cbocomplevel = nullptr;
};

// Builds the controls on the window's surface, each label the buddy of its drop-down. Nothing
// shows before a game is chosen.
void buildEngineChoiceView(EngineChoiceView& view, QWidget* surface);
