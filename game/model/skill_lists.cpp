/*
 * Creates the named entries of two parallel skill lists and keeps a 16-bit count beside each
 * list's items.
 */
#include "game/model/skill_lists.h"

std::shared_ptr<TProgressedSkillList> ProgressedSkillList;
std::shared_ptr<TMasteredSkillList> MasteredSkillList;

// The entry has no owner until Append sets one, and until then its Kill does nothing.
std::shared_ptr<TProgressedSkill> TProgressedSkill::Create(const std::string& name) {
    auto skill = std::make_shared<TProgressedSkill>();
    skill->skillname = name;
    return skill;
}

std::shared_ptr<TProgressedSkill> TProgressedSkillList::AddNew(const std::string& name) {
    auto skill = Append(this, name);
    // Taken from the list's size rather than incremented, so entries that have left since the last
    // addition drop out of the count here.
    totalprogressedskills = static_cast<std::uint16_t>(Items.size());
    return skill;
}

int TProgressedSkillList::Kill() {
    Clear();
    totalprogressedskills = 0;
    return 0;
}

std::shared_ptr<TMasteredSkill> TMasteredSkill::Create(const std::string& name) {
    auto skill = std::make_shared<TMasteredSkill>();
    skill->skillname = name;
    return skill;
}

std::shared_ptr<TMasteredSkill> TMasteredSkillList::AddNew(const std::string& name) {
    auto skill = Append(this, name);
    totalskills = static_cast<std::uint16_t>(Items.size());
    return skill;
}

int TMasteredSkillList::Kill() {
    Clear();
    totalskills = 0;
    return 0;
}
