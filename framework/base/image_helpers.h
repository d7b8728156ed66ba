#pragma once
// Helpers for pictures and the display.
namespace platform {
class Image;
}

void SetImageCentreHandle(platform::Image& image, int centred);
void ListGraphicsModes();
