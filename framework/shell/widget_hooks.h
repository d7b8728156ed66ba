#pragma once
// The shell holds a few widgets it cannot build: a screen's header sprite and menu, and the
// pause picture. The toolkit sits above the shell, so it hands the shell these functions at
// start-up (InstallToolkit, framework/toolkit/toolkit.h) and the shell never includes a widget.
#include <memory>

class TGameImage;
class TMenu;
class TSprite;

struct TWidgetHooks {
    std::shared_ptr<TSprite> (*SpriteCreate)(const std::shared_ptr<TGameImage>& image, float x, float y);
    void (*SpriteCentre)(TSprite& sprite);
    void (*SpriteDraw)(TSprite& sprite);
    void (*MenuManage)(TMenu& menu);
    void (*MenuManageNoSound)(TMenu& menu);
    void (*MenuDraw)(TMenu& menu);
    void (*MenuKill)(TMenu& menu);
};

// The hooks live as long as the program; nullptr takes them away again.
void SetWidgetHooks(const TWidgetHooks* hooks);
// Throws std::logic_error while no hooks are set: a start-up that forgot the toolkit.
const TWidgetHooks& WidgetHooks();
