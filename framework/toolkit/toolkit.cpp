/*
 * Connects the toolkit to the shell, which reaches sprites and menus through a table of small
 * forwarding functions.
 */
#include "framework/toolkit/toolkit.h"

#include "framework/shell/widget_hooks.h"
#include "framework/toolkit/loading_screen.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/particle_list.h"
#include "framework/toolkit/sprite.h"

namespace {

// Entries are matched by position, and several share the same signature, so a swapped pair would
// still compile. The table has static lifetime, so its address stays valid.
constexpr TWidgetHooks kToolkitHooks = {
    [](const std::shared_ptr<TGameImage>& image, float x, float y) { return TSprite::Create(image, x, y); },
    [](TSprite& sprite) { sprite.Centre(); },
    [](TSprite& sprite) { sprite.Draw(); },
    [](TMenu& menu) { menu.Manage(); },
    [](TMenu& menu) { menu.ManageNoSound(); },
    [](TMenu& menu) { menu.Draw(0, 0); },
    [](TMenu& menu) { menu.Kill(); },
};

}  // namespace

void InstallToolkit() {
    SetWidgetHooks(&kToolkitHooks);
    RegisterLoadingScreen();
    InstallPointerParticleList();
}
