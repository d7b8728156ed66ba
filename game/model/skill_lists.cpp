#include "game/model/skill_lists.h"

#include "game/model/owned_list.h"

std::shared_ptr<TProgressedSkillList> ProgressedSkillList;
std::shared_ptr<TMasteredSkillList> MasteredSkillList;

std::shared_ptr<TProgressedSkill> TProgressedSkill::Create(const std::string& name) {
    auto skill = std::make_shared<TProgressedSkill>();
    skill->skillname = name;
    return skill;
}

int TProgressedSkill::Kill() {
    if (TProgressedSkillList* list = owner) {
        owner = nullptr;
        list->Remove(this);
    }
    return 0;
}

TProgressedSkillList::~TProgressedSkillList() { ClearOwnedEntries(Items, &TProgressedSkill::owner); }

std::shared_ptr<TProgressedSkill> TProgressedSkillList::AddNew(const std::string& name) {
    auto skill = TProgressedSkill::Create(name);
    skill->owner = this;
    Items.push_back(skill);
    totalprogressedskills = static_cast<std::uint16_t>(Items.size());
    return skill;
}

int TProgressedSkillList::Kill() {
    ClearOwnedEntries(Items, &TProgressedSkill::owner);
    totalprogressedskills = 0;
    return 0;
}

void TProgressedSkillList::Remove(const TProgressedSkill* skill) {
    RemoveOwnedEntry(Items, skill);
}

std::shared_ptr<TMasteredSkill> TMasteredSkill::Create(const std::string& name) {
    auto skill = std::make_shared<TMasteredSkill>();
    skill->skillname = name;
    return skill;
}

int TMasteredSkill::Kill() {
    if (TMasteredSkillList* list = owner) {
        owner = nullptr;
        list->Remove(this);
    }
    return 0;
}

TMasteredSkillList::~TMasteredSkillList() { ClearOwnedEntries(Items, &TMasteredSkill::owner); }

std::shared_ptr<TMasteredSkill> TMasteredSkillList::AddNew(const std::string& name) {
    auto skill = TMasteredSkill::Create(name);
    skill->owner = this;
    Items.push_back(skill);
    totalskills = static_cast<std::uint16_t>(Items.size());
    return skill;
}

int TMasteredSkillList::Kill() {
    ClearOwnedEntries(Items, &TMasteredSkill::owner);
    totalskills = 0;
    return 0;
}

void TMasteredSkillList::Remove(const TMasteredSkill* skill) {
    RemoveOwnedEntry(Items, skill);
}
