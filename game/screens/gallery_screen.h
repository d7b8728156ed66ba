#pragma once
// Placeholder: the screen's own content comes with the game's screens.
#include <memory>

#include "framework/shell/screen.h"

class TGalleryScreen : public TScreen {
public:
    int SetEscDestination() override;
};

extern std::shared_ptr<TGalleryScreen> GalleryScreen;
