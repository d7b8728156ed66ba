#pragma once
// The memory a drawing backend's textures hold, for a backend that keeps it within a budget (a
// software renderer keeps every texture in the process's memory). The fakes have none.
#include <cstddef>

namespace platform {

class Image;

class TextureMemory {
public:
    virtual ~TextureMemory() = default;
    // Bytes the textures hold.
    virtual std::size_t TextureBytes() const = 0;
    // Textures may hold at most that many bytes (0: no limit); see TrimTextures.
    virtual void SetTextureBudget(std::size_t bytes) = 0;
    virtual std::size_t TextureBudget() const = 0;
    // Another screen is shown: what is drawn from now on is its own.
    virtual void NewScreen() = 0;
    // Above the budget, lets go of the textures of the screens shown least recently, never one
    // drawn since NewScreen; a picture whose texture went is decoded and uploaded again when
    // next drawn. Called between frames.
    virtual void TrimTextures() = 0;
    // Some of the image's textures were let go: its pixels will be needed again.
    virtual bool Lost(Image& image) const = 0;
};

// The drawing backend's, or nullptr.
TextureMemory* GetTextureMemory();
void SetTextureMemory(TextureMemory* memory);

}  // namespace platform
