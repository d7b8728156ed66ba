#pragma once
// The requesters the game's screens share: the yes/no question, the player-name prompt with
// its profile check and message box, and the options screen's OK button.
#include <memory>
#include <string>

class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;
class TMenu;

// The question a new game asks before the hub starts it itself.
inline constexpr const char* TUTORIAL_QUESTION = "Would you like to view the tutorial?";

// A yes/no dialog on "metal300.jpg" (1 yes, -1 no); started with its "message_28" sound,
// except the tutorial question, which the hub starts later.
std::shared_ptr<TDialogYesNo> MakeDialogYesNo(const std::string& question);
// The name prompt on "metal400.jpg" (not started): 1 accepted, -1 cancelled. `flag` is passed
// to the prompt's menu (1 offers "Cancel" as well as "OK").
std::shared_ptr<TDialogTextInput> PromptPlayerName(int flag);
// -1 with a message when a profile of that name exists or no profile can have that name (its
// file could not be written), else 1 with the message emptied.
int ProfileNameTaken(const std::string& name, std::string& message);
// A started OK box showing the text: the good-night picture for a text about the morning,
// else a plain box with the caption in error red.
std::shared_ptr<TDialogOK> ShowDayMessageBox(const std::string& text);
// Adds the options screen's "OK" button to the menu.
int MakeOptionsOKButton(TMenu& menu);
