#pragma once
// A modal text prompt: a caption, a dark box with the typed text, "OK" and optionally "Cancel".
// An error check may refuse the text and show its message in an OK box first; the typed text
// stays and typing resumes when that box closes. 1 accepted, -1 cancelled; the text is read
// from TextInput.Text.
#include <functional>
#include <memory>
#include <string>

#include "framework/toolkit/dialog.h"

class TTextInput;
class TDialogOK;
class TScreen;

class TDialogTextInput : public TDialog {
public:
    std::shared_ptr<TLabel> Text;  // template of the typed line; never drawn itself
    int CharWidth = 0;
    int Gap = 30;
    std::shared_ptr<TColor> BoxColor;
    int DrawBox = 1;
    int BoxBorderH = 10;
    int BoxBorderV = 5;
    int TextBorder = 10;
    std::shared_ptr<TTextInput> TextInput;
    int TextYOffset = 0;
    int AllowNull = 0;
    // -1 refuses the text, with a message for the error box.
    std::function<int(const std::string& text, std::string& message)> ErrorCheckFunc;
    // Makes and starts the error box; needed whenever ErrorCheckFunc is set.
    std::function<std::shared_ptr<TDialogOK>(const std::string& message)> ErrorDialogFunc;
    std::shared_ptr<TDialogOK> DialogOK;
    int TextOX = 0, TextOY = 0;
    std::function<int(TDialogTextInput& dialog)> OKClickedFunc;
    std::shared_ptr<TScreen> OKClickedScreen;
    int DrawDisabled = 0;
    int UppercaseFirstChar = 1;

    int Start() override;
    int CalcSize() override;
    int SetLabelsXY() override;
    int MenuPosition() override;
    int Manage() override;
    int Draw() override;
    int Kill() override;

    static std::shared_ptr<TDialogTextInput> Create(const std::string& caption, const std::string& text, int maxLength,
                                                    const std::shared_ptr<TGameImage>& background, int w, int x, int y,
                                                    int maxPixelWidth);
    // Called after MenuCreate.
    virtual int SetupText(const std::shared_ptr<platform::ImageFont>& imageFont, const std::shared_ptr<TColor>& color,
                          const std::shared_ptr<TShadow>& shadow, int fixedWidth,
                          const std::shared_ptr<TBitmapFont>& bitmapFont);
    virtual int MenuCreate(int withCancel, int gap);
    virtual int ProcessOKClickedFunc();
    // 1 when the text was accepted and the dialog closed.
    virtual int OKClick(int fromKeyboard);
    virtual int CancelClick();
    virtual int ClickSound();
};
