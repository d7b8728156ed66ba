/*
 * Builds the heroine's wardrobe and supplies the picture of the outfit being shown.
 * UpdatePlayerWardrobe starts from MakeBasicWardrobe and adds three outfits for each dress item
 * held, all through TDressList::AddNew, which shares ownership with the list and gives the outfit
 * a plain pointer back to it. The Load methods find an outfit by name and set its single graphic,
 * which Draw shows. RegisterWardrobePictures enters portraits and costumes in ImageBank under
 * names of the pattern those methods look up.
 */
#include "game/model/dress.h"

#include <algorithm>

#include "framework/base/color.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/game_object.h"
#include "game/model/item.h"
#include "game/model/player.h"
#include "platform/trace.h"

namespace {

// Sales bonus of a set's first outfit by its social bonus.
constexpr std::int32_t kSocialForSmallSalesBonus = 5;
constexpr std::int32_t kSmallSalesBonus = 200;
constexpr std::int32_t kSocialForLargeSalesBonus = 10;
constexpr std::int32_t kLargeSalesBonus = 500;
constexpr std::size_t kDescriptionLineLength = 15;

// Serves the two portrait loaders; the inventory loader builds its own object because it changes
// the picture's handle first.
std::shared_ptr<TGameObject> PictureAt(const std::string& bank_name, float x, float y) {
    auto picture = TGameObject::Create(ImageBank->Find(bank_name), x, y);
    picture->Color = TColor::Create(255, 255, 255, 1.0f);
    return picture;
}

}  // namespace

// Sets only the four texts. Bonuses stay 0, outdoor wear stays allowed, and there is no graphic or
// owning list until the list's methods supply them.
std::shared_ptr<TDress> TDress::Create(const std::string& name, const std::string& avatarname,
                                       const std::string& inventoryname, const std::string& description) {
    auto dress = std::make_shared<TDress>();
    dress->name = name;
    dress->avatarname = avatarname;
    dress->inventoryname = inventoryname;
    dress->description = description;
    return dress;
}

int TDress::Draw() {
    if (graphic) graphic->Draw();
    return 0;
}

int TDress::Kill() {
    // Remove drops the list's reference, so the outfit lives on only through other holders. For
    // them the cleared pointer makes a second call do nothing.
    if (DressList) DressList->Remove(this);
    DressList = nullptr;
    return 0;
}

// The effect methods add to what is there, so repeated calls accumulate and a negative amount
// lowers the bonus.
int TDress::AddEnduranceEffect(std::int32_t amount) {
    endurancebonus += amount;
    return 0;
}
int TDress::AddHealthEffect(std::int32_t amount) {
    healthbonus += amount;
    return 0;
}
int TDress::AddInspirationEffect(std::int32_t amount) {
    inspirationbonus += amount;
    return 0;
}
int TDress::AddRenownEffect(std::int32_t amount) {
    renownbonus += amount;
    return 0;
}
int TDress::AddSocialEffect(std::int32_t amount) {
    socialbonus += amount;
    return 0;
}
int TDress::AddStressEffect(std::int32_t amount) {
    stressbonus += amount;
    return 0;
}
int TDress::CanWearOutdoors(std::uint8_t flag) {
    canwearoutside = flag;
    return 0;
}

int TDress::ProcessDescription() {
    // Every 15 characters the last space before that point becomes a line break.
    std::size_t line_start = 0;
    // A rest of 15 characters or fewer stays on one line. "A roomy canvas smock" has 20: the
    // search back from index 15 finds the space at 14, giving "A roomy canvas&smock", and the next
    // line starts at 15 with 5 characters left.
    while (description.size() - line_start > kDescriptionLineLength) {
        const std::size_t limit = line_start + kDescriptionLineLength;
        const std::size_t space = description.rfind(' ', limit);
        // With no space inside the current line, nothing is inserted and the scan moves on 15
        // characters. This keeps long words whole and guarantees that the loop advances.
        if (space == std::string::npos || space < line_start) {
            line_start = limit;
            continue;
        }
        description[space] = '&';
        line_start = space + 1;
    }
    return 0;
}

