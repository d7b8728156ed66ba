#pragma once
// Lines of plain text moved along straight paths, phase by phase: each phase takes the text
// from its start point to its end point at constant speed; after the last phase the text
// stays at the last end point, where it is also drawn before the line is started.
#include <array>
#include <list>
#include <memory>
#include <string>

#include "framework/base/color.h"
#include "framework/toolkit/animation.h"

class TSlideLine : public TAnimation {
public:
    std::array<float, MAX_PHASES> StartX{}, StartY{}, EndX{}, EndY{};
    float DX = 0, DY = 0;  // the current phase's distance
    std::string text;
    std::shared_ptr<TColor> Color = std::make_shared<TColor>();
    std::shared_ptr<void> AttachedObject;  // for the owner

    // The animation's Manage; the end of a phase is not passed on.
    int Manage() override;

    // One phase from (startX, startY) to (endX, endY) over ms.
    int InitLine(const std::string& text, int startX, int startY, int endX, int endY, int ms);
    // Another phase; phases beyond MAX_PHASES are ignored.
    int AddPhaseSpecial(int startX, int startY, int endX, int endY, int ms);
    int CalcDistance();
    float GetX() const;
    float GetY() const;
    // In the line's colour and the drawing layer's own font.
    int Draw();
    int AttachObject(const std::shared_ptr<void>& object);

private:
    std::size_t PhaseIndex() const;
    std::size_t LastPhaseIndex() const;
};

class TSlideLineList {
public:
    std::list<std::shared_ptr<TSlideLine>> Items;
    std::shared_ptr<TColor> Color = std::make_shared<TColor>();  // shared by every line

    std::shared_ptr<TSlideLine> Add(const std::string& text, int startX, int startY, int endX, int endY, int ms);
    int Start();
    int Manage();
    // Every line, then the colour back to white.
    int Draw();
};
