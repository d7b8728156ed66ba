#pragma once
// The bank of shared pictures, looked up by name in any case.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/shell/bank_names.h"
#include "framework/shell/game_image.h"

class TImageBank {
public:
    virtual ~TImageBank() = default;

    // Keys are the entries' upper-case names, in byte order.
    std::map<std::string, std::shared_ptr<TGameImage>, UpperNameLess> Entries;
    std::string Path;
    std::string Ext = ".png";

    virtual std::int64_t CalcRAM();
    virtual std::int64_t CalcVRAM();
    virtual int SetPath(const std::string& path);
    // A later load under the same name replaces the earlier entry.
    virtual int Load(const std::string& name, const std::string& key, int flags, int mid);
    virtual int LoadNoMid(const std::string& name, const std::string& key, int flags);
    virtual int LoadAnim(const std::string& name, int cellW, int cellH, int first, int count, int flags, int mid);
    // The bank's own entry; a missing name is fatal while BankErrorOnMissing is set.
    virtual std::shared_ptr<TGameImage> Find(std::string_view name);
    // Never reports: nullptr when missing.
    virtual platform::ImagePtr FindTImage(std::string_view name);
    virtual int Precache();
};

extern std::shared_ptr<TImageBank> ImageBank;
