/*
 * Fills a temporary selection that is freed as the call returns null.
 */
#include "framework/toolkit/selection.h"

std::shared_ptr<TSelection> TSelectionList::AddNew(const TSelection& selection) {
    auto made = std::make_shared<TSelection>();
    made->Line = selection.Line;
    made->x = selection.x;
    return nullptr;
}
