/*
 * Turns PNG or JPEG bytes into RGBA pictures, reads just their headers, edits pixels, and writes
 * pictures back as PNG. The leading signature bytes pick the decoder; the decoder checks the
 * announced size against the budget, fills a picture of its own and moves it into the caller's
 * only once everything has succeeded. The header readers take the same route but stop before the
 * pixels. Nothing is shared between calls: each one sets up and releases its own library state.
 */
#include "platform/pixmap.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "platform/system.h"

namespace platform {

// A refused size leaves width and height at 0 and the buffer empty, so the buffer length still
// equals width * height * 4.
Pixmap::Pixmap(int w, int h) {
    if (w > 0 && h > 0 && w <= kMaxPixmapSide && h <= kMaxPixmapSide) {
        width = w;
        height = h;
        rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    }
}

// Storage order is R, G, B, A while the result is ARGB: bytes 11 22 33 FF come back as 0xFF112233.
// In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
std::uint32_t Pixmap::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | std::uint32_t(p[2]);
}

void Pixmap::WritePixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = static_cast<std::uint8_t>(argb >> 16);
    p[1] = static_cast<std::uint8_t>(argb >> 8);
    p[2] = static_cast<std::uint8_t>(argb);
    p[3] = static_cast<std::uint8_t>(argb >> 24);
}

// The window may start at negative coordinates: with x = -2 and w = 4, columns 0 and 1 keep the
// constructor's zeros and columns 2 and 3 take source columns 0 and 1. Looping over out's own size
// makes a refused w or h yield an empty picture.
Pixmap Pixmap::Copy(int x, int y, int w, int h) const {
    Pixmap out(w, h);
    for (int row = 0; row < out.height; ++row) {
        int sy = y + row;
        if (sy < 0 || sy >= height) continue;
        for (int col = 0; col < out.width; ++col) {
            int sx = x + col;
            if (sx < 0 || sx >= width) continue;
            std::memcpy(&out.rgba[(static_cast<std::size_t>(row) * out.width + col) * 4],
                        &rgba[(static_cast<std::size_t>(sy) * width + sx) * 4], 4);
        }
    }
    return out;
}

