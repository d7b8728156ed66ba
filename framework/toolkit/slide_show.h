#pragma once
// Plays slides one after the other, with optional black letter-box bars, and stops drawing
// once the last slide has ended so that its owner shows or fades to what follows.
#include <memory>
#include <string>
#include <vector>

#include "framework/toolkit/slide.h"

class TSlideShow {
public:
    // Manage results.
    static constexpr int kPlaying = 0;
    static constexpr int kEnded = 1;      // the last slide ended on this tick
    static constexpr int kNextSlide = 2;  // moved on to the next slide on this tick

    std::vector<std::shared_ptr<TSlide>> Items;  // in play order
    int CurrentSlide = 0;
    int LetterBoxHeight = 0;  // height of the picture band between the bars; 0: no bars
    int Finished = 0;

    static std::shared_ptr<TSlideShow> Create();

    // A new slide (TSlide::Create) at the end.
    std::shared_ptr<TSlide> AddSlide(const std::string& path, int flags, int centred,
                                     const std::shared_ptr<TTransitionEffect>& in,
                                     const std::shared_ptr<TTransitionEffect>& hold,
                                     const std::shared_ptr<TTransitionEffect>& out);
    int Kill();
    // None for a show without slides.
    std::shared_ptr<TSlide> GetCurrentSlide() const;
    int PreCache();
    int Manage();
    // 0 once finished (or without slides), else draws and returns 1.
    int Draw();
};
