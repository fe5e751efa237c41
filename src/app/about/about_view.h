#pragma once

class QLabel;
class QPushButton;
class QWidget;

// The About tab: the credits and the two web pages' buttons.
struct AboutView {
    QLabel* Label5 = nullptr;
    QPushButton* btngocorvane = nullptr;
    QPushButton* btngoquillby = nullptr;
};

// Makes the tab's controls on its page; their texts come from showAbout.
void buildAboutView(AboutView& view, QWidget* page);
