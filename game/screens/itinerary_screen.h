#pragma once
// The way out of the hub: one place at a time over a day or night backdrop, with the heroine
// beside it in her outdoor outfit. The places she can reach follow from access items in her
// inventory, so story pages change a place's picture by swapping its access item. OK travels
// to the place shown, Exit goes back to the hub.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/locale.h"
#include "game/screens/screens.h"

class TDialogYesNo;
class TGameObject;

class TItineraryScreen : public TScreen {
public:
    // The scenes a listed place leads to.
    enum class Venue { Library, Museum, Park };

    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::vector<TLocale> Locales;
    std::uint16_t total_locales = 0;
    std::uint16_t onlocale = 0;
    std::shared_ptr<TGameObject> overlay;

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;
    virtual int MainLogic();
    virtual int MainDraw();

    // The venue of a listed place, found by its access item; false for an unknown item.
    static bool VenueOf(const std::string& accessitem, Venue& venue);

private:
    void LoadBackdrop();
    void ListPlaces();
    // Puts her outdoor picture on, with its blink.
    void DressForOutdoors();
    void Travel();
};
