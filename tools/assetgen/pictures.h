#pragma once
// Picture recipes: each draws one manifest entry at its listed size.
#include "image_file.h"
#include "manifest.h"

namespace assetgen {

Image DrawPicture(const Entry& entry);

}  // namespace assetgen
