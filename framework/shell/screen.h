#pragma once
// The base of every screen. One object per screen class lives for the whole run and is
// reloaded each time it is entered; switches go through a fade-out (see TGame::ScreenChange).
#include <memory>
#include <string>

#include "platform/image.h"

class TSprite;
class TMenu;

class TScreen : public std::enable_shared_from_this<TScreen> {
public:
    TScreen() = default;
    virtual ~TScreen() = default;

    platform::ImagePtr Image;
    std::shared_ptr<TSprite> Header;
    std::string Ext = ".png";
    std::shared_ptr<TMenu> Menu;
    std::string name;
    int StopKill = 0;
    int StopInit = 0;
    std::shared_ptr<TScreen> Destination;

    virtual int ImageLoad(const std::string& name, int flags);
    virtual int HeaderLoad(const std::string& name, float x, float y);
    virtual int PreStart();
    virtual int ResetStops();
    virtual int Load();
    virtual int Start();
    virtual int CoreStart();
    virtual int PostFadeIn();
    virtual int Kill();
    virtual int Logic();
    virtual int Draw();
    virtual int SetEscDestination();
    virtual int SpecificKeys();

private:
    // The header sprite and the menu (widget_hooks.cpp).
    void HeaderDraw();
    void MenuManageNoSound();
    void MenuKill();
    void MenuManage();
    void MenuDraw();
};

using ScreenPtr = std::shared_ptr<TScreen>;

// Choosing this screen as destination ends the program.
class TExitScreen : public TScreen {};
