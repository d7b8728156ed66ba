// Text entry: typing rules of the field, and the prompt dialog's accept, cancel and refusal.
#include <gtest/gtest.h>

#include "framework/base/color.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/text_input.h"
#include "platform/keycodes.h"
#include "widget_test_support.h"

namespace {

// Drives a bare field through the two ways input arrives, key hits and the ring of typed
// characters. The prompt tests below inherit these helpers.
class TextInputTest : public widgets_test::WidgetTest {
protected:
    // Types the characters, one logic tick each, and gives the last non-zero answer.
    int Feed(TTextInput& field, const std::string& text) {
        // Keeps a non-zero answer even when later ticks return 0, so an accept or abort in the
        // middle of the text is not lost.
        int last = 0;
        // Read as unsigned so that a character code above 127 would not turn negative.
        for (unsigned char c : text) {
            CharRingPush(c);
            const int r = field.Manage();
            if (r != 0) last = r;
        }
        return last;
    }
    // Enter as the platform delivers it: a key hit and a typed character.
    void PressEnter() {
        KeyHit(platform::KEY_ENTER);
        CharRingPush(13);
    }
    // Sent both ways like Enter, as a key hit and as character 27.
    void PressEscape() {
        KeyHit(platform::KEY_ESCAPE);
        CharRingPush(27);
    }
};

// One row of the typing table. The result is what Feed gives back: 1 for accepted, -1 for aborted,
// 0 while the field is still being typed in.
struct TypingCase {
    const char* what;
    std::string typed;
    bool fileNameSafe;
    int allowNull;
    int allowEsc;
    std::string text;
    int result;
};

TEST_F(TextInputTest, TypingTable) {
    // The field takes ten characters unless told otherwise, which is why "abcdefghijkl" stops at
    // j. Refused characters are dropped one by one and typing goes on after them, so "a/b:c" keeps
    // its letters.
    const TypingCase cases[] = {
        {"plain letters", "abc", false, 1, 1, "abc", 0},
        {"eleventh character ignored", "abcdefghijkl", false, 1, 1, "abcdefghij", 0},
        {"backspace", "ab\b", false, 1, 1, "a", 0},
        {"backspace on empty", "\b\b", false, 1, 1, "", 0},
        {"backspace then more", "abc\b\bxy", false, 1, 1, "axy", 0},
        {"banned characters dropped", "a/b:c%d\"e|f*g\\h", true, 1, 1, "abcdefgh", 0},
        {"safe characters kept", "A1 .-_", true, 1, 1, "A1 .-_", 0},
        {"all fifteen banned", "\"|*\\/:;~?<>,+=%", true, 1, 1, "", 0},
        {"control characters never added", "a\tb", false, 1, 1, "ab", 0},
        {"enter accepts", "ab\r", false, 1, 1, "ab", 1},
        {"enter on empty accepted when allowed", "\r", false, 1, 1, "", 1},
        {"enter on empty refused", "\r", false, 0, 1, "", 0},
        {"escape aborts and clears", "ab\x1b", false, 1, 1, "", -1},
        {"escape switched off", "ab\x1b", false, 1, 0, "ab", 0},
    };
    for (const auto& c : cases) {
        CreateKeyTables();
        TTextInput field;
        field.Init(nullptr, "", 10, 20, nullptr);
        if (c.fileNameSafe) field.MakeCharsFileNameSafe();
        field.AllowNull = c.allowNull;
        field.AllowEscToAbort = c.allowEsc;
        EXPECT_EQ(Feed(field, c.typed), c.result) << c.what;
        EXPECT_EQ(field.Text, c.text) << c.what;
        // CurrentChar is the 1-based place of the next character, so it is 1 for an empty text and
        // 3 after "ab".
        EXPECT_EQ(field.CurrentChar, static_cast<int>(field.Text.size()) + 1) << c.what;
        // Any answer other than 0 also switches the field off; a refused Enter leaves it active.
        EXPECT_EQ(field.Active, c.result == 0 ? 1 : 0) << c.what;
    }
}

TEST_F(TextInputTest, NumbersOnly) {
    TTextInput field;
    field.Init(nullptr, "", 0, 0, nullptr);
    field.NumbersOnly = 1;
    // The letter and the space are dropped, 3 is typed and removed again, and 4 follows, leaving
    // 124. Escape is not enabled on this field, so it answers 0 and the text stays for the Enter
    // below.
    EXPECT_EQ(Feed(field, "1a2 3\b4\x1b"), 0);
    EXPECT_EQ(field.Text, "124");
    EXPECT_EQ(Feed(field, "\r"), 1);
}

TEST_F(TextInputTest, PixelWidthLimit) {
    TTextInput field;
    field.Init(nullptr, "", 0, 0, nullptr);
    // Raised well above the five letters typed, so that only the pixel width can stop them.
    field.MaxLength = 100;
    const int oneChar = platform::Graphics::TextWidth("W");
    // Room for exactly three letters: a text as wide as the limit still fits, and the fourth is
    // refused.
    field.MaxPixelWidth = oneChar * 3;
    Feed(field, "WWWWW");
    EXPECT_EQ(field.Text, "WWW");
}

TEST_F(TextInputTest, FieldBlocksFrameworkKeysWhileActive) {
    TTextInput field;
    // Cleared first so that the 1 checked below can only come from Init. Accepting the text must
    // give the keys back, or the framework would stay deaf to them.
    Game->BlockKeys = 0;
    field.Init(nullptr, "", 0, 0, nullptr);
    EXPECT_EQ(Game->BlockKeys, 1);
    Feed(field, "\r");
    EXPECT_EQ(Game->BlockKeys, 0);
    EXPECT_EQ(field.Done, 1);
}

TEST_F(TextInputTest, CursorFlashesEveryFiftyTicks) {
    TTextInput field;
    field.Init(nullptr, "", 0, 0, nullptr);
    EXPECT_EQ(field.CursorFlashSpeed, 50);
    // The cursor starts visible and holds through tick 49, goes off on tick 50 and returns on tick
    // 100.
    for (int i = 0; i < 49; ++i) field.Manage();
    EXPECT_EQ(field.CursorOn, 1);
    field.Manage();
    EXPECT_EQ(field.CursorOn, 0);
    for (int i = 0; i < 50; ++i) field.Manage();
    EXPECT_EQ(field.CursorOn, 1);
}

TEST_F(TextInputTest, DrawShowsTextCursorAndDots) {
    TTextInput field;
    field.Init(nullptr, "", 10, 20, nullptr);
    field.DrawDots = 1;
    Feed(field, "abc");
    graphics_.ClearCalls();
    field.Draw();
    std::vector<std::string> texts;
    for (const auto& call : graphics_.Calls())
        if (call.op == "DrawText") texts.push_back(call.text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "abc");
    // Dots fill the places still free: ten allowed, less three typed and one for the cursor,
    // leaves six. They are drawn last, after the text.
    EXPECT_EQ(texts.back(), "......");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "_"), texts.end());
}

