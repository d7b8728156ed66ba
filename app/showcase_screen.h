#pragma once
// A screen for benchmark runs only: with QUILLMERE_SHOWCASE set to a comma-separated list of
// image-bank names, the finished loading screen leads here instead of to the title. It shows
// those pictures together for the first time (as a screen's first frame would), holds them for
// a moment and then leads on to the title. It marks its start and end in the stage file, and
// every frame's time goes to QUILLMERE_FRAME_FILE, so the longest frame can be read off.
#include <memory>
#include <string>
#include <vector>

#include "framework/shell/screen.h"

class TGameImage;

class TShowcaseScreen : public TScreen {
public:
    std::vector<std::string> Pictures;
    // Looked up from the bank when the screen starts, as the game's screens do.
    std::vector<std::shared_ptr<TGameImage>> Shown;
    float HeldTicks = 0;

    int Start() override;
    int Logic() override;
    int Draw() override;
};

// The showcase leading on to `next`, when QUILLMERE_SHOWCASE asks for one; else nullptr.
std::shared_ptr<TShowcaseScreen> MakeShowcaseScreen(const std::shared_ptr<TScreen>& next);
