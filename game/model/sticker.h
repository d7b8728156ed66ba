#pragma once
// A story meter of the hub: one picture per state, the state advanced from the story items
// the heroine holds and her projects. Not saved: the hub recomputes it on every arrival.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TGameObject;

class TSticker {
public:
    std::string name;                                 // "hartley", "isolde", "tobias" or "dress"
    std::uint16_t totalstates = 0;                    // number of states - 1
    std::vector<std::shared_ptr<TGameObject>> State;  // reached states are active
    std::uint16_t se = 0;                             // current state

    // State i shows the bank picture "meter_" + name + "0" + (i + 1) at (x, y); none is
    // active yet.
    static std::shared_ptr<TSticker> Create(const std::string& name, std::uint16_t states, float x, float y);
    // The current state's picture when it is active; dim 1 draws it greyed.
    int Draw(int dim);
    // Moves the meter on by the story so far; one call may climb several states.
    int UpdateStickerStatus();
    // 1 when the dress-maker ending's condition holds.
    int DressMakersEnding() const;
    int SetStickerColor(std::uint16_t r, std::uint16_t g, std::uint16_t b);
    int Kill();
};
