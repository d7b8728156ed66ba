#pragma once
// The question every mini-game asks on Escape, "Exit to Title Screen?": Yes leaves for the title
// screen, No goes back to the game; while it is open the game stands still and only the
// question is drawn.
#include <memory>

class TDialogYesNo;

// Opens the question when Escape was hit and none is open, and manages an open one. True while
// the question is open, including the tick it is answered: the game's own tick is skipped.
bool ManageExitQuestion(std::shared_ptr<TDialogYesNo>& question);
// Clears the screen and draws the question alone.
void DrawExitQuestion(TDialogYesNo& question);
