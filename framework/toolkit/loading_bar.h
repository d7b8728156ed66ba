#pragma once
// A progress bar that grows by one step at a time: the left part of the bar picture, as wide
// as the steps done, over a filled rectangle (mode 0), over a picture of the empty bar (mode 1)
// or over nothing (mode 2); once full, an optional final picture stands in for it.
#include "platform/image.h"

class TLoadingBar {
public:
    static constexpr int MODE_RECTANGLE = 0;
    static constexpr int MODE_EMPTY_PICTURE = 1;
    static constexpr int MODE_NOTHING = 2;

    int Mode = MODE_RECTANGLE;
    platform::ImagePtr Image;       // the full bar
    platform::ImagePtr EmptyImage;  // optional
    platform::ImagePtr FinalImage;  // optional, shown once the bar is full
    int x = 0, y = 0;
    int w = 0, h = 0;       // the size of Image
    float Position = 0.0f;  // width in pixels of the part of Image shown
    float Steps = 0.0f;
    float StepSize = 0.0f;
    int CurrentStep = 0;
    int Finished = 0;
    int BgR = 50, BgG = 50, BgB = 50;
    int BorderR = 0, BorderG = 0, BorderB = 0;
    int DrawEmptyUnderFinal = 0;

    // Keeps the pictures (each handled at its top-left corner) and starts empty; the mode and
    // the colours stay.
    int Init(const platform::ImagePtr& image, const platform::ImagePtr& emptyImage,
             const platform::ImagePtr& finalImage);
    // Centred across the screen at the given y.
    int Centre(int newY);
    int SetSteps(int steps);
    int SetBackgroundColour(int r, int g, int b);
    int SetBorderColour(int r, int g, int b);
    // One step more; Finished once the count equals Steps exactly (never cleared again).
    int Progress();
    // 0 when nothing was drawn (the empty-picture mode without a bar picture), else 1.
    int Draw() const;
};
