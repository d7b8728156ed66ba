#pragma once
// A dialogue page (".dif"): its lines, four choices with their conditions, the requirements
// that let it open a visit, and its rewards.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/stream.h"

class TDIF_File {
public:
    static constexpr int LINES = 27;
    static constexpr int CHOICES = 4;
    static constexpr int CHOICE_TESTS = 5;
    static constexpr int ENTRIES = 10;
    static constexpr int SALE_SLOTS = 5;
    // pagetype of a page after which the scene ends.
    static constexpr std::uint16_t END_PAGE = 2;

    virtual ~TDIF_File() = default;

    std::uint16_t pagetype = 0;
    std::array<std::int32_t, CHOICES> ifmoney{};
    std::array<std::array<std::string, CHOICE_TESTS>, CHOICES> ifskill;
    std::array<std::array<std::uint16_t, CHOICE_TESTS>, CHOICES> ifskillamount{};
    std::array<std::array<std::string, CHOICE_TESTS>, CHOICES> ifitem;
    std::array<std::array<std::uint16_t, CHOICE_TESTS>, CHOICES> ifitemamount{};
    std::array<std::array<std::uint16_t, CHOICE_TESTS>, CHOICES> ifitemtype{};
    std::array<std::array<std::int32_t, ENTRIES>, CHOICES> ifstat{};
    std::array<std::string, CHOICES> iflink;
    std::array<std::string, CHOICES> elselink;
    std::int32_t requirementmoney = 0;
    std::array<std::string, ENTRIES> requirementitem;
    std::array<std::uint16_t, ENTRIES> requirementitemtype{};
    std::array<std::int32_t, ENTRIES> requirementitembonus{};
    std::array<std::string, ENTRIES> requirementskill;
    std::array<std::int32_t, ENTRIES> requirementskillbonus{};
    std::array<std::int32_t, ENTRIES> requirementstats{};
    std::uint16_t reqTOD = 0;
    std::uint16_t reqDOW = 0;
    std::uint16_t reqDOWI = 0;
    std::uint16_t reqMOY = 0;
    std::uint16_t reqYOGI = 0;
    std::array<std::string, SALE_SLOTS> saleitem;
    std::array<std::uint16_t, SALE_SLOTS> saleitemtype{};
    std::array<std::int32_t, SALE_SLOTS> saleitemvalue{};
    std::array<std::string, ENTRIES> rewarditem;
    std::array<std::uint16_t, ENTRIES> rewarditemType{};
    std::array<std::int32_t, ENTRIES> rewarditembonus{};
    std::array<std::string, ENTRIES> rewardskill;
    std::array<std::int32_t, ENTRIES> rewardskillbonus{};
    std::int32_t rewardmoney = 0;
    std::array<std::int32_t, ENTRIES> rewardstats{};
    std::array<std::string, LINES> Speakers_Lines;
    // Each choice: first text line, second text line, link.
    std::array<std::string, 3> Selection1;
    std::array<std::string, 3> Selection2;
    std::array<std::string, 3> Selection3;
    std::array<std::string, 3> Selection4;
    std::string Speaker_addy;
    std::string supportgraphic_addy;
    std::string dif_addy;
    // Set by the page player while a cross-fade runs; never stored.
    std::string crossfadeaddy;

    // Choice k (0 to 3).
    std::array<std::string, 3>& Selection(int k);
    const std::array<std::string, 3>& Selection(int k) const;

    // The page "incbin::Data/dif files/" + the file name of `name` (any folder dropped, "\"
    // counting as "/"), or none when it cannot be opened or is shorter than a page.
    static std::shared_ptr<TDIF_File> LoadDifFile(const std::string& name);
    // The same page from the memory image of the embedded file.
    static std::shared_ptr<TDIF_File> LoadDifBinaryFile(const std::string& name);
    // An empty page.
    static std::shared_ptr<TDIF_File> CreateNewFile();
    // Writes the page in the layout the readers read; throws "Failed to create '.dif' file."
    // when the file cannot be written, and returns -1 when ConfirmFileReplace declines.
    int SaveDifFile(const std::string& path);
    void WriteDifStream(platform::Stream& stream) const;
};

// The page name a link leads to: the text after its last "/" or "\" (".dif" kept).
std::string PageFileName(const std::string& link);

// A deep copy the scenes play, so that directory pages never change; the cross-fade picture
// is not copied. None (with a trace line) for no page.
std::shared_ptr<TDIF_File> CopyDialog(const std::shared_ptr<TDIF_File>& page);

// The page being played.
extern std::shared_ptr<TDIF_File> CurrentDif;
