#pragma once
// One selectable line of text (position, normal and highlighted fonts, a link to follow) and
// a list of them.
#include <list>
#include <memory>
#include <string>

#include "framework/base/font.h"

class TSelectionList;

class TSelection {
public:
    std::string Line;
    float x = 0, y = 0;
    ImageFontPtr normalfont;
    ImageFontPtr highlightedfont;
    std::string link;
    TSelectionList* SelectionList = nullptr;
};

class TSelectionList {
public:
    std::list<std::shared_ptr<TSelection>> Items;

    // Makes a selection carrying the given one's line and x, joins it to no list and returns
    // nothing: the call has no lasting effect. Nothing decides yet which list a selection
    // made this way should join.
    static std::shared_ptr<TSelection> AddNew(const TSelection& selection);
};
