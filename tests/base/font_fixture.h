/*
 * Builds a bitmap font for tests without reading a file. One function writes a single glyph line,
 * another joins these lines into a whole font description, and the last has TBitmapFont parse that
 * text and then attaches a blank image.
 */
#pragma once
// A small Menu18-like font built in memory: "A" advances 16, "B" 14, every other letter 10,
// the space 5; the heights of A B C X Y Z are 16 16 17 15 15 14.
#include <memory>
#include <string>

#include "framework/base/bitmap_font.h"
#include "platform/image.h"

inline std::string GlyphLine(int id, int x, int y, int w, int h, int xoff, int yoff, int adv) {
    return "char id=" + std::to_string(id) + " x=" + std::to_string(x) + " y=" + std::to_string(y) +
           " width=" + std::to_string(w) + " height=" + std::to_string(h) + " xoffset=" + std::to_string(xoff) +
           " yoffset=" + std::to_string(yoff) + " xadvance=" + std::to_string(adv) + " page=0 chnl=15\r\n";
}

// The scale is passed as text and goes into the first line unchanged, so a test can choose its
// exact spelling.
inline std::string Menu18LikeFnt(const std::string& scale = "1.00") {
    std::string text = "scaleF=" + scale + "\r\n";
    text += "info face=\"Test\" size=18\r\n";
    text += "common lineHeight=22 base=18 scaleW=128 scaleH=256 pages=1\r\n";
    text += "page id=0 file=\"Menu18.png\"\r\n";
    text += "chars count=60\r\n";
    text += GlyphLine(32, 0, 0, 1, 1, 0, 14, 5);
    int x = 0;
    for (int c = 'A'; c <= 'Z'; ++c) {
        int h = 16, adv = 10;
        if (c == 'A') adv = 16;
        if (c == 'B') adv = 14;
        if (c == 'C') h = 17;
        if (c == 'X' || c == 'Y') h = 15;
        if (c == 'Z') h = 14;
        // Glyph cells start 4 pixels apart although they are wider, so they overlap in the sheet.
        // That is harmless with a blank picture, and it keeps the row within 128: Z starts at 100
        // and ends at 108.
        text += GlyphLine(c, x, 20, adv - 2, h, 1, 2, adv);
        x += 4;
    }
    for (int c = 'a'; c <= 'z'; ++c) text += GlyphLine(c, c - 'a', 60, 8, 12, 1, 5, 10);
    text += "kerning first=65 second=66 amount=-1\r\n";
    return text;
}

inline std::shared_ptr<TBitmapFont> Menu18Like(const std::string& scale = "1.00") {
    auto font = std::make_shared<TBitmapFont>();
    font->ParseFnt(Menu18LikeFnt(scale));
    font->Image = platform::Image::Create(128, 256, 1, 0);
    return font;
}
