#pragma once
// A bank of sounds (effects or spoken lines), looked up by name in any case.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/shell/bank_names.h"
#include "framework/shell/game_sound.h"

class TSoundBank {
public:
    virtual ~TSoundBank() = default;

    std::map<std::string, std::shared_ptr<TGameSound>, UpperNameLess> Entries;
    std::string Path;
    std::string Ext = ".wav";

    virtual int SetPath(const std::string& path);
    virtual int Load(const std::string& name, float pitch, float volume, const std::string& key, int flags);
    virtual std::shared_ptr<TGameSound> Find(std::string_view name);
};

extern std::shared_ptr<TSoundBank> SoundBank;
extern std::shared_ptr<TSoundBank> SpeechBank;

// Makes the three banks with the game object's image, sound and speech paths.
void CreateBanks();
