// Market sales at a venue: the offer a sell command makes, the visitors who buy, the top-up to
// the venue's floor when the visit ends; and the commission display of a phone call.
#include "game/scenes/dialog_screen.h"

#include <algorithm>
#include <limits>

#include "framework/base/number_helpers.h"
#include "game/hub/action_dialog.h"
#include "game/model/page_command.h"
#include "game/model/player.h"
#include "game/model/sale_item.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace {

// Offers at this chance or more are remembered for the top-up.
constexpr std::int32_t kCappedChance = 15;
constexpr std::int32_t kPercent = 100;
// A venue without a size of its own sees this many visitors.
constexpr std::int32_t kFixedVisitors = 100;
constexpr std::int32_t kLoneVisitor = 1;

// The counter stops at 65535, the top of its 16 bits, instead of wrapping round to 0.
void CountSale(TSaleItem& record) {
    if (record.howmanysold < std::numeric_limits<std::uint16_t>::max()) ++record.howmanysold;
}

}  // namespace

// Zero renown gives one visitor whatever the venue's size. Otherwise renown is a percentage of
// venuemax, rounded down: a venuemax of 75 at renown 50 gives 37.5, so 37 visitors.
std::int32_t TDialogScreen::DetermineVisitors() const {
    if (!Player || Player->renown == 0) return kLoneVisitor;
    if (venuemax == 0) return kFixedVisitors;
    const float share = static_cast<float>(Player->renown) / 100.0f;
    return TruncToInt(static_cast<float>(venuemax) * share);
}

// Each visitor draws a number from 1 to 100 and buys one piece if it is no higher than the chance,
// so a chance of 15 sells to about 15 in 100. The record is added before the item is looked up: an
// offer of something the player does not have still leaves a record, with nothing sold by this
// call.
void TDialogScreen::MakeOffer(const TPageCommand& command) {
    if (!SaleItemList) SaleItemList = std::make_shared<TSaleItemList>();
    const auto record = SaleItemList->AddNew(command.name, command.chance, command.price);
    platform::SeedRandomFromClock();
    const auto item = Player->FindItem(command.name);
    if (!item) return;
    item->saleschance = command.chance;
    item->value = command.price;
    const int visitors = std::clamp<std::int32_t>(DetermineVisitors(), 0, std::numeric_limits<std::uint16_t>::max());
    // Takes a sold-out item off the top-up list and keeps totalcapitems equal to the list's size.
    auto drop = [this, &item] {
        if (capup && capup->erase(item->name) > 0) totalcapitems = static_cast<std::int32_t>(capup->size());
    };
    if (command.chance >= kCappedChance) {
        if (!capup) capup = std::make_shared<std::map<std::string, std::shared_ptr<TSaleItem>>>();
        (*capup)[item->name] = record;
        totalcapitems = static_cast<std::int32_t>(capup->size());
    }
    for (int visitor = 0; visitor < visitors; ++visitor) {
        const int draw = platform::Rand(1, kPercent);
        if (draw <= command.chance && item->count > 0) {
            CountSale(*record);
            SaleItemList->totalearned = SaturatedAdd(SaleItemList->totalearned, command.price);
            Player->money = SaturatedAdd(Player->money, command.price);
            item->count -= 1;
            if (item->count < 1) {
                item->count = 0;
                drop();
            }
        } else if (item->count < 1) {
            item->count = 0;
            drop();
            break;
        }
        // Tested after the sale, so the sale that crosses the cap stands: with a cap of 100 and a
        // price of 30, selling stops at 120. The total runs across all offers in SaleItemList, not
        // just this one.
        if (SaleItemList->totalearned >= earningscap) break;
    }
}

// Sells one piece a pass of an item picked at random from the remembered offers, with no chance
// roll, until the earnings reach the floor or the list is empty. With a floor of 100, 80 earned
// and a price of 30, one sale brings the total to 110 and ends it.
int TDialogScreen::CapUpSales() {
    if (!capup || !SaleItemList || !Player) return 0;
    // The map cannot be indexed by a random number, so its names are copied to a vector. This must
    // be done again after each erase, or a draw could pick a name that is gone.
    auto rebuild = [this] {
        capitemnames.clear();
        for (const auto& [itemname, record] : *capup) capitemnames.push_back(itemname);
        totalcapitems = static_cast<std::int32_t>(capup->size());
    };
    rebuild();
    platform::SeedRandomFromClock();
    while (!capup->empty()) {
        const std::string itemname =
            capitemnames[static_cast<std::size_t>(platform::Rand(0, static_cast<int>(capitemnames.size()) - 1))];
        const auto item = Player->FindItem(itemname);
        const auto record = SaleItemList->Find(itemname);
        if (item && record && item->count > 0) {
            CountSale(*record);
            SaleItemList->totalearned = SaturatedAdd(SaleItemList->totalearned, record->saleprice);
            Player->money = SaturatedAdd(Player->money, record->saleprice);
            item->count -= 1;
        }
        // Sold out, or nothing left to sell it by: it leaves the list, so the loop ends.
        if (!item || !record || item->count <= 0) {
            capup->erase(itemname);
            rebuild();
        }
        if (SaleItemList->totalearned >= earningsfloor) break;
    }
    return 0;
}

// ---------------------------------------------------------------- commission display

int TDialogScreen::LoadCommissionDisplay() {
    // Built ahead of time but inactive. Showing and hiding work on this one object, so hiding it
    // does not destroy it.
    CommissionDisplay = TActionDialog::CreateTaskListActionDialog(1);
    if (CommissionDisplay) CommissionDisplay->Active = 0;
    return 0;
}

int TDialogScreen::ShowCommissionDisplay() {
    if (CommissionDisplay) CommissionDisplay->Start();
    return 0;
}

int TDialogScreen::HideCommissionDisplay() {
    if (CommissionDisplay) CommissionDisplay->Active = 0;
    return 0;
}

// A display that was not created counts as inactive, so a true result also means the pointer can
// be used.
std::uint8_t TDialogScreen::ActiveCommissionDisplay() const {
    return CommissionDisplay && CommissionDisplay->Active != 0 ? 1 : 0;
}
