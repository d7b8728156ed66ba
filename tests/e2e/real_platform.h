#pragma once
// The platform's real services (SDL window and input, OpenGL, OpenAL) made and installed for
// the life of the object, as the game's start-up installs them; for the demo programs.
#include <memory>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

class RealPlatform {
public:
    RealPlatform()
        : system_(platform::CreateSDLSystem()),
          graphics_(platform::CreateGLGraphics()),
          input_(platform::CreateSDLInput()),
          audio_(platform::CreateOpenALAudio()) {
        platform::SetSystem(system_.get());
        platform::SetGraphics(graphics_.get());
        platform::SetInput(input_.get());
        platform::SetAudio(audio_.get());
    }
    RealPlatform(const RealPlatform&) = delete;
    RealPlatform& operator=(const RealPlatform&) = delete;

private:
    std::unique_ptr<platform::System> system_;
    std::unique_ptr<platform::Graphics> graphics_;
    std::unique_ptr<platform::Input> input_;
    std::unique_ptr<platform::Audio> audio_;
};
