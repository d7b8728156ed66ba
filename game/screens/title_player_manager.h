#pragma once
// The profile manager as the title screen shows it: "Choose Player" on "metal550.jpg", at most
// seven players, the game's dialogs for its questions and the game's profile creation.
#include <memory>

class TPlayerManager;

// Made and dressed, not started: the title screen starts it.
std::shared_ptr<TPlayerManager> MakeTitlePlayerManager();
