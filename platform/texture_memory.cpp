/*
 * Keeps one unowned pointer that stays null until a backend registers its texture memory.
 */
#include "platform/texture_memory.h"

namespace platform {
namespace {
TextureMemory* g_texture_memory = nullptr;
}  // namespace

TextureMemory* GetTextureMemory() { return g_texture_memory; }
void SetTextureMemory(TextureMemory* memory) { g_texture_memory = memory; }

}  // namespace platform
