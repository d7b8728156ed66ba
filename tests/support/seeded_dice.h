#pragma once
// A small xorshift generator of the tests' own, so a bot's seed gives the same choices wherever
// it runs, whatever the game's generator does.
namespace test_support {

class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    unsigned Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // 0 to n - 1.
    int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<unsigned>(n)) : 0; }

private:
    unsigned state_;
};

}  // namespace test_support