namespace {

bool DecodePNG(const unsigned char* data, std::size_t size, Pixmap& out, bool* had_alpha) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    if (!WithinDecodeBudget(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    // Must be read before the next line replaces the file's format with the one requested for
    // output.
    bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    // The decode side limit (8192) is below kMaxPixmapSide (16384), so the constructor cannot
    // refuse this size and the buffer is large enough for the read.
    Pixmap pm(static_cast<int>(image.width), static_cast<int>(image.height));
    // A stride of 0 means rows packed without padding, as Pixmap stores them. On success libpng
    // has already released its own state here.
    if (!png_image_finish_read(&image, nullptr, pm.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out = std::move(pm);
    if (had_alpha) *had_alpha = alpha;
    return true;
}

// mgr has to stay the first member: libjpeg hands back a pointer to it, which JpegErrorExit casts
// to the whole struct to reach jump.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default ends the process; jumping back
// to the setjmp turns a fatal error into a plain false.
void JpegErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// Warnings about damaged but recoverable data come through here too, so such a file still decodes,
// without a message.
void JpegSilence(j_common_ptr, int) {}

bool DecodeJPEG(const unsigned char* data, std::size_t size, Pixmap& out, bool* had_alpha) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilence;
    // Everything touched after setjmp lives outside this frame's registers.
    Pixmap* result = new Pixmap();
    // Both pointers are set before setjmp and not reassigned later, so they still hold their
    // values after a longjmp, which would skip the destructors of plain locals.
    std::vector<std::uint8_t>* row = new std::vector<std::uint8_t>();
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        delete result;
        delete row;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Checked before decompression starts: for a progressive file that already allocates and
    // fills buffers for the whole picture, gigabytes for a wild size in a few hundred bytes.
    if (!WithinDecodeBudget(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        delete result;
        delete row;
        return false;
    }
    // Greyscale files are expanded to three components as well; a conversion libjpeg lacks, such
    // as CMYK to RGB, ends in the setjmp branch.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is final only now, and it sizes the buffers below; the copy loop relies on
    // exactly three bytes per pixel.
    if (!WithinDecodeBudget(info.output_width, info.output_height) || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        delete result;
        delete row;
        return false;
    }
    *result = Pixmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    row->resize(static_cast<std::size_t>(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row->data()};
        // Taken before the read, which advances output_scanline.
        int y = static_cast<int>(info.output_scanline);
        if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
        std::uint8_t* dst = &result->rgba[static_cast<std::size_t>(y) * result->width * 4];
        for (unsigned x = 0; x < info.output_width; ++x) {
            dst[x * 4 + 0] = (*row)[x * 3 + 0];
            dst[x * 4 + 1] = (*row)[x * 3 + 1];
            dst[x * 4 + 2] = (*row)[x * 3 + 2];
            dst[x * 4 + 3] = 255;
        }
    }
    // Raises an error if rows are still unread, so leaving the loop early ends in failure, with
    // out untouched.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    out = std::move(*result);
    delete result;
    delete row;
    if (had_alpha) *had_alpha = false;
    return true;
}

// The size from the header alone; the simplified PNG reader reads the chunks before the
// pixel data, which also tells whether the picture carries transparency.
bool ReadPNGHeader(const unsigned char* data, std::size_t size, PixmapHeader& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    const bool ok = WithinDecodeBudget(image.width, image.height);
    if (ok) {
        out.width = static_cast<int>(image.width);
        out.height = static_cast<int>(image.height);
        out.had_alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    }
    // Needed whether or not the size fits, since no finish_read follows to release the reader.
    png_image_free(&image);
    return ok;
}

bool ReadJPEGHeader(const unsigned char* data, std::size_t size, PixmapHeader& out) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilence;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Stopping after the header avoids the buffers that jpeg_start_decompress would allocate.
    const bool ok = WithinDecodeBudget(info.image_width, info.image_height);
    if (ok) {
        out.width = static_cast<int>(info.image_width);
        out.height = static_cast<int>(info.image_height);
        out.had_alpha = false;
    }
    jpeg_destroy_decompress(&info);
    return ok;
}

}  // namespace

// Files of 4 to 7 bytes can only match the JPEG test. ReadPixmapHeader repeats these checks; keep
// the two in step, or a header could be accepted for a file that does not decode.
bool DecodePixmap(const unsigned char* data, std::size_t size, Pixmap& out, bool* had_alpha) {
    if (data == nullptr || size < 4) return false;
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return DecodePNG(data, size, out, had_alpha);
    if (data[0] == 0xFF && data[1] == 0xD8) return DecodeJPEG(data, size, out, had_alpha);
    return false;
}

// Both limits are inclusive: 2048 x 2048 is exactly 4,194,304 pixels and passes, 8192 x 513 does
// not. The 64-bit parameters keep the libraries' unsigned 32-bit sizes from turning negative, and
// testing the sides first keeps the product small.
bool WithinDecodeBudget(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxDecodeSide && height <= kMaxDecodeSide &&
           width * height <= kMaxDecodePixels;
}

bool ReadPixmapHeader(const unsigned char* data, std::size_t size, PixmapHeader& out) {
    if (data == nullptr || size < 4) return false;
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return ReadPNGHeader(data, size, out);
    if (data[0] == 0xFF && data[1] == 0xD8) return ReadJPEGHeader(data, size, out);
    return false;
}

// Only exact black is cleared; (0, 0, 1) keeps its alpha, and so does every other colour.
void MaskBlack(Pixmap& pixmap) {
    for (std::size_t i = 0; i + 3 < pixmap.rgba.size(); i += 4) {
        if (pixmap.rgba[i] == 0 && pixmap.rgba[i + 1] == 0 && pixmap.rgba[i + 2] == 0) pixmap.rgba[i + 3] = 0;
    }
}

bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path) {
    if (pixmap.Empty()) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixmap.width);
    image.height = static_cast<png_uint_32>(pixmap.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This first pass only measures the encoded size; the second writes into a buffer of that
    // length and reports the bytes used.
    if (!png_image_write_get_memory_size(image, size, 0, pixmap.rgba.data(), 0, nullptr)) return false;
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixmap.rgba.data(), 0, nullptr)) return false;
    bytes.resize(size);
    // Written like every other file of the game: private when new, and never half a file.
    return WriteFileAtomically(path, bytes);
}

}  // namespace platform
