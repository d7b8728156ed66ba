#pragma once
// A line-by-line writer in the drawing layer's current image font.
#include <string>

class TTextCursor {
public:
    virtual ~TTextCursor() = default;

    int x = 0, y = 0;
    int linegap = 20;
    int Shadow = 0;

    virtual int Init(int x, int y, int gap);
    virtual int NewLine();
    virtual int Output(const std::string& text);
    virtual int OutputNL(const std::string& text);
};
