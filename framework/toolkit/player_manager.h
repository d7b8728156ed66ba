#pragma once
// The dialog in which the player picks who is playing: the profiles found in the profiles
// folder in a list box, and the buttons "OK", "Create", "Delete" and "Cancel". Its error
// message, delete question and name prompt come from hooks the owner sets, so the dialogs keep
// the game's look; so does the creation of a new profile.
//
// Owner: Create, set the hooks and looks, Start; then Manage every tick and Draw every frame
// until Manage gives 1 (a profile was chosen and loaded) or -1 (cancelled); then Kill.
#include <functional>
#include <memory>
#include <string>

#include "framework/toolkit/dialog.h"

class TListBox;
class TDialogOK;
class TDialogYesNo;
class TDialogTextInput;

class TPlayerManager : public TDialog {
public:
    static constexpr int RESULT_CHOSEN = 1;
    static constexpr int RESULT_CANCELLED = -1;

    int Limit = 10;  // most profiles that may exist; 0 or less: no limit
    int ButtonGap = 10;
    int BoxBorderH = 20;
    int BoxBorderV = 20;
    int BoxY = 0;  // 0: the list is centred between the caption and the buttons
    int DimWhenActive = 0;
    int DimWhenShowingDialogs = 0;
    int UpperFirstChar = 1;
    std::shared_ptr<TGameImage> FrontFrame;  // drawn over the list
    int FrontFrameX = 0, FrontFrameY = 0;
    // A picture of its own over the dialog (the base dialog's header sprite is another thing).
    std::shared_ptr<TGameImage> Header;
    int HeaderX = 0, HeaderY = 0;
    std::shared_ptr<TListBox> ListBox;
    std::function<std::shared_ptr<TDialogOK>(const std::string& text)> ErrorDialogFunc;
    std::shared_ptr<TDialogOK> DialogOK;
    std::function<std::shared_ptr<TDialogYesNo>(const std::string& question)> DialogYesNoFunc;
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    // Makes the name prompt; the manager starts it.
    std::function<std::shared_ptr<TDialogTextInput>(int flag)> EnterNamePromptFunc;
    std::shared_ptr<TDialogTextInput> EnterName;
    std::function<int(const std::string& name)> CreateProfileFunc;
    int DrawDisabled = 0;  // 1: only the open sub-dialogs are drawn
    int AutoAcceptAfterCreate = 1;
    std::string MessageCannotCreate = "You cannot create any more players!";
    std::string MessageCannotDelete = "The list must contain at least one player!";
    std::string MessageConfirmDelete = "Are you sure you want to delete this player?";

    // The dialog's Init takes the caption, the background and the width, then x as its height,
    // y as its x and 0 as its y; x and y are set as given at the end.
    static std::shared_ptr<TPlayerManager> Create(const std::string& caption,
                                                  const std::shared_ptr<TGameImage>& background, int width, int x,
                                                  int y, int limit);

    int Start() override;
    int MenuPosition() override;
    // 1 chosen, -1 cancelled, 0 while open.
    int Manage() override;
    // 0 when the base dialog drew nothing, else 1.
    int Draw() override;
    // The open sub-dialogs are left to their owner's end.
    int Kill() override;

    int BoxSize();
    int MenuCreate(int gap);
    // The profile files of the profiles folder, sorted, without ".dat".
    int FillList();
    int HighlightCurrentPlayer();
    int DeleteProfileCheck();
    // 1 when the highlighted profile was chosen and loaded, 0 when nothing is highlighted.
    int OKClick();
    int CancelClick();
    int ClickSound();

private:
    // After a sub-dialog closes: the buttons show their hover state again, unclicked.
    void MenuAfterSubDialog();
};
