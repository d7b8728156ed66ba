#pragma once
// Watches what the frames draw, for the screen file of automated runs: the texts each frame
// wrote (with their ink and colour), and how many frames in a row were drawn exactly alike, which
// tells a run that nothing on the screen moves (no fade, no box sliding, no bar filling).
// It stands between the game and the real drawing layer and passes every call on unchanged.
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/bitmap_font.h"

namespace platform {
class Graphics;
}

class FrameWatch {
public:
    // Puts the watch in front of the drawing layer in use and starts watching texts. `frameEnd`
    // runs after each frame is shown (also the frames of the studio logo, drawn before the main
    // loop).
    static void Install(std::function<void()> frameEnd);
    // nullptr when not installed.
    static FrameWatch* Get();

    // The texts the last frame shown wrote, in drawing order (shadows included, marked).
    const std::vector<TTextDrawn>& Texts() const { return shown_texts_; }
    // How many frames before the last one were drawn exactly like it.
    int StillFrames() const { return still_frames_; }
    // The number of frames shown so far.
    long Frames() const { return frames_; }

    // For the watching layer: one more draw call in the frame being drawn, and the frame's end.
    void Note(std::uint64_t call);
    void NoteText(const TTextDrawn& text);
    void EndFrame();

private:
    std::uint64_t hash_ = 0;
    std::uint64_t last_hash_ = 0;
    int still_frames_ = 0;
    long frames_ = 0;
    std::vector<TTextDrawn> texts_;
    std::vector<TTextDrawn> shown_texts_;
    std::function<void()> frame_end_;
};

// The layer Install puts in front of the drawing layer: every call passes on to `inner`
// unchanged, the draws and the frames' ends told to `frames` on the way.
std::unique_ptr<platform::Graphics> WatchDrawing(platform::Graphics& inner, FrameWatch& frames);
