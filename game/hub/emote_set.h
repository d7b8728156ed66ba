#pragma once
// The heroine's eight reaction pictures beside the hub's dialogs, with their blink, nervous tic
// and tears. The action dialog and the mail dialog both show them; each passes its own figures
// and rules (TEmoteRules), and the action dialog also picks the reaction by the button under
// the pointer.
#include <array>
#include <cstdint>
#include <memory>

class TCounter;
class TGameObject;
class TSprite;

struct TEmoteRules {
    std::uint16_t decline;       // the index that stands for any of the three declines
    int firstStripMs;            // the first pass of every blink and tic
    int ticMinWait, ticMaxWait;  // between tics
    int ticMinShow, ticMaxShow;  // how long a later tic shows
    bool ticLengthAtShow;        // a tic's length is drawn when it shows (else when it hides)
    int singleBlinkFrames;       // a blink re-armed for reactions 1, 4 and 6
    int doubleBlinkFrames;       // a blink re-armed for reactions 3 and 5
    bool blinkBeforeTic;         // drawing order of reaction 3's two strips
};

class TEmoteSet {
public:
    static constexpr std::uint16_t ACCEPTED = 0;
    static constexpr std::uint16_t CANCEL = 1;
    static constexpr std::uint16_t MIN_DECLINE = 2;
    static constexpr std::uint16_t MIDDLE_DECLINE = 3;
    static constexpr std::uint16_t MAX_DECLINE = 4;
    static constexpr std::uint16_t FAILED = 5;
    static constexpr std::uint16_t PONDER = 6;
    static constexpr std::uint16_t CHOOSE = 7;
    static constexpr int EMOTES = 8;
    // lee before the first choice, so that it counts as new.
    static constexpr std::uint16_t NONE_SHOWN = 500;

    std::array<std::shared_ptr<TGameObject>, EMOTES> emotes;
    std::uint16_t ee = 0;
    std::uint16_t lee = NONE_SHOWN;
    std::shared_ptr<TCounter> emoteblinkwait;
    int emoteblinkminwait = 2000, emoteblinkmaxwait = 4000;
    int emoteblinkminframelength = 200, emoteblinkmaxframelength = 500;
    int emotecryframerate = 500;
    std::shared_ptr<TCounter> emoteticwait;
    std::shared_ptr<TCounter> emoteticframe;

    // The pictures and strips; then PONDER is shown.
    void Load(const TEmoteRules& rules);
    // Shows that reaction (the rules' decline index: one of the three at random). Picking the
    // reaction already shown re-arms nothing.
    void Pick(std::uint16_t index);
    // One tick of the blink, tic and tears of the reaction shown.
    void Manage();
    void Draw() const;
    void SetAlpha(float alpha);
    void Kill();

    bool Loaded() const { return emotes[0] != nullptr; }
    // The strips of the reaction shown (for tests and drawing): first and second level.
    TSprite* Strip(std::uint16_t index, int level) const;
    // The blink strip of a reaction, wherever it hangs.
    TSprite* Blink(std::uint16_t index) const;
    TSprite* Tic() const { return Strip(MIDDLE_DECLINE, 2); }
    TSprite* Tears() const { return Strip(FAILED, 1); }

private:
    void ArmBlinkWait();
    void ArmTicWait();
    void ManageBlink();
    void ManageTic();

    TEmoteRules rules_{};
    int ticshowms_ = 0;
};

// The action dialog's figures and the mail dialog's.
extern const TEmoteRules ACTION_EMOTE_RULES;
extern const TEmoteRules MAIL_EMOTE_RULES;
