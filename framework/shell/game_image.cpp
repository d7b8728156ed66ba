/*
 * Builds named images from a picture file, a strip of cells or an image already in memory. Each
 * route sets the image first and then calls GetSize and MidHandle, because both work on the image
 * held at that moment. Code that assigns the image field directly has to call them itself.
 */
#include "framework/shell/game_image.h"

#include "framework/base/draw_helpers.h"
#include "framework/base/error_log.h"
#include "framework/base/number_helpers.h"
#include "framework/base/text_helpers.h"

std::shared_ptr<TGameImage> TGameImage::Create(const std::string& path, int flags, int mid) {
    auto entry = std::make_shared<TGameImage>();
    entry->Load(path, flags, mid);
    return entry;
}

std::shared_ptr<TGameImage> TGameImage::CreateAuto(const std::string& path, int cellW, int cellH, int first, int count,
                                                   int flags, int mid) {
    auto entry = std::make_shared<TGameImage>();
    // A count of 1 or less loads the whole picture; the cell size and first frame are then
    // ignored.
    if (count > 1) {
        entry->LoadAnim(path, cellW, cellH, first, count, flags, mid);
    } else {
        entry->Load(path, flags, mid);
    }
    return entry;
}

std::shared_ptr<TGameImage> TGameImage::CreateFromImage(const platform::ImagePtr& image, const std::string& name,
                                                        int mid) {
    auto entry = std::make_shared<TGameImage>();
    entry->image = image;
    entry->name = name;
    entry->GetSize();
    entry->MidHandle(mid);
    return entry;
}

int TGameImage::Load(const std::string& path, int flags, int mid) {
    name = UpperCase(BareFileName(path));
    image = LoadImageOrDie(path, flags);
    GetSize();
    MidHandle(mid);
    return 0;
}

int TGameImage::LoadAnim(const std::string& path, int cellW, int cellH, int first, int count, int flags, int mid) {
    name = UpperCase(BareFileName(path));
    image = LoadAnimImageOrDie(path, cellW, cellH, first, count, flags);
    GetSize();
    MidHandle(mid);
    return 0;
}

int TGameImage::GetSize() {
    if (!image) return 0;
    w = image->Width();
    h = image->Height();
    // Halved as integers before the cast, so a width of 33 gives 16.0 and not 16.5.
    w2 = static_cast<float>(w / 2);
    h2 = static_cast<float>(h / 2);
    return 0;
}

int TGameImage::MidHandle(int flag) {
    if (flag != 0) {
        if (image) image->MidHandle();
        midhandled = 1;
    } else {
        if (image) image->SetHandle(0.0f, 0.0f);
        midhandled = 0;
    }
    return 0;
}

int TGameImage::Precache() {
    if (image) PrecacheImage(*image);
    return 0;
}

std::int64_t TGameImage::CalcRAM() {
    if (!image) return 0;
    // The cast comes first so that the whole product is computed in 64 bits. At 4 bytes a pixel,
    // one 640 by 480 frame counts as 1228800 bytes.
    return static_cast<std::int64_t>(image->Width()) * 4 * image->Height() * image->Frames();
}

std::int64_t TGameImage::CalcVRAM() {
    if (!image) return 0;
    // Each side is rounded up before multiplying: a 100 by 60 frame counts as 128 by 64, or 32768
    // bytes.
    return static_cast<std::int64_t>(NextPowerOfTwo(image->Width())) * 4 * NextPowerOfTwo(image->Height()) *
           image->Frames();
}