std::shared_ptr<TDress> TDressList::AddNew(const std::string& name, const std::string& avatarname,
                                           const std::string& inventoryname, const std::string& description) {
    auto dress = TDress::Create(name, avatarname, inventoryname, description);
    // This pointer does not own the list and is valid only while the list lives; TDress::Kill
    // clears it.
    dress->DressList = this;
    Items.push_back(dress);
    totaldresses = static_cast<std::uint16_t>(Items.size());
    return dress;
}

int TDressList::AddNewSet(const TItem& item) {
    static constexpr const char* kLetters[] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) {
        // The item's description texts serve as picture names here: the first is the portrait
        // prefix, the second the inventory picture, each with the set letter added. The last two
        // are joined into the outfit's description. "Sun Dress" yields "Sun Dress 1" with letter A
        // up to "Sun Dress 3" with C.
        auto dress = AddNew(item.name + " " + std::to_string(k + 1), item.description[0] + kLetters[k],
                            item.description[1] + kLetters[k], item.description[2] + item.description[3]);
        dress->socialbonus = item.Stat[0];
        dress->endurancebonus = item.Stat[1];
        dress->healthbonus = item.Stat[2];
        dress->stressbonus = item.Stat[3];
        dress->renownbonus = item.Stat[4];
        dress->inspirationbonus = item.Stat[5];
        if (k == 0) {
            // The match is exact: a social bonus of 5 gives 200 and 10 gives 500, while 7 gives
            // nothing. The second and third outfits keep a sales bonus of 0.
            if (dress->socialbonus == kSocialForSmallSalesBonus) dress->salesbonus = kSmallSalesBonus;
            if (dress->socialbonus == kSocialForLargeSalesBonus) dress->salesbonus = kLargeSalesBonus;
        }
    }
    return 0;
}

// Names are not checked for duplicates when added, so the earliest outfit of a name wins.
std::shared_ptr<TDress> TDressList::Find(const std::string& name) const {
    for (const auto& dress : Items) {
        if (dress && dress->name == name) return dress;
    }
    return nullptr;
}

void TDressList::Remove(const TDress* dress) {
    // Compares addresses, not names, so another outfit with the same name stays.
    std::erase_if(Items, [dress](const std::shared_ptr<TDress>& d) { return d.get() == dress; });
    totaldresses = static_cast<std::uint16_t>(Items.size());
}

std::shared_ptr<TDress> TDressList::LoadAvatarDress(const std::string& name) {
    auto dress = Find(name);
    if (!dress) {
        platform::Trace("TDressList.LoadAvatarDress(): " + name + " not found.");
        return nullptr;
    }
    const std::string mood = Player ? Player->mood : std::string("_MoodA");
    // Prefix and mood form the bank name, as in "avatar01_TypeA" + "_MoodA". The outfit returned
    // is the list's own object, so this replaces whatever picture it carried before.
    dress->graphic = PictureAt(dress->avatarname + mood, PORTRAIT_X, PORTRAIT_Y);
    return dress;
}

std::shared_ptr<TDress> TDressList::LoadItineraryDress(const std::string& name) {
    auto dress = Find(name);
    if (!dress) {
        platform::Trace("TDressList.LoadItineraryDress(): " + name + " not found.");
        return nullptr;
    }
    const std::string mood = Player ? Player->mood : std::string("_MoodA");
    dress->graphic = PictureAt(dress->avatarname + mood, ITINERARY_X, ITINERARY_Y);
    return dress;
}

