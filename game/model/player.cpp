#include "game/model/player.h"

std::shared_ptr<TPlayer> Player;
std::shared_ptr<TPlayer> PlayerSnapshot;

int TPlayer::Init(int mode) {
    (void)mode;
    return 0;
}
