/*
 * Shows a receipt of five fixed rows, each with a count and an amount, and a grand total. Create
 * reads the sale records once, through LoadLotSaleData for a lot sale and LoadSalesData otherwise,
 * then measures the finished texts to align them on the right. ROW_TABLE, Figures and Places share
 * one row index, so their orders must agree. Draw uses only these prepared texts and positions,
 * and Manage opens the close button once the dialog has come to rest. Kill empties the records the
 * receipt was made from, so it must come after loading.
 */
#include "game/hub/receipt_dialog.h"
#include "game/hub/centred_text.h"

#include <array>
#include <string_view>

#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/menu.h"
#include "game/model/account.h"
#include "game/model/player.h"
#include "game/model/sale_item.h"
#include "platform/graphics.h"
#include "platform/trace.h"

namespace {

constexpr const char* PICTURE = "incbin::Data/graphics/sales_receipt_blank.png";
constexpr float BOX_X = 412, BOX_Y = 8;
constexpr const char* CLOSE_NAME = "Close Dialog";
constexpr float CLOSE_X = 560, CLOSE_Y = 502;
constexpr const char* CLICK_SOUND = "incbin::Data/sound/buttonclick.wav";
constexpr int TRANSITION_MS = 500;
constexpr float TOTAL_X = 630, TOTAL_Y = 424;
constexpr const char* JOURNAL_TITLE = "Sales";

struct ReceiptRow {
    // Compared with the sale's item name or the journal entry's title as a whole, so a different
    // spelling or case finds no row.
    std::string_view item;
    float countY, amountY;
};
constexpr std::array<ReceiptRow, TReceiptDialog::ROWS> ROW_TABLE = {{
    {"Token - A Grade", 173, 173},
    {"Token - B Grade", 197, 197},
    {"Token - C Grade", 220, 220},
    {"Comic Prints - A", 322, 322},
    {"Token - Crafts", 345, 347},
}};
constexpr int NO_ROW = -1;
constexpr int COUNT = 0, AMOUNT = 1;

// Callers must test for NO_ROW before they use the result as an index.
int RowOf(const std::string& item) {
    for (int row = 0; row < TReceiptDialog::ROWS; ++row) {
        if (ROW_TABLE[row].item == item) return row;
    }
    return NO_ROW;
}

std::string Count(int n) { return std::to_string(n) + "x"; }
std::string Amount(int n) { return Labelled("$", n); }

}  // namespace

// The pointers lead into this dialog's own fields, so Create can fill the places through them.
// They hold only as long as the dialog does.
std::array<TReceiptDialog::RowPlaces*, TReceiptDialog::ROWS> TReceiptDialog::Places() {
    return {&APaintingXYs, &BPaintingXYs, &CPaintingXYs, &ComicXYs, &CraftXYs};
}

std::shared_ptr<TReceiptDialog> TReceiptDialog::Create() {
    auto receipt = std::make_shared<TReceiptDialog>();
    receipt->Init("", TGameImage::Create(PICTURE, -1, 0), 0, 0, static_cast<int>(BOX_X), static_cast<int>(BOX_Y));
    receipt->DrawHighlight = 0;
    receipt->Centre = 0;
    receipt->Menu = TMenu::Create("", "buttonclick", 0, 0, 0);
    auto close = receipt->Menu->AddNew("close_text_dark", "close_text_light", CLOSE_NAME, 0, 0, 1);
    close->x = CLOSE_X;
    close->y = CLOSE_Y;
    close->SoundClick = TGameSound::Create(CLICK_SOUND, 0);
    // Not clickable until the receipt has come in.
    close->Active = 0;

    if (Player->lotsalemade != 0) {
        receipt->LoadLotSaleData();
    } else {
        receipt->LoadSalesData();
    }
    // The places depend on the widths of the texts, so this has to follow the loading of Figures.
    const auto places = receipt->Places();
    for (int row = 0; row < ROWS; ++row) {
        RowPlaces& place = *places[row];
        place[COUNT] = {receipt->FindStartX(receipt->Figures[row][COUNT], receipt->basex, FontMenu22.get()),
                        ROW_TABLE[row].countY};
        place[AMOUNT] = {receipt->FindStartX(receipt->Figures[row][AMOUNT], receipt->tallybasex, FontMenu16.get()),
                         ROW_TABLE[row].amountY};
    }
    receipt->SetTransitions(TRANSITION_MS, TRANSITION_MS, 0, 0);
    PlaceDialogMenu(*receipt);
    receipt->Start();
    return receipt;
}

