#pragma once
// Outfits of the heroine's wardrobe: what she looks like and the fixed bonuses each adds to
// the day and work rules.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TGameObject;
class TItem;
class TDressList;

class TDress {
public:
    virtual ~TDress() = default;

    std::shared_ptr<TGameObject> graphic;  // the picture loaded last (portrait, itinerary, inventory)
    std::string name;
    std::string avatarname;     // portrait prefix; the mood suffix is appended
    std::string inventoryname;  // inventory picture
    TDressList* DressList = nullptr;
    std::uint8_t beingworn = 0;
    std::string description;  // "&" breaks lines
    std::int32_t healthbonus = 0;
    std::int32_t endurancebonus = 0;
    std::int32_t socialbonus = 0;
    std::int32_t renownbonus = 0;
    std::int32_t stressbonus = 0;
    std::int32_t inspirationbonus = 0;
    std::int32_t salesbonus = 0;
    std::uint8_t canwearoutside = 1;

    static std::shared_ptr<TDress> Create(const std::string& name, const std::string& avatarname,
                                          const std::string& inventoryname, const std::string& description);
    virtual int Draw();
    // Leaves its wardrobe.
    virtual int Kill();
    virtual int AddEnduranceEffect(std::int32_t amount);
    virtual int AddHealthEffect(std::int32_t amount);
    virtual int AddInspirationEffect(std::int32_t amount);
    virtual int AddRenownEffect(std::int32_t amount);
    virtual int AddSocialEffect(std::int32_t amount);
    virtual int AddStressEffect(std::int32_t amount);
    virtual int CanWearOutdoors(std::uint8_t flag);
    // Breaks the description into lines of about 15 characters at spaces.
    virtual int ProcessDescription();
};

class TDressList {
public:
    TDressList() = default;
    TDressList(const TDressList&) = delete;
    TDressList& operator=(const TDressList&) = delete;
    virtual ~TDressList() = default;

    std::vector<std::shared_ptr<TDress>> Items;
    std::uint16_t totaldresses = 0;

    virtual std::shared_ptr<TDress> AddNew(const std::string& name, const std::string& avatarname,
                                           const std::string& inventoryname, const std::string& description);
    // Three outfits for a dress item, named after it with 1, 2 and 3.
    virtual int AddNewSet(const TItem& item);
    // The outfit with its portrait for the current mood at the hub's place; none when absent.
    virtual std::shared_ptr<TDress> LoadAvatarDress(const std::string& name);
    // The same portrait at the itinerary's place.
    virtual std::shared_ptr<TDress> LoadItineraryDress(const std::string& name);
    // The outfit with its inventory picture, placed by its top-left corner.
    virtual std::shared_ptr<TDress> LoadInventoryDress(const std::string& name);
    virtual int Kill();

    std::shared_ptr<TDress> Find(const std::string& name) const;
    void Remove(const TDress* dress);
};

class TAvatarData {
public:
    virtual ~TAvatarData() = default;

    std::string id;
    std::uint8_t gender = 0;
};

// The built-in outfits and the five dress items, in wardrobe order.
inline constexpr const char* WORK_CLOTHES = "Work Clothes";
inline constexpr const char* PAJAMAS = "Pajamas";
inline constexpr const char* ARTISTS_SMOCK = "Artist's Smock";
inline constexpr const char* DRESS_ITEMS[] = {"Sun Dress", "Floral Dress", "Kimono Dress", "Mod Dress", "Ruffle Dress"};
inline constexpr const char* RUFFLE_DRESS = "Ruffle Dress";

// Where the heroine's pictures stand (centres).
inline constexpr float PORTRAIT_X = 301, PORTRAIT_Y = 294;
inline constexpr float ITINERARY_X = 198, ITINERARY_Y = 325;
inline constexpr float INVENTORY_X = 312, INVENTORY_Y = 337;

// A new wardrobe with the three built-in outfits.
std::shared_ptr<TDressList> MakeBasicWardrobe();
// The built-in outfits and the set of every dress item the heroine holds; also notes whether
// the ruffle set is among them.
std::shared_ptr<TDressList> UpdatePlayerWardrobe();

// Puts the heroine's outfit pictures into the image bank (centred), those not there yet.
void RegisterWardrobePictures();
