#pragma once

#include <QRect>
#include <QWidget>

// Places and sizes come in twips: 15 to a logical pixel.
constexpr int kTwipsPerPixel = 15;

inline QRect twipsRect(int left, int top, int width, int height) {
    auto px = [](int t) { return (t + kTwipsPerPixel / 2) / kTwipsPerPixel; };
    return {px(left), px(top), px(width), px(height)};
}

// Creates a control with its classic name as its object name, at its place inside parent.
template <class W, class... Args>
W* placeControl(QWidget* parent, const char* name, int left, int top, int width, int height,
                Args&&... args) {
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(twipsRect(left, top, width, height));
    return w;
}
