/*
 * Switches a picture's handle between its middle and its top left corner, and prints the display
 * modes to standard output.
 */
#include "framework/base/image_helpers.h"

#include <iostream>

#include "platform/image.h"
#include "platform/system.h"

void SetImageCentreHandle(platform::Image& image, int centred) {
    if (centred) {
        image.MidHandle();
    } else {
        image.SetHandle(0, 0);
    }
}

void ListGraphicsModes() {
    const auto modes = platform::GetSystem().DisplayModes();
    // The printed number is the mode's index, counted from 0; an empty list prints nothing.
    for (std::size_t i = 0; i < modes.size(); ++i) {
        std::cout << i << " Width: " << modes[i].width << " Height: " << modes[i].height << " Depth: " << modes[i].depth
                  << " Hertz: " << modes[i].hertz << "\n";
    }
}
