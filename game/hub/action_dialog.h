#pragma once
// Placeholder: the action dialog comes with the day hub. Until then only the commission display
// the story scenes open over a phone call exists: a plain box that any click closes.
#include <cstdint>
#include <memory>

#include "framework/toolkit/dialog.h"

class TActionDialog : public TDialog {
public:
    // The heroine's job list; commission 1 builds a scene's commission display. Started.
    static std::shared_ptr<TActionDialog> CreateTaskListActionDialog(std::uint8_t commission);
    // The action code of the button released this tick, else 0.
    int Manage() override;
    int DrawActionDialog();
    int LoadTaskList();
};
