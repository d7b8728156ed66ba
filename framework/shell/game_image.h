/*
 * Couples one platform image with cached measurements, so callers can read its size without asking
 * the image. The static creators return filled objects, while Load and LoadAnim refill an existing
 * one in place.
 */
#pragma once
// A named picture or animation strip with its frame size and handle.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/image.h"

class TGameImage {
public:
    virtual ~TGameImage() = default;

    std::string name;
    platform::ImagePtr image;
    int w = 0, h = 0;
    // Half of w and h, stale like them until GetSize runs again.
    float w2 = 0.0f, h2 = 0.0f;
    // Follows the last MidHandle call, even one made while no image was held.
    int midhandled = 0;
    int tag = 0;

    static std::shared_ptr<TGameImage> Create(const std::string& path, int flags, int mid);
    static std::shared_ptr<TGameImage> CreateAuto(const std::string& path, int cellW, int cellH, int first, int count,
                                                  int flags, int mid);
    static std::shared_ptr<TGameImage> CreateFromImage(const platform::ImagePtr& image, const std::string& name,
                                                       int mid);

    virtual std::int64_t CalcRAM();
    virtual std::int64_t CalcVRAM();
    virtual int GetSize();
    virtual int Load(const std::string& path, int flags, int mid);
    virtual int LoadAnim(const std::string& path, int cellW, int cellH, int first, int count, int flags, int mid);
    virtual int MidHandle(int flag);
    virtual int Precache();
};
