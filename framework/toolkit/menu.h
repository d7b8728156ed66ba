/*
 * Holds the buttons and the state that the menu's methods share: the layout cursor for additions,
 * the bounds last measured, the shadow and sounds handed to new buttons, and the names found by
 * the last Manage. A menu is set up by Create or Init, filled by the Add methods, then managed and
 * drawn by its owner. Init, the Add methods, Manage and Draw are virtual, so a subclass can
 * replace single steps.
 */
#pragma once
// An ordered list of buttons laid out, managed, asked and drawn as one. The order of the list
// is the order of managing, drawing and searching.
#include <memory>
#include <string>
#include <vector>

class TButton;
class TGameSound;

class TMenu {
public:
    virtual ~TMenu() = default;

    // ---- the list ----
    std::vector<std::shared_ptr<TButton>> Buttons;
    // Null slots are counted too.
    int Count() const { return static_cast<int>(Buttons.size()); }
    void AddLast(const std::shared_ptr<TButton>& button) { Buttons.push_back(button); }
    // Only empties the list; Kill also kills the buttons first.
    void Clear() { Buttons.clear(); }
    auto begin() const { return Buttons.begin(); }
    auto end() const { return Buttons.end(); }

    // Corner of the menu; out of date once single buttons have moved, until CalcCoords, SetX or
    // SetY measures again.
    float x = 0, y = 0;
    float OX = 0, OY = 0;
    // While buttons are added, h is a running total; CalcHeight replaces it with the measured
    // extent. Adding does not touch w, which CalcWidth sets.
    int w = 0, h = 0;
    std::string MouseOverName;
    std::string ClickedName;
    // Shared with each button made by DoAddNew; null when no sound was set.
    std::shared_ptr<TGameSound> SoundMouseOver;
    std::shared_ptr<TGameSound> SoundClick;
    // Vertical position for the next button, in whole pixels.
    int NextY = 0;
    int Gap = 0;
    // 0 until the first button has been counted into h, then 1.
    int AddGap = 0;
    int NoSound = 0;
    int Shadow = 0;
    float ShadowX = 3.0f, ShadowY = 3.0f;
    float ShadowAlpha = 0.5f;
    // At 1 a matching Clicked uses the name up. The hover name is kept by default, so it can be
    // asked for repeatedly.
    int ClearClickedName = 1;
    int ClearMouseOverName = 0;
    // 0 makes Manage skip everything but the fixed glow.
    int AcceptInput = 1;

    static std::shared_ptr<TMenu> Create(const std::string& mouseOverSound, const std::string& clickSound, float x,
                                         float y, int gap);
    virtual int Init(const std::string& mouseOverSound, const std::string& clickSound, float x, float y, int gap);
    virtual int Kill();
    virtual int SetShadow(int on, float offsetX, float offsetY, float alpha);
    virtual int ChangeShadow(int on, float offsetX, float offsetY, float alpha);
    virtual int SetAlpha(float alpha);
    virtual int ResetShadow(int on, float offsetX, float offsetY, float alpha);
    virtual std::shared_ptr<TButton> AddNew(const std::string& picture, const std::string& mouseOverPicture,
                                            const std::string& name, int frameWidth, int frameHeight, int frames);
    virtual std::shared_ptr<TButton> DoAddNew(const std::string& picture, const std::string& mouseOverPicture,
                                              const std::string& name, int frameWidth, int frameHeight, int frames);
    virtual int IncreaseHeight(const std::shared_ptr<TButton>& button);
    virtual std::shared_ptr<TButton> AddQuick(const std::string& picture, const std::string& name);
    virtual std::shared_ptr<TButton> AddQuickAuto(const std::string& picture, const std::string& name);
    virtual int AddPair(const std::string& leftPicture, const std::string& rightPicture, int gap,
                        const std::string& prefix);
    virtual std::shared_ptr<TButton> FindButton(const std::string& name) const;
    virtual int StoreOriginalCoords();
    virtual int SetX(float newX);
    virtual int SetY(float newY);
    // Unknown names leave the menu as it is.
    virtual int SetPairX(const std::string& firstName, const std::string& secondName, float x);
    virtual int ScaleMenu(float scaleX, float scaleY);
    virtual int CalcCoords();
    virtual int CalcLeft();
    virtual int CalcTop();
    virtual int CalcWidth();
    virtual int CalcHeight();
    virtual int CentreHoriz();
    virtual int CentreVert();
    virtual int Centre();
    virtual int MakeRow(int gap);
    virtual int ClearStates();
    virtual int ClearScale();
    virtual int ClearGlow();
    virtual int ClearMouseClick();
    virtual int ClearMouseOver();
    // 1 once for the button clicked this tick (names compare upper-cased).
    virtual int Clicked(const std::string& name);
    virtual int MouseOver(const std::string& name);
    virtual int ManageNoSound();
    virtual int Precache();
    // 1 when the buttons were managed.
    virtual int Manage();
    virtual int ManageFixedGlowOnly();
    virtual int ManageScaleOnMO();
    virtual int Draw(float offsetX, float offsetY);
};
