#pragma once
// The heroine.
// Placeholder: only what the shell touches; her state and rules come with the game model.
#include <memory>

class TPlayer {
public:
    virtual ~TPlayer() = default;
    // Mode 0 makes her the fresh heroine of a new game.
    virtual int Init(int mode);
};

extern std::shared_ptr<TPlayer> Player;
extern std::shared_ptr<TPlayer> PlayerSnapshot;
