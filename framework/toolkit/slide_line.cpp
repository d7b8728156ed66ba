/*
 * Adds start and end points to the phase timing of TAnimation. A position is worked out afresh
 * from the phase's ratio whenever it is asked for, so no rounding error builds up along the path.
 * DX and DY are kept for the current phase and have to be recalculated when the phase changes,
 * which Manage does on a phase end. The list passes its calls on to its lines in the order they
 * were added.
 */
#include "framework/toolkit/slide_line.h"

#include <algorithm>

#include "platform/graphics.h"

namespace {
constexpr int kPhaseEnded = 1;
}  // namespace

// The clamp keeps the index inside the arrays even if CurrentPhase runs past the last phase.
std::size_t TSlideLine::PhaseIndex() const {
    return static_cast<std::size_t>(std::clamp(CurrentPhase, 0, MAX_PHASES - 1));
}

std::size_t TSlideLine::LastPhaseIndex() const {
    return static_cast<std::size_t>(std::clamp(TotalPhases - 1, 0, MAX_PHASES - 1));
}

int TSlideLine::InitLine(const std::string& line, int startX, int startY, int endX, int endY, int ms) {
    Init(ms, 0, 0, 0);
    text = line;
    StartX[0] = static_cast<float>(startX);
    StartY[0] = static_cast<float>(startY);
    EndX[0] = static_cast<float>(endX);
    EndY[0] = static_cast<float>(endY);
    CalcDistance();
    return 0;
}

int TSlideLine::AddPhaseSpecial(int startX, int startY, int endX, int endY, int ms) {
    if (TotalPhases >= MAX_PHASES) return 0;
    // The points go into the slot numbered by the present TotalPhases, so it is read before
    // AddPhase is called.
    const auto i = static_cast<std::size_t>(TotalPhases);
    StartX[i] = static_cast<float>(startX);
    StartY[i] = static_cast<float>(startY);
    EndX[i] = static_cast<float>(endX);
    EndY[i] = static_cast<float>(endY);
    AddPhase(ms);
    return 0;
}

int TSlideLine::CalcDistance() {
    const std::size_t i = PhaseIndex();
    DX = EndX[i] - StartX[i];
    DY = EndY[i] - StartY[i];
    return 0;
}

float TSlideLine::GetX() const {
    if (Active == 0) return EndX[LastPhaseIndex()];
    // The ratio is the part still to go: from 100 over a distance of 40, a ratio of 0.25 gives 100
    // + 0.75 * 40 = 130.
    return StartX[PhaseIndex()] + (1.0f - GetRatio()) * DX;
}

float TSlideLine::GetY() const {
    if (Active == 0) return EndY[LastPhaseIndex()];
    return StartY[PhaseIndex()] + (1.0f - GetRatio()) * DY;
}

int TSlideLine::Manage() {
    if (TAnimation::Manage() == kPhaseEnded) CalcDistance();
    return 0;
}

int TSlideLine::Draw() {
    if (Color) Color->Apply();
    platform::GetGraphics().DrawText(text, GetX(), GetY());
    if (Color) Color->Restore();
    return 0;
}

int TSlideLine::AttachObject(const std::shared_ptr<void>& object) {
    AttachedObject = object;
    return 0;
}

// ---- TSlideLineList ----

std::shared_ptr<TSlideLine> TSlideLineList::Add(const std::string& text, int startX, int startY, int endX, int endY,
                                                int ms) {
    auto line = std::make_shared<TSlideLine>();
    line->InitLine(text, startX, startY, endX, endY, ms);
    // Replaces the line's own colour object with the list's, so changing it through one line
    // changes them all.
    line->Color = Color;
    Items.push_back(line);
    return line;
}

int TSlideLineList::Start() {
    for (const auto& line : Items) line->Start();
    return 0;
}

int TSlideLineList::Manage() {
    for (const auto& line : Items) line->Manage();
    return 0;
}

int TSlideLineList::Draw() {
    for (const auto& line : Items) line->Draw();
    platform::GetGraphics().SetColor(255, 255, 255);
    return 0;
}
