#pragma once
// Scripted scene content: a sprite that also carries the description of a text line (font,
// colour, an optional typewriter reveal) and of a background picture, and the list that makes
// such objects from one long argument list and draws their pictures with their own blend.
// The list draws only the picture part; the text and background are for the owner to use.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "framework/toolkit/sprite.h"

class TText_Object_List;
class TWritingAnimation;

class Ttext_object : public TSprite {
public:
    TText_Object_List* Text_Object_List = nullptr;  // the list holding this object, if any
    std::string bgpath;
    float bgx = 0, bgy = 0;
    int blend = 0;  // the drawing layer's blend mode for the picture
    std::string text;
    float tx = 0, ty = 0;
    std::string font_name;
    std::uint16_t font_size = 0;
    std::uint8_t use_writing_anim = 0;
    std::shared_ptr<TWritingAnimation> text_anim;
    std::uint16_t text_animduration = 0;
    std::uint16_t text_animstartpos = 0;
    std::string text_animsound;
    std::uint16_t txr = 255, txg = 255, txb = 255;

    // Leaves its list, if it has one.
    int clear();
};

class TText_Object_List {
public:
    TText_Object_List() = default;
    TText_Object_List(const TText_Object_List&) = delete;
    TText_Object_List& operator=(const TText_Object_List&) = delete;
    ~TText_Object_List();

    std::list<std::shared_ptr<Ttext_object>> Items;

    // Every member leaves the list.
    int Clear();
    // A new member at the end. The picture is loaded mid-handled (a missing picture is fatal):
    // as one picture when frameWidth is 0, else as a strip of frameCount cells from firstFrame.
    // An empty picture path leaves the object without a picture.
    std::shared_ptr<Ttext_object> AddNew(const std::string& text, float tx, float ty, const std::string& fontName,
                                         std::uint16_t fontSize, std::uint16_t txr, std::uint16_t txg,
                                         std::uint16_t txb, std::uint8_t useWritingAnim, std::uint16_t textAnimDuration,
                                         std::uint16_t textAnimStartPos, const std::string& textAnimSound,
                                         const std::string& bgpath, float bgx, float bgy,
                                         const std::string& picturePath, float x, float y, std::uint16_t frameWidth,
                                         std::uint16_t frameHeight, std::uint16_t firstFrame, std::uint16_t frameCount,
                                         float scaleX, float scaleY, float rotation, int blend, std::uint8_t visible,
                                         std::uint16_t red, std::uint16_t green, std::uint16_t blue, float alpha);
    // The visible members' pictures in list order; the drawing state is put back after each
    // member, visible or not.
    int Draw();

    void Remove(const Ttext_object* object);
};
