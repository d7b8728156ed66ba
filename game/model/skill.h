#pragma once
// Skill records and their table file (".skl"). No skill table ships and nothing creates the
// reader; skillmap stays empty, but the family is kept whole beside the item and task files.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/stream.h"

class TGameObject;

class TSkill {
public:
    virtual ~TSkill() = default;

    std::string name;
    std::array<std::string, 4> description;
    std::int32_t experience_needed = 0;
    std::int32_t experience = 0;
    std::string skill_needed;
    std::string icon_addy;
    std::shared_ptr<TGameObject> icon;
};

using TSkillMap = std::map<std::string, std::shared_ptr<TSkill>>;

extern std::shared_ptr<TSkillMap> skillmap;

// A new skill with every field of `skill` but the experience gained.
std::shared_ptr<TSkill> CopySkill(const std::shared_ptr<TSkill>& skill);

class TSKL_FILE {
public:
    virtual ~TSKL_FILE() = default;

    std::int32_t total_skills = 0;
    std::string skl_addy;

    // Replaces skillmap by the records of the file skl_addy; fatal when it cannot be opened.
    void LoadSklFile();
    // Writes total_skills and the skills of skillmap in name order.
    void WriteSklStream(platform::Stream& stream);
};
