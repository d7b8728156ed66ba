#pragma once
// The sales receipt: what the heroine sold at a market visit, five rows of counts and amounts
// and a grand total, from the sale list or from a lot sale recorded in her journal. Closing it
// clears the sale records, so each selling visit is shown once.
#include <array>
#include <memory>
#include <string>

#include "framework/toolkit/dialog.h"

class TBitmapFont;

class TReceiptDialog : public TDialog {
public:
    static constexpr int ROWS = 5;

    // Per row: [0] the count's x and y, [1] the amount's x and y.
    using RowPlaces = std::array<std::array<float, 2>, 2>;
    RowPlaces APaintingXYs{}, BPaintingXYs{}, CPaintingXYs{}, ComicXYs{}, CraftXYs{};
    // Per row: the count text ("3x") and the amount text ("$120").
    std::array<std::array<std::string, 2>, ROWS> Figures;
    float basex = 493;
    float tallybasex = 743;
    int GrandTotal = 0;

    // Built, filled and started.
    static std::shared_ptr<TReceiptDialog> Create();
    // 1 on the tick the close button is clicked.
    int Manage() override;
    int Draw() override;
    int Kill() override;

    float FindStartX(const std::string& text, float right, TBitmapFont* font) const;
    int LoadLotSaleData();
    int LoadSalesData();

private:
    std::array<RowPlaces*, ROWS> Places();
};
