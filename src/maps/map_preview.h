#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "maps/map_geometry.h"

// An overhead drawing of a map, fitted into width by height pixels with a small margin:
// one-sided lines bright, two-sided lines dimmer, the first player's start as a green cross.
// Pixels are 0xAARRGGBB, row by row.
struct MapPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    qsizetype lines = 0;
    qsizetype twoSided = 0;
};

constexpr uint32_t kPreviewBackground = 0xFF101418;
constexpr uint32_t kPreviewOneSided = 0xFFE8E8E8;
constexpr uint32_t kPreviewTwoSided = 0xFF707880;
constexpr uint32_t kPreviewStart = 0xFF30E040;

MapPicture drawMapPicture(const MapGeometry& map, int width, int height);

// What the drawing shows, for assistive tools: "MAP07: ...: 412 lines (150 two-sided),
// 98 things, 40 sectors; the first player's start is marked."
QString pictureDescription(const QString& mapLine, const MapGeometry& map, const MapPicture& p);
