#pragma once
// Image collision layers, worked out in software over the pictures' alpha: pictures are
// written into up to 32 layers chosen by bit mask, each with an identity, and a later test
// against a layer mask answers the identities whose opaque pixels overlap.
#include <cstdint>
#include <vector>

#include "platform/image.h"

// Empties the layers named by the mask.
void ResetCollisions(std::uint32_t mask = 0xffffffffu);
// Tests the picture against the layers in testMask, then writes it into the layers in
// writeMask; returns the identities hit. Positions follow the image's handle.
std::vector<const void*> CollideImage(const platform::ImagePtr& image, int x, int y, int frame, std::uint32_t testMask,
                                      std::uint32_t writeMask, const void* id);
// Tests the rectangle (top-left x, y; w by h) against the opaque pixels written into the
// layers in testMask, then writes it into the layers in writeMask as a fully opaque block;
// returns the identities hit. An empty rectangle hits nothing.
std::vector<const void*> CollideRect(int x, int y, int w, int h, std::uint32_t testMask, std::uint32_t writeMask,
                                     const void* id);