// Gives the left x that makes the text end at `right`: a text 48 wide against 743 starts at 695.
// Without a font the edge itself is returned.
float TReceiptDialog::FindStartX(const std::string& text, float right, TBitmapFont* font) const {
    if (!font) return right;
    return right - static_cast<float>(font->StringWidth(text));
}

int TReceiptDialog::LoadSalesData() {
    GrandTotal = 0;
    if (SaleItemList) {
        for (const auto& sale : SaleItemList->Items) {
            if (!sale) continue;
            const int row = RowOf(sale->itemname);
            if (row == NO_ROW) {
                // Nothing on the receipt stands for it, so it is not counted in the total either.
                platform::Trace("TReceiptDialog.LoadSalesData(): " + sale->itemname + " is not a known sellable item.");
                continue;
            }
            // Three sold at 40 each show as "3x" and "$120" and add 120 to the total.
            const int amount = sale->saleprice * sale->howmanysold;
            Figures[row][COUNT] = Count(sale->howmanysold);
            Figures[row][AMOUNT] = Amount(amount);
            GrandTotal += amount;
        }
    }
    // An empty count marks a row that no sale has filled; it gets "0x" and "$0" so that no row is
    // left blank.
    for (auto& figures : Figures) {
        if (!figures[COUNT].empty()) continue;
        figures[COUNT] = Count(0);
        figures[AMOUNT] = Amount(0);
    }
    return 0;
}

// The journal holds the price of the whole lot under CASHCODE and the number of pieces under the
// item's name. Cash of 500 and four A-grade tokens give "4x" and "$500" in the first row, zeros
// elsewhere and a total of $500.
int TReceiptDialog::LoadLotSaleData() {
    GrandTotal = 0;
    int lotRow = NO_ROW;
    if (Player->journal) {
        for (const auto& [key, account] : Player->journal->accounts) {
            if (!account) continue;
            if (account->Title == TPlayer::CASHCODE) {
                GrandTotal = account->amount;
                // This clears all rows, so the cash entry has to come before the item's entry in
                // the journal's order for the count to stay.
                for (auto& figures : Figures) figures = {Count(0), Amount(0)};
                continue;
            }
            const int row = RowOf(account->Title);
            if (row == NO_ROW) {
                platform::Trace("TReceiptDialog.LoadLotSaleData(): " + account->Title +
                                " is not a known sellable item.");
                continue;
            }
            Figures[row][COUNT] = Count(account->amount);
            lotRow = row;
        }
    }
    // Done after the loop, when the price is known. The amount goes to the last row matched.
    if (lotRow != NO_ROW) Figures[lotRow][AMOUNT] = Amount(GrandTotal);
    return 0;
}

int TReceiptDialog::Manage() {
    TDialog::Manage();
    // Repeated on each tick at rest, so a button switched off in that state is back on the next
    // call.
    if (Transitioning == 0 && Menu) {
        if (auto close = Menu->FindButton(CLOSE_NAME)) close->Active = 1;
    }
    if (Menu && shift->Manage(Menu, 1) == 1) return 1;
    return 0;
}

int TReceiptDialog::Draw() {
    auto& gfx = platform::GetGraphics();
    // White first, so that a tint left by earlier drawing does not colour the receipt.
    gfx.SetColor(255, 255, 255);
    TDialog::Draw();
    const auto places = Places();
    for (int row = 0; row < ROWS; ++row) {
        const RowPlaces& place = *places[row];
        // Counts are drawn in the font Create measured them with, and the amounts below likewise.
        // A change of font must be made in both places or the right edges no longer line up.
        FontMenu22->Draw(Figures[row][COUNT], place[COUNT][0] + OffsetX, place[COUNT][1] + OffsetY, 0, 0, 0, 0, 0);
    }
    FontMenu22->Draw(Amount(GrandTotal), TOTAL_X + OffsetX, TOTAL_Y + OffsetY, 0, 0, 0, 0, 0);
    for (int row = 0; row < ROWS; ++row) {
        const RowPlaces& place = *places[row];
        FontMenu16->Draw(Figures[row][AMOUNT], place[AMOUNT][0] + OffsetX, place[AMOUNT][1] + OffsetY, 0, 0, 0, 0, 0);
    }
    return 0;
}

int TReceiptDialog::Kill() {
    Player->lotsalemade = 0;
    // A new empty journal takes the old one's place, so Player still has one to record into. With
    // lotsalemade at 0 the next receipt reads the sale list.
    Player->journal = TJournal::Create(JOURNAL_TITLE);
    if (SaleItemList) SaleItemList->Kill();
    GrandTotal = 0;
    TDialog::Kill();
    return 0;
}
