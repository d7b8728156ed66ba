// The ".fnt" glyph table reader, through the real loader: the bytes are the font's ".fnt" file,
// beside a valid one-pixel page picture. A table the loader refuses ends in the fatal report,
// which, with no game window (ErrorsInGame 0), throws instead of ending the program.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/base/bitmap_font.h"
#include "framework/base/globals.h"
#include "platform/fake/fake_embedded.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_system.h"
#include "platform/graphics.h"
#include "platform/system.h"

namespace {

// A 1x1 RGBA PNG.
const unsigned char kPage[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                               0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                               0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
                               0x9c, 0x63, 0xf8, 0xff, 0xff, 0x3f, 0x00, 0x05, 0xfe, 0x02, 0xfe, 0xa7, 0x35, 0x81,
                               0x84, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::fake::FakeGraphics graphics(false);
    platform::fake::FakeSystem system;  // fresh, so recorded notices do not pile up
    platform::SetGraphics(&graphics);
    platform::SetSystem(&system);
    ErrorsInGame = 0;
    ErrorLogEnabled = 0;

    platform::ScopedEmbeddedFiles files;
    files.Add("Data/Fuzz.fnt", std::string(reinterpret_cast<const char*>(data), size));
    files.Add("Data/Fuzz.png", std::string(reinterpret_cast<const char*>(kPage), sizeof kPage));
    try {
        auto font = TBitmapFont::Create("incbin::Data/Fuzz", -1);
        const std::string sample = "Ab z\xff\x80~";
        font->StringWidth(sample);
        font->StringHeight(sample);
        font->TruncateString(sample + sample, 20);
        font->FindChar("\xe9");
        font->CalcVRAM();
        font->Draw(sample, 10, 10, 1, 0, 1, 1, 0);
    } catch (const std::runtime_error&) {
        // The fatal report of a table without a page size.
    }
    platform::SetSystem(nullptr);
    return 0;
}