// Ten characters fill the field, so there is no next place for a cursor to mark.
TEST_F(TextInputTest, NoCursorWhenFull) {
    TTextInput field;
    field.Init(nullptr, "", 10, 20, nullptr);
    Feed(field, "abcdefghij");
    graphics_.ClearCalls();
    field.Draw();
    for (const auto& call : graphics_.Calls()) EXPECT_NE(call.text, "_");
}

// ---- the prompt ----

class PromptTest : public TextInputTest {
protected:
    // Builds a prompt that refuses empty text, with or without a Cancel button. The caller still
    // has to call Start, which lays the dialog out, so the gap and border set here must come
    // before it.
    std::shared_ptr<TDialogTextInput> MakePrompt(int withCancel) {
        auto prompt = TDialogTextInput::Create("Your name:", "", 10, nullptr, 0, 0, 0, 0);
        prompt->TextInput->MakeCharsFileNameSafe();
        prompt->Gap = 38;
        prompt->MenuCreate(withCancel, 50);
        prompt->Shadow = TShadow::Create(3, 3, 0.4f);
        prompt->SetupCaption(nullptr, TColor::Create(255, 255, 255, 1), TShadow::Create(1, 1, 0.6f), nullptr);
        prompt->SetupText(nullptr, TColor::Create(255, 255, 255, 1), TShadow::Create(1, 1, 0.6f), 0, nullptr);
        prompt->BoxBorderH = 90;
        return prompt;
    }
    // Types one character per tick, as a person does.
    void TypeSlowly(TDialogTextInput& prompt, const std::string& text) {
        for (unsigned char c : text) {
            NewTick();
            CharRingPush(c);
            // Typing alone must never answer the prompt, so each character is checked to return 0.
            EXPECT_EQ(prompt.Manage(), 0);
        }
    }
    // Runs ticks until the prompt answers or the typed input is used up.
    int Run(TDialogTextInput& prompt, int ticks) {
        // Stops at the first answer, so a 0 means that the prompt stayed open for all the ticks
        // given.
        for (int i = 0; i < ticks; ++i) {
            NewTick();
            const int r = prompt.Manage();
            if (r != 0) return r;
        }
        return 0;
    }
};

