/*
 * Create splits the distance into equal steps, and Manage adds one step per call to the caller's x
 * and y while the animation is in phase 0. Phase 1 holds, and phase 2 ends the run and clears
 * running. The coordinates are not put back afterwards, and Manage does not test running, so the
 * caller has to.
 */
#include "framework/toolkit/list_slider.h"

#include <cmath>

#include "framework/toolkit/animation.h"

std::shared_ptr<TListSlider> TListSlider::Create(float slide_distance_x, float slide_distance_y, int movetime,
                                                 int holdtime) {
    auto slider = std::make_shared<TListSlider>();
    slider->slide_distance_x = slide_distance_x;
    slider->slide_distance_y = slide_distance_y;
    if (movetime <= 0) movetime = 1;  // the steps divide by it
    slider->slideanim = TAnimation::Create(movetime, 0, 0, 0);
    // A distance of 100 with a movetime of 50 gives 2 per call.
    if (std::fabs(slide_distance_x) > 0) slider->cremx = slide_distance_x / movetime;
    if (std::fabs(slide_distance_y) > 0) slider->cremy = slide_distance_y / movetime;
    slider->slideanim->AddPhase(holdtime);
    slider->slideanim->AddPhase(25);
    return slider;
}

int TListSlider::Start() {
    if (!slideanim) return 0;
    slideanim->Start();
    running = 1;
    return 0;
}

int TListSlider::Kill() {
    slideanim = nullptr;
    return 0;
}

int TListSlider::Manage(float& x, float& y) {
    if (!slideanim) return 0;
    slideanim->Manage();
    if (slideanim->CurrentPhase == 0) {
        if (std::fabs(slide_distance_x) > 0) x += cremx;
        if (std::fabs(slide_distance_y) > 0) y += cremy;
    } else if (slideanim->CurrentPhase == 2) {
        slideanim->Reset();
        slideanim->Active = 0;
        running = 0;
    }
    return 0;
}