std::shared_ptr<TDress> TDressList::LoadInventoryDress(const std::string& name) {
    auto dress = Find(name);
    if (!dress) {
        platform::Trace("TDressList.LoadInventoryDress(): " + name + " not found.");
        return nullptr;
    }
    auto picture = ImageBank->Find(dress->inventoryname);
    // The inventory places its outfit picture by the top-left corner.
    if (picture) picture->MidHandle(0);
    dress->graphic = TGameObject::Create(picture, INVENTORY_X, INVENTORY_Y);
    dress->graphic->Color = TColor::Create(255, 255, 255, 1.0f);
    return dress;
}

int TDressList::Kill() {
    totaldresses = 0;
    // Each outfit's Kill erases it from Items, which would invalidate a loop over Items itself.
    // The copy also keeps the outfits alive until their Kill has returned.
    const auto outfits = Items;
    for (const auto& dress : outfits) {
        if (dress) dress->Kill();
    }
    return 0;
}

std::shared_ptr<TDressList> MakeBasicWardrobe() {
    auto wardrobe = std::make_shared<TDressList>();
    auto work = wardrobe->AddNew(WORK_CLOTHES, "avatar01_TypeA", "costume01",
                                 "Paint-flecked jeans and a&shirt with pockets for&every pencil.");
    work->AddSocialEffect(5);
    // The name follows the player's jammies when there is a player, so Find must be given that
    // name and not always PAJAMAS.
    auto night = wardrobe->AddNew(Player ? Player->jammies : std::string(PAJAMAS), "avatar02_TypeA", "costume02",
                                  "Soft flannel with little&moons on it. Not for&going out.");
    night->AddStressEffect(-5);
    night->AddHealthEffect(10);
    night->CanWearOutdoors(0);
    auto smock = wardrobe->AddNew(ARTISTS_SMOCK, "avatar03_TypeA", "costume03",
                                  "A roomy canvas smock that&has seen every colour&there is.");
    smock->AddEnduranceEffect(10);
    smock->AddStressEffect(-5);
    smock->AddInspirationEffect(2);
    return wardrobe;
}

std::shared_ptr<TDressList> UpdatePlayerWardrobe() {
    auto wardrobe = MakeBasicWardrobe();
    if (!Player) return wardrobe;
    // Cleared first so that a ruffle dress no longer held does not leave the mark set.
    Player->hasruffledress = 0;
    for (const char* dress_item : DRESS_ITEMS) {
        auto found = Player->inventory.find(dress_item);
        // An item can remain in the inventory map with a count of 0; such an entry adds no
        // outfits.
        if (found == Player->inventory.end() || !found->second || found->second->count <= 0) continue;
        wardrobe->AddNewSet(*found->second);
        // The conversion to std::string compares the text; two plain character pointers would
        // compare addresses.
        if (std::string(dress_item) == RUFFLE_DRESS) Player->hasruffledress = TPlayer::RUFFLE_SET_HELD;
    }
    return wardrobe;
}

void RegisterWardrobePictures() {
    if (!ImageBank) return;
    static constexpr const char* kMoods[] = {"_MoodA", "_MoodB", "_MoodC", "_MoodD"};
    static constexpr const char* kTypes[] = {"A", "B", "C"};
    auto add = [](const std::string& name) {
        if (!ImageBank->FindTImage(name)) ImageBank->Load(name, "", -1, 1);
    };
    for (int set = 1; set <= 8; ++set) {
        // Appended rather than glued behind a literal: GCC 12 at -O3 misreads that as an
        // overlapping copy (-Wrestrict).
        std::string number = "0";
        number += std::to_string(set);
        // Sets 1 to 3 have type A only and a costume name without a letter: "costume01" against
        // "costume04_A". That makes 5 pictures for each of these and 15 for each of the other five
        // sets, 90 in all.
        const bool built_in = set <= 3;
        for (const char* type : kTypes) {
            for (const char* mood : kMoods) add("avatar" + number + "_Type" + type + mood);
            add(built_in ? "costume" + number : "costume" + number + "_" + type);
            if (built_in) break;
        }
    }
}
