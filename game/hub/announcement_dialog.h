#pragma once
// The mail dialog: it announces how many letters are unread, then opens one letter per click on
// its one button (an employer's reply to an application, or the letter of a job whose deadline
// passed), and each letter takes effect as it is opened. A batch of N letters takes N + 1 clicks.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/toolkit/dialog.h"
#include "game/hub/emote_set.h"

class TAnimation;
class TGameObject;
class TTask;

class TAnnouncementDialog : public TDialog {
public:
    static constexpr std::uint16_t MAIL = 3;
    static constexpr float TITLE_WIDTH_MAX = 345;
    static constexpr std::uint16_t ACCEPTED = TEmoteSet::ACCEPTED;
    static constexpr std::uint16_t CANCEL = TEmoteSet::CANCEL;
    static constexpr std::uint16_t MIN_DECLINE = TEmoteSet::MIN_DECLINE;
    static constexpr std::uint16_t DECLINE = TEmoteSet::MIDDLE_DECLINE;
    static constexpr std::uint16_t MAX_DECLINE = TEmoteSet::MAX_DECLINE;
    static constexpr std::uint16_t FAILED = TEmoteSet::FAILED;
    static constexpr std::uint16_t PONDER = TEmoteSet::PONDER;
    static constexpr std::uint16_t CHOOSE = TEmoteSet::CHOOSE;

    std::uint16_t mode = 0;
    float TitleoffsetX = 415;
    float TitleX = 415;
    std::shared_ptr<TGameObject> supportimage;
    std::shared_ptr<TAnimation> supportanimation;
    std::uint16_t totalmessages = 0;
    bool openingannouncement = true;
    bool isafailedtask = false;
    std::uint16_t onmessage = 0;
    float mx = 0, my = 0;
    int debug = 0;
    bool playeriscopied = false;
    std::shared_ptr<TGameObject> seperation;
    // The reaction pictures with their timers (ee, lee and the blink and tic counters).
    TEmoteSet Emotes;
    // The name on the letter shown.
    std::string subject;

    // Only the mail mode (3) exists; the caption, icon names and numbers are not used.
    static std::shared_ptr<TAnnouncementDialog> Create(std::uint16_t mode, const std::string& caption,
                                                       const std::string& picture, const std::string& icon1,
                                                       const std::string& icon2, int a, int b, int c, int d);
    // 1 on the click after the last letter.
    int Manage() override;
    int DrawAnnouncement();
    int Kill() override;

    // The next letter opened and its effect taken; 1 when there was none left.
    int UpdateMessages();
    // The task of the next letter (nullptr when neither list has it).
    std::shared_ptr<TTask> CheckTaskLists();
    bool CalculateApplicationResponse() const;
    int GiveFailurePenalty();
    int PickEmote(std::uint16_t index);

private:
    void SetLetter(const std::string& picture);
    void RemoveJobApplication();
    void RemoveFailedTask();
    void StopSupportAnimation();
    std::shared_ptr<TTask> letter_;
};
