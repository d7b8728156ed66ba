#pragma once
// The word game's first screen: the player chooses the statistic the game will train
// (technical skill, social skill or inspiration), then the word game starts.
#include <memory>

#include "game/screens/screens.h"

class TDialogYesNo;

class TWritingGameTopicScreen : public TScreen {
public:
    std::shared_ptr<TDialogYesNo> DialogYesNo;

    int Load() override;
    int Start() override;
    // Passes no turn: the word game that follows does.
    int Kill() override;
    int Logic() override;
    int Draw() override;

    int MainLogic();
    int MainDraw();
};
