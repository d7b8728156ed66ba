#pragma once
// The pictures of the endings the current heroine has seen, one at a time; the endings not
// seen yet show a locked picture.
#include <array>
#include <cstdint>

#include "game/screens/screens.h"
#include "platform/image.h"

class TGalleryScreen : public TScreen {
public:
    static constexpr int SLOTS = 15;

    std::array<platform::ImagePtr, 16> Gallery;
    std::uint16_t ge = 0;

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;
    int SetEscDestination() override;
    virtual int LoadGallery();
};
