/*
 * Each class fixes the picture path and the label that it passes to PictureButton, and adds no
 * behaviour of its own, so whoever creates a button listens for its clicks; width and height
 * default to 0.
 */
#pragma once

// The three buttons that the shelf offers under its current cover.

#include "controls/PictureButton.h"

namespace quillo {

class DownloadButton : public PictureButton {
public:
    explicit DownloadButton(qreal width = 0, qreal height = 0)
        : PictureButton("assets/graphics2/IconDownload", "下載", width, height)
    {
    }
};

class ReDownloadButton : public PictureButton {
public:
    explicit ReDownloadButton(qreal width = 0, qreal height = 0)
        : PictureButton("assets/graphics2/IconReDownload", "重新下載", width, height)
    {
    }
};

class ClearButton : public PictureButton {
public:
    explicit ClearButton(qreal width = 0, qreal height = 0)
        : PictureButton("assets/graphics2/IconClear", "清除", width, height)
    {
    }
};

} // namespace quillo
