#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

// The splash as drawn once, kept in the user's cache folder: later starts show the picture
// and need no font, so the splash is up before the font configuration has loaded (and a
// level file handed to a game never loads it). A picture that does not match what the splash
// would draw now (other texts, sizes or screen scale) has another name and is not used.
struct SplashPicture {
    QImage panel;             // the panel with everything on it
    QImage loading;           // the "LOADING" line in each of its states, stacked
    QSize versionSize;        // the version line sized to its text
    double creditPoints = 0;  // the credit line's font size, fitted
};

// Where the picture of a splash showing these texts at this scale lives in the folder.
QString splashPicturePath(const QString& folder, const QString& texts, qreal scale);

// The picture, when one was kept whose parts have the given pixel sizes.
std::optional<SplashPicture> readSplashPicture(const QString& path, QSize panel, QSize loading);
// Keeps the picture, replacing the file whole; false when it could not.
bool writeSplashPicture(const QString& path, const SplashPicture& picture);