// Start takes the framework's keys and Escape for the prompt, and accepting releases both. The
// capital is put in on acceptance, so the caller reads the final text from the field.
TEST_F(PromptTest, AcceptsWithFirstLetterUpperCased) {
    auto prompt = MakePrompt(1);
    prompt->Start();
    EXPECT_EQ(Game->BlockKeys, 1);
    EXPECT_EQ(Game->IgnoreEscapeKey, 1);
    TypeSlowly(*prompt, "abc");
    PressEnter();
    EXPECT_EQ(Run(*prompt, 10), 1);
    EXPECT_EQ(prompt->TextInput->Text, "Abc");
    EXPECT_EQ(Game->BlockKeys, 0);
    EXPECT_EQ(Game->IgnoreEscapeKey, 0);
    // The answer is given once; a finished prompt returns 0 from then on.
    EXPECT_EQ(prompt->Manage(), 0);
}

TEST_F(PromptTest, TextsNotStartingWithALetterStayAsTyped) {
    // A digit, a space and a letter that is already a capital: only a lower-case first letter is
    // changed, and a leading space does not pass the change on to the next letter.
    for (const std::string typed : {"1abc", " abc", "Zed"}) {
        CreateKeyTables();
        auto prompt = MakePrompt(1);
        prompt->Start();
        TypeSlowly(*prompt, typed);
        PressEnter();
        EXPECT_EQ(Run(*prompt, 10), 1) << typed;
        EXPECT_EQ(prompt->TextInput->Text, typed);
    }
}

TEST_F(PromptTest, EnterOnEmptyDoesNothing) {
    auto prompt = MakePrompt(1);
    prompt->Start();
    PressEnter();
    EXPECT_EQ(Run(*prompt, 5), 0);
    EXPECT_EQ(prompt->Active, 1);
    // Clicking "OK" with the mouse is ignored too.
    auto ok = prompt->Menu->FindButton("OK");
    NewTick();
    // Five pixels in from the button's top left corner, so the click lands inside it.
    Press(static_cast<int>(ok->x) + 5, static_cast<int>(ok->y) + 5);
    EXPECT_EQ(prompt->Manage(), 0);
    EXPECT_EQ(prompt->Active, 1);
}

TEST_F(PromptTest, EmptyTextAllowedIsAcceptedUnchanged) {
    auto prompt = TDialogTextInput::Create("Your name:", "", 10, nullptr, 0, 0, 0, 0);
    // Set on the prompt, not on its field. The capital letter step then has no first character to
    // work on and must leave the empty text alone.
    prompt->AllowNull = 1;
    prompt->MenuCreate(0, 50);
    prompt->SetupText(nullptr, TColor::Create(255, 255, 255, 1), nullptr, 0, nullptr);
    prompt->Start();
    PressEnter();
    EXPECT_EQ(Run(*prompt, 3), 1);
    EXPECT_EQ(prompt->TextInput->Text, "");
}

// The button takes the same path as Enter, with the capital put in and the keys released.
TEST_F(PromptTest, OKButtonAccepts) {
    auto prompt = MakePrompt(1);
    prompt->Start();
    TypeSlowly(*prompt, "zoe");
    auto ok = prompt->Menu->FindButton("OK");
    NewTick();
    Press(static_cast<int>(ok->x) + 5, static_cast<int>(ok->y) + 5);
    EXPECT_EQ(prompt->Manage(), 1);
    EXPECT_EQ(prompt->TextInput->Text, "Zoe");
    EXPECT_EQ(Game->BlockKeys, 0);
}

TEST_F(PromptTest, SpaceTypesASpace) {
    auto prompt = MakePrompt(1);
    prompt->Start();
    Type("a");
    // Space arrives as a key hit too, which could press a focused OK button. The 0 from Run shows
    // that it only typed a character.
    KeyHit(platform::KEY_SPACE);
    CharRingPush(' ');
    Type("b");
    EXPECT_EQ(Run(*prompt, 5), 0);
    EXPECT_EQ(prompt->TextInput->Text, "a b");
}

// With a Cancel button Escape answers -1, empties the text and gives Escape back to the framework.
// Without one it is ignored, so the prompt stays open with "ab" in place.
TEST_F(PromptTest, EscapeCancelsOnlyWithACancelButton) {
    auto withCancel = MakePrompt(1);
    withCancel->Start();
    TypeSlowly(*withCancel, "ab");
    PressEscape();
    EXPECT_EQ(Run(*withCancel, 5), -1);
    EXPECT_EQ(withCancel->TextInput->Text, "");
    EXPECT_EQ(Game->IgnoreEscapeKey, 0);

    auto noCancel = MakePrompt(0);
    noCancel->Start();
    TypeSlowly(*noCancel, "ab");
    PressEscape();
    EXPECT_EQ(Run(*noCancel, 5), 0);
    EXPECT_EQ(noCancel->Active, 1);
    EXPECT_EQ(noCancel->TextInput->Text, "ab");
}

