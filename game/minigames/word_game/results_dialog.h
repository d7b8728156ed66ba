#pragma once
// The word game's results: the stress relieved and the bonus of the chosen statistic, with one
// OK button.
#include <memory>

#include "framework/toolkit/dialog.h"

class TResultsDialog : public TDialog {
public:
    int StressReduction = 0;
    int BonusPoints = 0;

    // Made and started.
    static std::shared_ptr<TResultsDialog> Create(int stress, int bonus);

    // 1 on the tick OK is clicked, else 0.
    int Manage() override;
    int Draw() override;
    int Kill() override;
};
