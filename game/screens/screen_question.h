#pragma once
// The yes/no question a screen opens on Escape ("Exit to Title Screen?" and the title's quit
// question): opened once, managed alone while it is open, and drawn alone on a cleared screen.
#include <memory>
#include <string>

class TDialogYesNo;

// The question the game's screens ask before going back to the title.
inline constexpr const char* EXIT_TO_TITLE_QUESTION = "Exit to Title Screen?";

// Opens `question` into `dialog` when Escape was hit and none is open; true when it opened.
bool OpenQuestionOnEscape(std::shared_ptr<TDialogYesNo>& dialog, const std::string& question);
// Manages the open question. Once answered, it is killed and dropped and the answer returned
// (1 yes, -1 no); 0 while it is still open or when there is none.
int TakeAnswer(std::shared_ptr<TDialogYesNo>& dialog);
// A cleared screen with only the question on it.
void DrawQuestionAlone(TDialogYesNo& dialog);
