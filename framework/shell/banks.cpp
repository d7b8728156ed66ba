/*
 * Creates the image, sound and speech banks and implements their loading and lookup. CreateBanks
 * needs Game with its paths already set. A load builds a file path, fills a new entry and stores
 * it under the entry's name; Find later returns that shared entry. Image lookups also start
 * decoding and tell Game->Pictures what was asked for.
 */
#include <string>

#include "framework/base/draw_helpers.h"
#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/base/text_helpers.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/picture_preparer.h"
#include "framework/shell/sound_bank.h"

std::shared_ptr<TImageBank> ImageBank;
std::shared_ptr<TSoundBank> SoundBank;
std::shared_ptr<TSoundBank> SpeechBank;

void CreateBanks() {
    ImageBank = std::make_shared<TImageBank>();
    ImageBank->SetPath(Game->ImagePath);
    SoundBank = std::make_shared<TSoundBank>();
    SoundBank->SetPath(Game->SoundPath);
    SpeechBank = std::make_shared<TSoundBank>();
    SpeechBank->SetPath(Game->SpeechPath);
}

// The slash test keeps a dot in a folder from counting as an extension: "v1.2/logo" has its dot at
// 2 and slash at 4, so the default is added, while "logo.jpg" keeps its own. The bank path is
// glued on as it is, so it must already end in a folder mark, which SetPath sees to.
std::string BankLoadPath(const std::string& bankPath, const std::string& name, const std::string& defaultExt) {
    const std::string::size_type dot = name.rfind('.');
    const std::string::size_type slash = name.find_last_of("/\\");
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || slash < dot);
    if (!hasExt) return bankPath + name + defaultExt;
    return bankPath + name.substr(0, dot) + "." + name.substr(dot + 1);
}

// ---- TImageBank ----

int TImageBank::SetPath(const std::string& path) {
    Path = FixPath(path);
    return 0;
}

int TImageBank::Load(const std::string& name, const std::string& key, int flags, int mid) {
    auto entry = std::make_shared<TGameImage>();
    entry->Load(BankLoadPath(Path, name, Ext), flags, mid);
    // The key replaces the name only after the entry has loaded, and before that name is used to
    // store it. Loading under a name already present replaces the bank's entry; holders of the old
    // shared pointer keep the old image.
    if (!key.empty()) entry->name = UpperCase(key);
    Entries.insert_or_assign(entry->name, entry);
    return 0;
}

int TImageBank::LoadNoMid(const std::string& name, const std::string& key, int flags) {
    return Load(name, key, flags, 0);
}

int TImageBank::LoadAnim(const std::string& name, int cellW, int cellH, int first, int count, int flags, int mid) {
    auto entry = std::make_shared<TGameImage>();
    // Unlike Load, this always appends the bank's extension, so `name` must come without one. Any
    // `mid` other than 1 is passed as 0.
    entry->LoadAnim(Path + name + Ext, cellW, cellH, first, count, flags, mid == 1 ? 1 : 0);
    Entries.insert_or_assign(entry->name, entry);
    return 0;
}

std::shared_ptr<TGameImage> TImageBank::Find(std::string_view name) {
    auto it = Entries.find(name);
    if (it != Entries.end()) {
        // A screen asks for its pictures before it first draws them: the decoding starts now,
        // beside the screen's other pictures, instead of one after the other in that frame.
        if (it->second && it->second->image) {
            it->second->image->Prefetch();
            if (Game && Game->Pictures) Game->Pictures->AskedBank(name, it->second->image);
        }
        return it->second;
    }
    if (BankErrorOnMissing != 0) {
        ErrorLog("Image '" + UpperCase(std::string(name)) + "' was Not found in the ImageBank", 1);
    }
    return nullptr;
}

// Returns the picture itself rather than its entry. A missing name gives null without an error
// log, whatever BankErrorOnMissing says, so this suits callers that only want to try a name.
platform::ImagePtr TImageBank::FindTImage(std::string_view name) {
    auto it = Entries.find(name);
    if (it == Entries.end() || !it->second) return nullptr;
    if (it->second->image) {
        it->second->image->Prefetch();
        if (Game && Game->Pictures) Game->Pictures->AskedBank(name, it->second->image);
    }
    return it->second->image;
}

int TImageBank::Precache() {
    for (auto& [key, entry] : Entries) {
        if (entry && entry->image) PrecacheImage(*entry->image);
    }
    return 0;
}

std::int64_t TImageBank::CalcRAM() {
    std::int64_t sum = 0;
    for (auto& [key, entry] : Entries) sum += entry->CalcRAM();
    // Dividing the total once loses less than one unit; dividing each entry would lose a fraction
    // per image.
    return sum / 1024;
}

std::int64_t TImageBank::CalcVRAM() {
    std::int64_t sum = 0;
    for (auto& [key, entry] : Entries) sum += entry->CalcVRAM();
    return sum / 1024;
}

// ---- TSoundBank ----

int TSoundBank::SetPath(const std::string& path) {
    Path = FixPath(path);
    return 0;
}

int TSoundBank::Load(const std::string& name, float pitch, float volume, const std::string& key, int flags) {
    auto entry = std::make_shared<TGameSound>();
    entry->Load(BankLoadPath(Path, name, Ext), flags);
    // Pitch and volume are set after the load, so the arguments win over anything the load leaves
    // there.
    entry->pitch = pitch;
    entry->volume = volume;
    if (!key.empty()) entry->name = UpperCase(key);
    Entries.insert_or_assign(entry->name, entry);
    return 0;
}

std::shared_ptr<TGameSound> TSoundBank::Find(std::string_view name) {
    auto it = Entries.find(name);
    if (it != Entries.end()) return it->second;
    if (BankErrorOnMissing != 0) {
        ErrorLog("Sound '" + UpperCase(std::string(name)) + "' was not found in the SoundBank", 1);
    }
    return nullptr;
}
