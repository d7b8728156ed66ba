#pragma once
// Which textures to let go when they hold more memory than the budget allows. A software
// renderer keeps every texture in the process's memory, and a picture loaded for the whole run
// keeps its texture once drawn, so a long game would hold the textures of every screen it has
// shown. Each texture (an atlas page or a texture of its own) is stamped with the last screen
// that drew from it; above the budget the textures of the screen shown least recently go
// first, never one the current screen drew from, and nothing goes while within the budget.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

class TextureLedger {
public:
    using Id = std::uint64_t;

    // A texture of that many bytes now exists, drawn from by the current screen.
    void Add(Id id, std::size_t bytes);
    // The texture is gone (let go by its owner, or evicted).
    void Remove(Id id);
    // The current screen drew from the texture.
    void Used(Id id);
    // Another screen is shown: from now on "current" means it.
    void NextScreen() { ++screen_; }
    std::size_t Bytes() const { return bytes_; }

    // The textures to let go so that at most `budget` bytes remain, least recently shown
    // screen first (the oldest added first among equals); none the current screen drew from,
    // so fewer when those alone are above the budget. A budget of 0 means none. They are not
    // removed: the caller does that as it lets each go.
    std::vector<Id> OverBudget(std::size_t budget) const;

private:
    struct Entry {
        std::size_t bytes = 0;
        std::uint64_t screen = 0;  // the last screen that drew from it
        std::uint64_t order = 0;   // when it was added
    };
    std::unordered_map<Id, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t screen_ = 0;
    std::uint64_t added_ = 0;
};

}  // namespace platform::sdl
