/*
 * Keeps a pen position and draws text there; Output leaves the pen where it is, while OutputNL
 * then moves it down by linegap.
 */
#include "framework/toolkit/text_cursor.h"

#include "framework/base/draw_helpers.h"

int TTextCursor::Init(int nx, int ny, int gap) {
    x = nx;
    y = ny;
    linegap = gap;
    return 0;
}

int TTextCursor::NewLine() {
    y += linegap;
    return 0;
}

int TTextCursor::Output(const std::string& text) {
    DrawTextLeft(text, static_cast<float>(x), static_cast<float>(y), Shadow == 1 ? 1 : 0, 0);
    return 0;
}

int TTextCursor::OutputNL(const std::string& text) {
    Output(text);
    return NewLine();
}
