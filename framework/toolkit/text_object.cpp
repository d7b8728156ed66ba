/*
 * Keeps a list of scripted sprites and draws their pictures. The list shares ownership of its
 * members through Items, while each member points back to it with a plain pointer that AddNew
 * sets. Leaving goes through the member's clear, which cuts the back pointer and then calls
 * Remove, so both sides agree; the list's Clear does this for the whole membership.
 */
#include "framework/toolkit/text_object.h"

#include <vector>

#include "framework/base/text_helpers.h"
#include "framework/shell/game_image.h"
#include "platform/graphics.h"

namespace {
constexpr int kDefaultImageFlags = -1;
constexpr int kMidHandled = 1;
}  // namespace

// ---- Ttext_object ----

int Ttext_object::clear() {
    if (Text_Object_List) {
        // The pointer is copied and cleared first because Remove may drop the last reference and
        // destroy this object. Nothing after that call may touch a member.
        TText_Object_List* list = Text_Object_List;
        Text_Object_List = nullptr;
        list->Remove(this);
    }
    return 0;
}

// ---- TText_Object_List ----

TText_Object_List::~TText_Object_List() {
    for (auto& object : Items) {
        // Members may outlive the list when someone else holds them; without this their later
        // clear would call into a destroyed list.
        if (object) object->Text_Object_List = nullptr;
    }
}

void TText_Object_List::Remove(const Ttext_object* object) {
    // Matches by address and does nothing when the object is not in the list. It leaves the
    // object's back pointer set, so a member should leave through its own clear.
    Items.remove_if([object](const std::shared_ptr<Ttext_object>& item) { return item.get() == object; });
}

int TText_Object_List::Clear() {
    // Each clear erases from Items, which would invalidate an iterator walking it. The copy gives
    // a stable sequence and also keeps the objects alive until the loop is over.
    const std::vector<std::shared_ptr<Ttext_object>> members(Items.begin(), Items.end());
    for (const auto& object : members) object->clear();
    return 0;
}

std::shared_ptr<Ttext_object> TText_Object_List::AddNew(
    const std::string& text, float tx, float ty, const std::string& fontName, std::uint16_t fontSize, std::uint16_t txr,
    std::uint16_t txg, std::uint16_t txb, std::uint8_t useWritingAnim, std::uint16_t textAnimDuration,
    std::uint16_t textAnimStartPos, const std::string& textAnimSound, const std::string& bgpath, float bgx, float bgy,
    const std::string& picturePath, float x, float y, std::uint16_t frameWidth, std::uint16_t frameHeight,
    std::uint16_t firstFrame, std::uint16_t frameCount, float scaleX, float scaleY, float rotation, int blend,
    std::uint8_t visible, std::uint16_t red, std::uint16_t green, std::uint16_t blue, float alpha) {
    auto object = std::make_shared<Ttext_object>();
    object->text = text;
    object->tx = tx;
    object->ty = ty;
    object->font_name = fontName;
    object->font_size = fontSize;
    object->txr = txr;
    object->txg = txg;
    object->txb = txb;
    object->use_writing_anim = useWritingAnim;
    object->text_animduration = textAnimDuration;
    object->text_animstartpos = textAnimStartPos;
    object->text_animsound = textAnimSound;
    object->bgpath = bgpath;
    object->bgx = bgx;
    object->bgy = bgy;

    object->name = UpperCase(BareFileName(picturePath));
    object->x = x;
    object->y = y;
    object->ScaleX = scaleX;
    object->ScaleY = scaleY;
    object->Rotation = rotation;
    object->blend = blend;
    object->visible = visible;
    // The colour is made fully opaque; the requested alpha is kept apart in Alpha, and Draw
    // applies it separately.
    object->Color = TColor::Create(red, green, blue, 1.0f);
    object->Alpha = alpha;

    // The sprite's own size stays as set here: a single picture leaves w and h at 0.
    if (!picturePath.empty()) {
        // The frame width alone chooses between the two ways of loading; with 0, the frame height,
        // first frame and frame count are ignored.
        if (frameWidth == 0) {
            object->image = TGameImage::Create(picturePath, kDefaultImageFlags, kMidHandled);
            object->image->MidHandle(kMidHandled);
        } else {
            object->w = frameWidth;
            object->h = frameHeight;
            object->FramesTotal = frameCount;
            object->image = std::make_shared<TGameImage>();
            object->image->LoadAnim(picturePath, frameWidth, frameHeight, firstFrame, frameCount, kDefaultImageFlags,
                                    kMidHandled);
        }
    }

    // This is the plain address of the list, which is why the list cannot be copied and its
    // destructor has to clear the pointer.
    object->Text_Object_List = this;
    Items.push_back(object);
    return object;
}

int TText_Object_List::Draw() {
    auto& gfx = platform::GetGraphics();
    for (const auto& object : Items) {
        if (object->visible == 1) {
            gfx.SetBlend(object->blend);
            gfx.SetScale(object->ScaleX, object->ScaleY);
            gfx.SetRotation(object->Rotation);
            if (object->Color) object->Color->Apply();
            // Set after the colour is applied, so that the object's own Alpha is the one in force
            // when it draws.
            gfx.SetAlpha(object->Alpha);
            object->Draw();
        }
        gfx.SetBlend(platform::ALPHABLEND);
        gfx.SetScale(1.0f, 1.0f);
        gfx.SetRotation(0.0f);
        gfx.SetColor(255, 255, 255);
        gfx.SetAlpha(1.0f);
    }
    return 0;
}
