/*
 * Moves pixels between Image memory and compressed files on disk, one scanline at a time. Readers
 * and writers alike get their handle from Open, which throws before any codec state exists, and
 * the handle closes itself on return or exception. PNG rows go straight to and from the image's
 * memory, while JPEG rows pass through a three-byte buffer because they carry no alpha.
 */
#include "image_file.h"

#include <jpeglib.h>
#include <png.h>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::string& file, const char* mode) {
    File f(std::fopen(file.c_str(), mode));
    if (!f) throw std::runtime_error("cannot open " + file);
    return f;
}

}  // namespace

void WritePng(const std::string& file, const Image& image) {
    File f = Open(file, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here with a nonzero result, so this must be set
    // before the file is touched.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + file);
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>(image.At(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void WriteJpeg(const std::string& file, const Image& image, int quality, int floor) {
    File f = Open(file, "wb");
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f.get());
    cinfo.image_width = image.width;
    cinfo.image_height = image.height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space and reset the quality tables, so this goes after the
    // colour space and before jpeg_set_quality.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(std::size_t(image.width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::uint8_t* src = image.At(0, cinfo.next_scanline);
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c) {
                // Alpha is dropped, so a transparent pixel is stored with whatever colour it
                // carries. With a floor of 14, (200, 3, 40) becomes (200, 14, 40).
                int v = src[x * 4 + c];
                row[x * 3 + c] = static_cast<unsigned char>(v < floor ? floor : v);
            }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
}

Image ReadPng(const std::string& file, int* colourType) {
    File f = Open(file, "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Image image;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("cannot read " + file);
    }
    png_init_io(png, f.get());
    png_read_info(png, info);
    // Read before the conversions below take effect, so the caller learns the type stored in the
    // file, not the RGBA it becomes.
    if (colourType) *colourType = png_get_color_type(png, info);
    // These four calls lead to 8-bit RGBA: palettes and low bit depths are expanded, 16 bits cut
    // to 8, grey copied to three channels, and 255 appended where there is no alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Makes a row width * 4 bytes, exactly one row of Image, so png_read_row can write into it
    // directly.
    png_read_update_info(png, info);
    image = Image(png_get_image_width(png, info), png_get_image_height(png, info));
    for (int y = 0; y < image.height; ++y) png_read_row(png, image.At(0, y), nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

Image ReadJpeg(const std::string& file) {
    File f = Open(file, "rb");
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f.get());
    jpeg_read_header(&cinfo, TRUE);
    // jpeg_read_header picks a default output space, so this must follow it and precede
    // jpeg_start_decompress, which fixes the output size used below.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    Image image(cinfo.output_width, cinfo.output_height);
    std::vector<unsigned char> row(std::size_t(image.width) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        int y = cinfo.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.At(x, y);
            p[0] = row[x * 3];
            p[1] = row[x * 3 + 1];
            p[2] = row[x * 3 + 2];
            p[3] = 255;
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

}  // namespace assetgen