TEST_F(PromptTest, CancelButtonCancels) {
    auto prompt = MakePrompt(1);
    prompt->Start();
    auto cancel = prompt->Menu->FindButton("Cancel");
    // The button exists only when the menu was made with Cancel, and its position is read next.
    ASSERT_TRUE(cancel);
    NewTick();
    Press(static_cast<int>(cancel->x) + 5, static_cast<int>(cancel->y) + 5);
    EXPECT_EQ(prompt->Manage(), -1);
    EXPECT_EQ(Game->BlockKeys, 0);
}

TEST_F(PromptTest, RefusedTextShowsTheErrorBoxThenTypingResumes) {
    auto prompt = MakePrompt(1);
    int checks = 0;
    // Returns -1 to refuse, after filling in the message, or 1 to accept. It sees the text with
    // its capital already in place, so it compares with "Bob" although "bob" was typed.
    prompt->ErrorCheckFunc = [&](const std::string& text, std::string& message) {
        ++checks;
        if (text == "Bob") {
            message = "That name is taken.";
            return -1;
        }
        return 1;
    };
    std::string shown;
    // Receives the message from the check and returns a box that is already started; the prompt
    // then keeps it in DialogOK until it closes.
    prompt->ErrorDialogFunc = [&](const std::string& message) {
        shown = message;
        auto box = TDialogOK::Create(message, nullptr, 0, 0, 0);
        box->Start();
        return box;
    };
    prompt->Start();
    TypeSlowly(*prompt, "bob");
    PressEnter();
    EXPECT_EQ(Run(*prompt, 6), 0);
    EXPECT_EQ(shown, "That name is taken.");
    ASSERT_TRUE(prompt->DialogOK);
    // The box must not hand Escape back to the framework on closing, because the prompt underneath
    // still needs it.
    EXPECT_EQ(prompt->DialogOK->ReenableEscapeKey, 0);
    EXPECT_EQ(prompt->TextInput->Active, 0) << "the field waits for the box";

    // While the box is up, typing goes nowhere.
    Type("zz");
    EXPECT_EQ(Run(*prompt, 2), 0);
    EXPECT_EQ(prompt->TextInput->Text, "Bob");

    // Closing the box with Escape leaves Escape with the prompt.
    KeyHit(platform::KEY_ESCAPE);
    // One tick closes the box, drops it and wakes the field, with the refused text kept for
    // editing.
    EXPECT_EQ(Run(*prompt, 1), 0);
    EXPECT_FALSE(prompt->DialogOK);
    EXPECT_EQ(prompt->TextInput->Active, 1);
    EXPECT_EQ(Game->IgnoreEscapeKey, 1);
    EXPECT_EQ(prompt->TextInput->Text, "Bob");

    // Added to the kept "Bob", giving "Bobby". The check has then run twice, once per accept and
    // not once per tick.
    TypeSlowly(*prompt, "by");
    PressEnter();
    EXPECT_EQ(Run(*prompt, 6), 1);
    EXPECT_EQ(prompt->TextInput->Text, "Bobby");
    EXPECT_EQ(checks, 2);
}

// A prompt killed without an answer must still release the keys it took in Start.
TEST_F(PromptTest, KillWhileTypingGivesTheFrameworkKeysBack) {
    auto prompt = MakePrompt(1);
    prompt->Start();
    EXPECT_EQ(Game->BlockKeys, 1);
    prompt->Kill();
    EXPECT_EQ(Game->BlockKeys, 0);
}

TEST_F(PromptTest, LayoutPlacesTheTypedLineBelowTheCaption) {
    auto prompt = MakePrompt(1);
    prompt->Start();
    // The 90 is the BoxBorderH from MakePrompt and the 38 below is its Gap, so changing either
    // there moves these expected values.
    EXPECT_EQ(prompt->TextInput->X, prompt->x + 90 + 10);
    EXPECT_EQ(prompt->TextInput->Y, static_cast<int>(prompt->Caption->Y + prompt->Caption->H + 38));
    // The Gap counts twice in the height, and the height follows the caption and text, so a longer
    // caption makes a taller box.
    const int expectedH =
        static_cast<int>(prompt->Caption->CalcHeight() + prompt->Text->CalcHeight() + 2 * 38 + 2 * 20 + 40);
    EXPECT_EQ(prompt->h, expectedH);
    auto ok = prompt->Menu->FindButton("OK");
    auto cancel = prompt->Menu->FindButton("Cancel");
    EXPECT_FLOAT_EQ(cancel->x - ok->x, 150);
    // Keeps the space bar for typing, which SpaceTypesASpace relies on.
    EXPECT_EQ(ok->OKButtonUseSpace, 0);
}

}  // namespace
