// Picture decoding (PNG and JPEG, told apart by their signature) from bytes in memory, and the
// black-to-transparent pass that masked pictures go through after it.
#include <cstdint>

#include "platform/pixmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Pixmap pixmap;
    bool had_alpha = false;
    if (platform::DecodePixmap(data, size, pixmap, &had_alpha)) {
        platform::MaskBlack(pixmap);
        pixmap.ReadPixel(pixmap.width - 1, pixmap.height - 1);
    }
    return 0;
}
