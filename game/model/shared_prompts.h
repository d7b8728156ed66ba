#pragma once
// The requesters the game's screens share: the yes/no question, the player-name prompt with
// its profile check, and the OK message box.
// Placeholder: the look of the game's own dialogs; the tutorial question and the good-night
// picture come with the game's screens.
#include <memory>
#include <string>

class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;

// A started yes/no dialog on "metal300.jpg" that plays "message_28"; 1 yes, -1 no.
std::shared_ptr<TDialogYesNo> MakeDialogYesNo(const std::string& question);
// The name prompt on "metal400.jpg" (not started): 1 accepted, -1 cancelled. `flag` 1 offers
// "Cancel" as well as "OK".
std::shared_ptr<TDialogTextInput> PromptPlayerName(int flag);
// -1 with a message when a profile of that name exists, else 1.
int ProfileNameTaken(const std::string& name, std::string& message);
// A started OK box showing the text.
std::shared_ptr<TDialogOK> ShowDayMessageBox(const std::string& text);
