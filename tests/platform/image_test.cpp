/*
 * Exercises pictures from raw pixels up to images decoded on demand. Helpers build PNG and JPEG
 * bytes in memory, and those are decoded directly or registered as embedded files and loaded by
 * path. Registering reads the header alone; the pixels come at first use or from a worker asked
 * ahead of time, and can be dropped and decoded again until the game reads or writes them. The
 * failure handler, the texture memory and the automatic handle setting are global, so the tests
 * that change them put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "platform/fake/fake_embedded.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/texture_memory.h"
#include "tests/support/held_workers.h"
#include "tests/support/scoped_env.h"

using namespace platform;

namespace {

// A picture whose pixel (x, y) is opaque with red = x, green = y, blue = 7.
Pixmap Gradient(int w, int h) {
    // Callers keep both sides within 256 so that x and y each fit in one byte; a y of 256 would
    // spill into red. Because neighbouring pixels differ, a cell cut at the wrong place shows up
    // in the comparisons.
    Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.WritePixel(x, y, 0xFF000007u | (x << 16) | (y << 8));
    return p;
}

std::vector<unsigned char> EncodePNG(const Pixmap& p, bool with_alpha) {
    png_image image;
    // The libpng simplified interface expects the structure zeroed before its version and size are
    // filled in.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = p.width;
    image.height = p.height;
    std::vector<std::uint8_t> src;
    if (with_alpha) {
        image.format = PNG_FORMAT_RGBA;
        src = p.rgba;
    } else {
        image.format = PNG_FORMAT_RGB;
        // Copies the three colour bytes of each pixel and leaves out the fourth; the second
        // pointer is the end of the range, so byte i + 3, the alpha, is not taken.
        for (std::size_t i = 0; i < p.rgba.size(); i += 4) src.insert(src.end(), &p.rgba[i], &p.rgba[i + 3]);
    }
    png_alloc_size_t size = 0;
    // With no buffer, this call only works out the size needed; the second one writes. A row
    // stride of 0 means the rows are packed without gaps.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, src.data(), 0, nullptr));
    std::vector<unsigned char> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, src.data(), 0, nullptr));
    // The write sets size to the bytes really used, so the buffer is cut to that.
    out.resize(size);
    return out;
}

std::vector<unsigned char> EncodeJPEG(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error handler has to be in place before the compressor is created, since creating it can
    // already report an error.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates the memory itself and may move it as it
    // grows, so mem and size are final only after jpeg_finish_compress. The caller then owns it,
    // which is why free follows the copy.
    jpeg_mem_dest(&info, &mem, &size);
    info.image_width = w;
    info.image_height = h;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // The picture has one flat colour, so a single row is filled once and written for each
    // scanline. The library advances next_scanline, which ends the loop.
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[x * 3] = r;
        row[x * 3 + 1] = g;
        row[x * 3 + 2] = b;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> out(mem, mem + size);
    jpeg_destroy_compress(&info);
    free(mem);
    return out;
}

// The file with the size in its header replaced: the PNG's IHDR (its checksum made anew) or the
// JPEG's frame header. The pixel data stays that of the small picture.
std::vector<unsigned char> AnnouncingSize(std::vector<unsigned char> file, std::uint32_t w, std::uint32_t h) {
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        // Writes the highest byte first, as PNG stores its numbers: 40000 becomes 00 00 9C 40.
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
    };
    if (file[0] == 0x89) {
        // Signature (8), chunk length (4), "IHDR" (4), width, height, then 5 more bytes and the CRC.
        put32(16, w);
        put32(20, h);
        // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12, and
        // is stored right after them at 29. With the old checksum the header would be refused as
        // damaged, and the size limits would not be tested.
        put32(29, static_cast<std::uint32_t>(crc32(0, &file[12], 17)));
        return file;
    }
    // The search starts after the two-byte start marker and looks for a baseline (C0) or
    // progressive (C2) frame header. There the height comes before the width, each in 16 bits, so
    // sides up to 65535 can be announced.
    for (std::size_t at = 2; at + 9 < file.size(); ++at) {
        if (file[at] == 0xFF && (file[at + 1] == 0xC0 || file[at + 1] == 0xC2)) {
            file[at + 5] = static_cast<unsigned char>(h >> 8);
            file[at + 6] = static_cast<unsigned char>(h);
            file[at + 7] = static_cast<unsigned char>(w >> 8);
            file[at + 8] = static_cast<unsigned char>(w);
            return file;
        }
    }
    ADD_FAILURE() << "no frame header";
    return file;
}

TEST(PixmapPixels, ReadWriteRoundTripAndOutsideIsSafe) {
    Pixmap p(3, 2);
    p.WritePixel(2, 1, 0x80102030u);
    EXPECT_EQ(p.ReadPixel(2, 1), 0x80102030u);
    // Column 3 is just past a width of 3. Writes outside the picture are dropped, and reads
    // outside give 0, fully transparent.
    p.WritePixel(3, 0, 0xFFFFFFFFu);
    p.WritePixel(-1, 0, 0xFFFFFFFFu);
    EXPECT_EQ(p.ReadPixel(3, 0), 0u);
    EXPECT_EQ(p.ReadPixel(0, -1), 0u);
    EXPECT_TRUE(Pixmap(0, 5).Empty());
    EXPECT_TRUE(Pixmap(-3, 5).rgba.empty());
    EXPECT_TRUE(Pixmap(kMaxPixmapSide + 1, 1).Empty());
    // Each side is a plausible number, but with eight frames at four bytes a pixel it comes to 8
    // GiB; the result is null and no allocation is tried.
    EXPECT_EQ(Image::Create(16384, 16384, 8, 0), nullptr);
    EXPECT_EQ(Image::Create(0, 5, 1, 0), nullptr);
}

TEST(PixmapCopy, PartsOutsideTheSourceAreTransparent) {
    Pixmap src = Gradient(4, 4);
    // Only the source's last two columns and rows lie under this 4 x 4 copy, so its top left 2 x 2
    // is filled and the rest stays 0.
    Pixmap c = src.Copy(2, 2, 4, 4);
    EXPECT_EQ(c.ReadPixel(0, 0), src.ReadPixel(2, 2));
    EXPECT_EQ(c.ReadPixel(1, 1), src.ReadPixel(3, 3));
    EXPECT_EQ(c.ReadPixel(2, 0), 0u);
    EXPECT_EQ(c.ReadPixel(0, 3), 0u);
}

TEST(ImageCutting, CellsRunLeftToRightThenTopToBottom) {
    Pixmap src = Gradient(30, 20);  // 3 x 2 cells of 10 x 10
    struct Case {
        int first, count, frames, first_cell_x, first_cell_y;
    };
    // A count of -1 takes every cell from the first on. Cell 4 of three columns is column 1, row
    // 1, so it starts at 10, 10; ten cells are asked for, but only 4 and 5 are left.
    const Case cases[] = {
        {0, -1, 6, 0, 0}, {2, 3, 3, 20, 0}, {4, 10, 2, 10, 10},  // count cut to what the strip holds
    };
    for (const Case& c : cases) {
        auto img = Image::FromPixmap(src, 10, 10, c.first, c.count, 0);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->Frames(), c.frames);
        EXPECT_EQ(img->Width(), 10);
        EXPECT_EQ(img->ReadPixel(0, 0, 0), src.ReadPixel(c.first_cell_x, c.first_cell_y)) << c.first;
        EXPECT_EQ(img->ReadPixel(9, 9, 0), src.ReadPixel(c.first_cell_x + 9, c.first_cell_y + 9));
    }
    // The six cells are numbered 0 to 5, so starting at 6 leaves none and gives null, not an image
    // without frames.
    EXPECT_EQ(Image::FromPixmap(src, 10, 10, 6, 1, 0), nullptr);
    EXPECT_EQ(Image::FromPixmap(src, 40, 10, 0, -1, 0), nullptr);  // no whole cell fits
    EXPECT_EQ(Image::FromPixmap(Pixmap(), 1, 1, 0, -1, 0), nullptr);
}

TEST(ImageCutting, AVeryWideStripKeepsEachCellApart) {
    auto img = Image::FromPixmap(Gradient(200, 3), 2, 3, 0, -1, 0);
    ASSERT_EQ(img->Frames(), 100);
    // The second column of cell 99 is source column 99 * 2 + 1 = 199, which the gradient holds as
    // its red.
    EXPECT_EQ(img->ReadPixel(1, 0, 99), 0xFF000007u | (199 << 16));
}

TEST(ImageFrames, OutOfRangeFramesAreClamped) {
    // This makes two frames, so 7 and 9 are taken as frame 1 and -3 as frame 0, for reading and
    // writing alike.
    auto img = Image::FromPixmap(Gradient(20, 10), 10, 10, 0, -1, 0);
    EXPECT_EQ(img->ReadPixel(0, 0, 7), img->ReadPixel(0, 0, 1));
    EXPECT_EQ(img->ReadPixel(0, 0, -3), img->ReadPixel(0, 0, 0));
    img->WritePixel(0, 0, 0xFF123456u, 9);
    EXPECT_EQ(img->ReadPixel(0, 0, 1), 0xFF123456u);
}

TEST(ImagePixels, WritesBumpTheRevisionOfTheirCellOnly) {
    auto img = Image::Create(4, 4, 2, 0);
    // Both revisions are read before the write, so the check shows that a change in one cell
    // leaves the other's number alone; a backend can then refresh just the cell that changed.
    auto rev0 = img->CellRevision(0);
    auto rev1 = img->CellRevision(1);
    img->WritePixel(1, 1, 0xFFFFFFFFu, 1);
    EXPECT_EQ(img->CellRevision(0), rev0);
    EXPECT_GT(img->CellRevision(1), rev1);
    auto before = img->Revision();
    img->WritePixel(4, 0, 0xFFFFFFFFu, 0);  // outside: nothing changes
    EXPECT_EQ(img->Revision(), before);
    img->SetCell(0, Pixmap(3, 3));  // wrong size: refused
    EXPECT_EQ(img->Revision(), before);
}

TEST(ImageTexCoords, WritablePerFrameAndReset) {
    auto img = Image::Create(8, 8, 2, 0);
    // The accessor gives a reference, so assigning to it changes frame 1 in place. Frame 0 keeps
    // its full range, and the reset brings frame 1's first value back from 0.25 to 0.
    img->TexCoords(1) = {0.25f, 0.0f, 0.5f, 1.0f};
    EXPECT_FLOAT_EQ(img->TexCoords(1)[2], 0.5f);
    EXPECT_FLOAT_EQ(img->TexCoords(0)[2], 1.0f);
    img->ResetTexCoords(1);
    EXPECT_FLOAT_EQ(img->TexCoords(1)[0], 0.0f);
}

TEST(ImageHandle, AutoMidHandleAppliesToImagesMadeAfterIt) {
    // The setting is global and is read when an image is made. It is switched off before any check
    // runs, so it does not reach later tests, and the image made earlier keeps its middle of 5, 3.
    SetAutoMidHandle(true);
    auto a = Image::Create(10, 6, 1, 0);
    SetAutoMidHandle(false);
    auto b = Image::Create(10, 6, 1, 0);
    EXPECT_FLOAT_EQ(a->HandleX(), 5.0f);
    EXPECT_FLOAT_EQ(a->HandleY(), 3.0f);
    EXPECT_FLOAT_EQ(b->HandleX(), 0.0f);
}

TEST(Masking, PureBlackOnlyBecomesTransparent) {
    Pixmap p(3, 1);
    p.WritePixel(0, 0, 0xFF000000u);
    // One step away from black, in red here and in blue below, is enough to stay opaque: the match
    // is exact, with no tolerance.
    p.WritePixel(1, 0, 0xFF010000u);
    p.WritePixel(2, 0, 0xFF000001u);
    MaskBlack(p);
    EXPECT_EQ(p.ReadPixel(0, 0) >> 24, 0u);
    EXPECT_EQ(p.ReadPixel(1, 0) >> 24, 255u);
    EXPECT_EQ(p.ReadPixel(2, 0) >> 24, 255u);
}

TEST(Decoding, PNGWithAndWithoutAlpha) {
    Pixmap src = Gradient(5, 3);
    // Full red at a quarter alpha must come back unchanged, which shows that the colour is not
    // multiplied by its alpha on the way.
    src.WritePixel(1, 1, 0x40FF0000u);
    Pixmap out;
    bool alpha = false;
    auto rgba = EncodePNG(src, true);
    ASSERT_TRUE(DecodePixmap(rgba.data(), rgba.size(), out, &alpha));
    EXPECT_TRUE(alpha);
    EXPECT_EQ(out.width, 5);
    EXPECT_EQ(out.ReadPixel(1, 1), 0x40FF0000u);
    EXPECT_EQ(out.ReadPixel(4, 2), src.ReadPixel(4, 2));

    auto rgb = EncodePNG(Gradient(5, 3), false);
    // The flag is still true from the first decode, so reading false proves that this call sets
    // it.
    ASSERT_TRUE(DecodePixmap(rgb.data(), rgb.size(), out, &alpha));
    EXPECT_FALSE(alpha);
    EXPECT_EQ(out.ReadPixel(3, 2), Gradient(5, 3).ReadPixel(3, 2));
}

TEST(Decoding, JPEGIsOpaqueAndCloseInColour) {
    auto jpg = EncodeJPEG(16, 8, 200, 100, 50);
    Pixmap out;
    // Starts true so that a decoder that never writes the flag is caught.
    bool alpha = true;
    ASSERT_TRUE(DecodePixmap(jpg.data(), jpg.size(), out, &alpha));
    EXPECT_FALSE(alpha);
    ASSERT_EQ(out.width, 16);
    ASSERT_EQ(out.height, 8);
    // Taken from the middle of the picture. JPEG loses precision, so each colour may be off by up
    // to 4, while alpha must be exactly full.
    std::uint32_t p = out.ReadPixel(8, 4);
    EXPECT_EQ(p >> 24, 255u);
    EXPECT_NEAR(int((p >> 16) & 255), 200, 4);
    EXPECT_NEAR(int((p >> 8) & 255), 100, 4);
    EXPECT_NEAR(int(p & 255), 50, 4);
}

TEST(Decoding, PicturesBeyondTheBudgetAreRefusedFromTheirHeader) {
    // Both limits sit in the table: a side may be at most 8192, and 8192 * 512 = 4194304 pixels is
    // the most accepted. 4097 * 1024 = 4195328 stays within the sides but goes 1024 pixels over.
    const struct {
        std::uint32_t w, h;
        bool accepted;
        const char* what;
    } cases[] = {
        {5400, 430, true, "the game's largest strip"},
        {8192, 512, true, "the longest side and the most pixels at once"},
        {8193, 1, false, "one pixel too wide"},
        {1, 8193, false, "one pixel too tall"},
        {4097, 1024, false, "within both sides, over the pixel count"},
        {40000, 40000, false, "a wild size"},
    };
    const std::vector<unsigned char> files[] = {EncodePNG(Gradient(2, 2), true), EncodeJPEG(8, 8, 1, 2, 3)};
    for (const auto& file : files) {
        for (const auto& c : cases) {
            // Only the header claims the large size; the pixel data behind it is tiny. So accepted
            // sizes are checked through the header alone, and full decoding is tried just for the
            // refused ones.
            const auto data = AnnouncingSize(file, c.w, c.h);
            PixmapHeader header;
            EXPECT_EQ(ReadPixmapHeader(data.data(), data.size(), header), c.accepted) << c.what;
            if (c.accepted) {
                EXPECT_EQ(header.width, static_cast<int>(c.w)) << c.what;
                EXPECT_EQ(header.height, static_cast<int>(c.h)) << c.what;
            } else {
                // A 1 x 1 picture marks the output, so a width still at 1 shows that the failed
                // decode left it alone.
                Pixmap out(1, 1);
                EXPECT_FALSE(DecodePixmap(data.data(), data.size(), out)) << c.what;
                EXPECT_EQ(out.width, 1) << c.what;
            }
        }
    }
}

TEST(Decoding, BrokenDataFailsWithoutTouchingTheOutput) {
    auto png = EncodePNG(Gradient(4, 4), true);
    auto jpg = EncodeJPEG(8, 8, 1, 2, 3);
    // Covers no data, a format that is not supported, files cut in the pixel data or the headers,
    // and a PNG signature with nothing after it.
    std::vector<std::vector<unsigned char>> bad = {
        {},
        {'G', 'I', 'F', '8', '9', 'a'},
        std::vector<unsigned char>(png.begin(), png.begin() + png.size() / 2),
        std::vector<unsigned char>(jpg.begin(), jpg.begin() + 20),
        std::vector<unsigned char>(png.begin(), png.begin() + 8),
    };
    for (const auto& data : bad) {
        Pixmap out(1, 1);
        EXPECT_FALSE(DecodePixmap(data.data(), data.size(), out)) << data.size();
        EXPECT_EQ(out.width, 1);
    }
}

TEST(Encoding, SavedPNGDecodesToTheSamePixels) {
    Pixmap src = Gradient(7, 5);
    // A fully transparent pixel has to survive the round trip as well.
    src.WritePixel(0, 0, 0x00000000u);
    const TempDir scratch("image-test");
    const std::filesystem::path path = scratch.File("saved.png");
    ASSERT_TRUE(SavePixmapPNG(src, path.string()));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    Pixmap out;
    ASSERT_TRUE(DecodePixmap(bytes.data(), bytes.size(), out));
    EXPECT_EQ(out.rgba, src.rgba);
    EXPECT_FALSE(SavePixmapPNG(src, "/nonexistent-folder/x.png"));
    EXPECT_FALSE(SavePixmapPNG(Pixmap(), path.string()));
}

TEST(Loading, MaskedPicturesWithoutAlphaLoseTheirBlackOnly) {
    Pixmap src = Gradient(8, 4);        // blue 7 everywhere: nothing is pure black ...
    src.WritePixel(0, 0, 0xFF000000u);  // ... but this one pixel
    auto rgb = EncodePNG(src, false);
    auto rgba = EncodePNG(src, true);
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/graphics/rgb.png", std::string(rgb.begin(), rgb.end()));
    files.Add("Data/graphics/rgba.png", std::string(rgba.begin(), rgba.end()));

    struct Case {
        const char* path;
        int flags;
        std::uint32_t want_alpha;
    };
    // The wanted number is the alpha of the one black pixel. Masking makes it 0 only when the flag
    // is set and the file has no alpha of its own; the last row shows that the prefix in front of
    // incbin:: changes nothing.
    const Case cases[] = {
        {"incbin::Data/graphics/rgb.png", MASKEDIMAGE, 0},     // masked: black is a hole
        {"incbin::Data/graphics/rgb.png", 0, 255},             // not masked: kept
        {"incbin::Data/graphics/rgba.png", MASKEDIMAGE, 255},  // has its own alpha: kept
        {"littleendian::incbin::Data/graphics/rgb.png", MASKEDIMAGE, 0},
    };
    for (const Case& c : cases) {
        auto img = LoadImage(c.path, c.flags);
        ASSERT_NE(img, nullptr) << c.path;
        EXPECT_EQ(img->ReadPixel(0, 0) >> 24, c.want_alpha) << c.path << " " << c.flags;
        // The neighbour has red 1 and blue 7, so it stays opaque in each case.
        EXPECT_EQ(img->ReadPixel(1, 0) >> 24, 255u);
    }
}

TEST(Loading, StripsAreCutAndMissingFilesGiveNothing) {
    auto png = EncodePNG(Gradient(40, 10), true);
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/graphics/strip.png", std::string(png.begin(), png.end()));
    // Skips cell 0 and takes two of the four, so frame 0 of the image is the cell at x 10.
    auto strip = LoadAnimImage("incbin::Data/graphics/strip.png", 10, 10, 1, 2);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Frames(), 2);
    EXPECT_EQ(strip->ReadPixel(0, 0, 0), Gradient(40, 10).ReadPixel(10, 0));
    EXPECT_EQ(LoadImage("incbin::Data/graphics/missing.png"), nullptr);
    EXPECT_EQ(LoadImage("incbin::data/graphics/strip.png"), nullptr);  // names are exact
    Pixmap out;
    EXPECT_FALSE(LoadPixmap("/nonexistent/picture.png", out));
}

// ---- pictures registered from their bytes and decoded on first use ----

TEST(LazyPictures, RegistrationReadsOnlyTheHeader) {
    auto png = EncodePNG(Gradient(40, 10), true);
    auto jpg = EncodeJPEG(30, 20, 200, 100, 50);
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/graphics/strip.png", std::string(png.begin(), png.end()));
    files.Add("Data/graphics/photo.jpg", std::string(jpg.begin(), jpg.end()));
    // A cell size of 0 x 0 takes the whole picture as one frame. Starting at cell 3 with five
    // asked for gives one frame, since the strip holds four; this is worked out from the header's
    // size without decoding.
    const struct {
        const char* path;
        int cell_w, cell_h, first, count;
        int w, h, frames;
    } cases[] = {
        {"incbin::Data/graphics/strip.png", 0, 0, 0, 1, 40, 10, 1},
        {"incbin::Data/graphics/strip.png", 10, 10, 0, -1, 10, 10, 4},
        {"incbin::Data/graphics/strip.png", 10, 10, 1, 2, 10, 10, 2},
        {"incbin::Data/graphics/strip.png", 10, 10, 3, 5, 10, 10, 1},
        {"incbin::Data/graphics/photo.jpg", 0, 0, 0, 1, 30, 20, 1},
    };
    for (const auto& c : cases) {
        auto image = LoadAnimImage(c.path, c.cell_w, c.cell_h, c.first, c.count);
        ASSERT_NE(image, nullptr) << c.path;
        EXPECT_FALSE(image->Decoded()) << c.path;
        EXPECT_TRUE(image->Reloadable());
        EXPECT_EQ(image->Path(), c.path);
        EXPECT_EQ(image->Width(), c.w);
        EXPECT_EQ(image->Height(), c.h);
        EXPECT_EQ(image->Frames(), c.frames);
        EXPECT_EQ(image->MemoryBytes(), 0u);
    }
    EXPECT_EQ(LoadAnimImage("incbin::Data/graphics/strip.png", 10, 10, 4, 1), nullptr) << "no cell left";
}

TEST(LazyPictures, DecodedOnFirstUseDroppedAndDecodedAgainTheSame) {
    const Pixmap source = Gradient(40, 10);
    auto png = EncodePNG(source, true);
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/graphics/strip.png", std::string(png.begin(), png.end()));
    auto strip = LoadAnimImage("incbin::Data/graphics/strip.png", 10, 10, 1, 3);
    // Reads through CellForTexture and not ReadPixel, because ReadPixel would pin the pixels and
    // DropPixels would then refuse.
    auto pixels = [&] {
        std::vector<std::vector<std::uint8_t>> cells;
        for (int f = 0; f < strip->Frames(); ++f) cells.push_back(strip->CellForTexture(f).rgba);
        return cells;
    };
    const auto first = pixels();
    EXPECT_TRUE(strip->Decoded());
    // The image starts at cell 1 of the strip, so its frames 0 and 2 come from x 10 and x 30.
    EXPECT_EQ(first[0], source.Copy(10, 0, 10, 10).rgba);
    EXPECT_EQ(first[2], source.Copy(30, 0, 10, 10).rgba);
    const auto revision = strip->Revision();

    EXPECT_TRUE(strip->DropPixels());
    EXPECT_FALSE(strip->Decoded());
    EXPECT_EQ(strip->MemoryBytes(), 0u);
    EXPECT_EQ(pixels(), first);
    EXPECT_EQ(strip->Revision(), revision) << "decoding again is no change of pixels";
}

TEST(LazyPictures, PixelsTheGameReadsOrWritesAreKept) {
    auto png = EncodePNG(Gradient(8, 8), true);
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/graphics/p.png", std::string(png.begin(), png.end()));
    auto read = LoadImage("incbin::Data/graphics/p.png");
    // The value does not matter; the read alone marks the pixels as used by the game, and from
    // then on they cannot be dropped.
    read->ReadPixel(1, 1);
    EXPECT_FALSE(read->DropPixels());
    auto written = LoadImage("incbin::Data/graphics/p.png");
    written->WritePixel(1, 1, 0xFF123456u);
    // Decoding the file again would lose the written pixel, so dropping is refused and the value
    // is still there below.
    EXPECT_FALSE(written->DropPixels());
    EXPECT_EQ(written->ReadPixel(1, 1), 0xFF123456u);
    auto drawn = LoadImage("incbin::Data/graphics/p.png");
    drawn->CellForTexture(0);
    EXPECT_TRUE(drawn->DropPixels());
    EXPECT_FALSE(Image::FromPixmap(Gradient(4, 4), 0, 0, 0, 1, 0)->DropPixels()) << "nothing to decode from";
}

TEST(LazyPictures, MaskingWaitsForTheDecode) {
    Pixmap src = Gradient(8, 4);
    src.WritePixel(2, 1, 0xFF000000u);
    auto rgb = EncodePNG(src, false);
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/graphics/rgb.png", std::string(rgb.begin(), rgb.end()));
    auto image = LoadImage("incbin::Data/graphics/rgb.png", MASKEDIMAGE);
    EXPECT_EQ(image->CellForTexture(0).ReadPixel(2, 1) >> 24, 0u);
    // A second decode starts again from the file's opaque black, so masking has to be part of each
    // decode and not a step done once.
    image->DropPixels();
    EXPECT_EQ(image->CellForTexture(0).ReadPixel(2, 1) >> 24, 0u) << "again after a drop";
}

TEST(LazyPictures, ABodyThatFailsToDecodeIsReportedWithItsPath) {
    auto png = EncodePNG(Gradient(40, 10), true);
    // The header stays readable; the pixel data is cut off.
    const std::string cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/graphics/cut.png", cut);
    std::vector<std::pair<std::string, bool>> reports;
    // The handler refers to the local reports list, so it is taken out again before the list goes
    // away. Its second argument is false for LoadImage and true for LoadAnimImage.
    SetImageDecodeFailureHandler([&](const std::string& path, bool strip) { reports.emplace_back(path, strip); });
    auto single = LoadImage("incbin::Data/graphics/cut.png");
    auto strip = LoadAnimImage("incbin::Data/graphics/cut.png", 10, 10, 0, 4);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(reports.empty());
    // Registration reported nothing; the failure comes out at this first use. The cell still has
    // its full 40 x 10 size, all transparent, so callers get a usable picture.
    const Pixmap& cell = single->CellForTexture(0);
    strip->CellForTexture(3);
    SetImageDecodeFailureHandler(nullptr);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], std::make_pair(std::string("incbin::Data/graphics/cut.png"), false));
    EXPECT_EQ(reports[1], std::make_pair(std::string("incbin::Data/graphics/cut.png"), true));
    EXPECT_EQ(cell.width, 40);
    EXPECT_EQ(cell.ReadPixel(5, 5), 0u) << "transparent in place of the picture";
    EXPECT_FALSE(single->DropPixels()) << "nothing to decode again";
}

TEST(LazyPictures, HeadersThatCannotBeReadAreRefusedAtRegistration) {
    auto png = EncodePNG(Gradient(4, 4), true);
    platform::ScopedEmbeddedFiles files;
    // Eight bytes are exactly the PNG signature: the format is recognised, but there is no size to
    // read.
    files.Add("Data/graphics/eight.png", std::string(png.begin(), png.begin() + 8));
    files.Add("Data/graphics/text.png", "not a picture at all");
    files.Add("Data/graphics/empty.png", "");
    for (const char* name : {"eight", "text", "empty"}) {
        EXPECT_EQ(LoadImage(std::string("incbin::Data/graphics/") + name + ".png"), nullptr) << name;
    }
}

TEST(LazyPictures, DecodedAheadOnAWorkerTheSameAsOnFirstUse) {
    const Pixmap source = Gradient(40, 10);
    auto png = EncodePNG(source, true);
    const std::string cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/graphics/strip.png", std::string(png.begin(), png.end()));
    files.Add("Data/graphics/cut.png", cut);
    std::vector<std::string> reports;
    SetImageDecodeFailureHandler([&](const std::string& path, bool) { reports.push_back(path); });

    // Two images of the same strip, one decoded by a worker and one at its first use, so their
    // cells can be compared directly.
    auto ahead = LoadAnimImage("incbin::Data/graphics/strip.png", 10, 10, 0, 4);
    auto later = LoadAnimImage("incbin::Data/graphics/strip.png", 10, 10, 0, 4);
    ahead->Prefetch();
    ahead->Prefetch();  // once is enough
    EXPECT_FALSE(ahead->Decoded()) << "the pixels arrive at their first use";
    for (int f = 0; f < 4; ++f) EXPECT_EQ(ahead->CellForTexture(f).rgba, later->CellForTexture(f).rgba) << f;

    // A failure found by a worker is reported on first use, where the failure handler runs.
    auto broken = LoadImage("incbin::Data/graphics/cut.png");
    broken->Prefetch();
    // This holds even if the worker has already failed, because the failure waits for the first
    // use; the check therefore does not depend on timing.
    EXPECT_TRUE(reports.empty());
    broken->CellForTexture(0);
    EXPECT_EQ(reports, std::vector<std::string>{"incbin::Data/graphics/cut.png"});

    // Nothing is decoded again ahead once the picture was decoded; use decodes it again.
    ahead->DropPixels();
    ahead->Prefetch();
    EXPECT_EQ(ahead->CellForTexture(3).rgba, source.Copy(30, 0, 10, 10).rgba);

    // An image let go while its decode runs waits for it.
    auto dropped = LoadImage("incbin::Data/graphics/strip.png");
    dropped->Prefetch();
    dropped.reset();
    SetImageDecodeFailureHandler(nullptr);
}

TEST(LazyPictures, PartsOfOneStripDecodedAheadShareOneDecode) {
    // Six cells of 10 x 10 without alpha; the third cell has a pure black pixel.
    Pixmap source = Gradient(60, 10);
    // Column 21 lies in cell 2, which spans 20 to 29, at 1, 1 within that cell. Both the second
    // and the fourth part below take cell 2, one masked and one not.
    source.WritePixel(21, 1, 0xFF000000u);
    auto png = EncodePNG(source, false);
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/graphics/poses.png", std::string(png.begin(), png.end()));
    const std::string path = "incbin::Data/graphics/poses.png";

    struct Part {
        int first, count, flags;
    };
    const Part parts[] = {{0, 2, MASKEDIMAGE}, {2, 2, MASKEDIMAGE}, {4, 2, MASKEDIMAGE}, {2, 1, 0}};
    std::vector<ImagePtr> images;
    // The decode counter runs on across tests, so only the difference from here counts.
    const auto before = PictureDecodes();
    {
        // The workers are held until this scope ends, so all four requests are waiting before any
        // decode starts. Otherwise a fast worker could finish one part before the next is asked
        // for, and the number of decodes would depend on timing.
        HeldWorkers held;
        for (const auto& part : parts) {
            images.push_back(LoadAnimImage(path, 10, 10, part.first, part.count, part.flags));
            ASSERT_NE(images.back(), nullptr);
            images.back()->Prefetch();
        }
    }
    EXPECT_EQ(PictureDecodes() - before, 2u) << "once masked for the three parts, once as it is";
    for (std::size_t i = 0; i < images.size(); ++i) {
        for (int f = 0; f < parts[i].count; ++f) {
            // Frame f of a part is strip cell first + f; the second part's frame 0 is cell 2, at x
            // 20.
            Pixmap expected = source.Copy((parts[i].first + f) * 10, 0, 10, 10);
            if (parts[i].flags & MASKEDIMAGE) MaskBlack(expected);
            EXPECT_EQ(images[i]->CellForTexture(f).rgba, expected.rgba) << "part " << i << " cell " << f;
        }
    }
    EXPECT_EQ(images[1]->CellForTexture(0).ReadPixel(1, 1) >> 24, 0u) << "black made transparent";
    EXPECT_EQ(images[3]->CellForTexture(0).ReadPixel(1, 1), 0xFF000000u) << "black kept";
    EXPECT_EQ(PictureDecodes() - before, 2u) << "the uses decode nothing more";
}

// A backend that may have let a picture's textures go.
struct LettingGo : platform::TextureMemory {
    // The test flips this to pretend that the textures are gone; the same answer is given for
    // whichever image is asked about.
    bool lost = false;
    std::size_t TextureBytes() const override { return 0; }
    void SetTextureBudget(std::size_t) override {}
    std::size_t TextureBudget() const override { return 0; }
    void NewScreen() override {}
    void TrimTextures() override {}
    bool Lost(Image&) const override { return lost; }
};

TEST(LazyPictures, APictureWhoseTexturesWentIsDecodedAheadAgain) {
    const Pixmap source = Gradient(40, 10);
    auto png = EncodePNG(source, true);
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/graphics/strip.png", std::string(png.begin(), png.end()));
    auto image = LoadAnimImage("incbin::Data/graphics/strip.png", 10, 10, 0, 4);
    image->CellForTexture(0);
    // Now the picture has been decoded once and holds no pixels. A prefetch in this state does
    // nothing as long as the textures remain; losing them is what makes it decode ahead again.
    image->DropPixels();
    LettingGo textures;
    // The global keeps pointing at this local object, so it is set back to null at the end of the
    // test.
    platform::SetTextureMemory(&textures);
    EXPECT_TRUE(image->ReadyForTexture()) << "its textures are there";

    textures.lost = true;
    EXPECT_FALSE(image->ReadyForTexture()) << "its pixels are needed again";
    image->Prefetch();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The decode runs on another thread, so its result is polled for, with a limit of ten seconds
    // so that a lost job fails the test and does not hang it.
    while (!image->ReadyForTexture() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(image->ReadyForTexture()) << "decoded ahead on a worker";
    EXPECT_FALSE(image->Decoded()) << "the pixels arrive at their next use";
    EXPECT_EQ(image->CellForTexture(2).rgba, source.Copy(20, 0, 10, 10).rgba);
    platform::SetTextureMemory(nullptr);
}

}  // namespace
