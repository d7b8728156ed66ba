#pragma once
// Lists of skills the heroine progressed in and mastered. The hub reads the progressed list;
// nothing in play adds to either.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/owned_list.h"

// A skill named in a list that it can leave on its own.
template <class List>
class TSkillRecord {
public:
    std::string skillname;
    List* owner = nullptr;

    // Leaves its list.
    int Kill() {
        if (List* list = owner) {
            owner = nullptr;
            list->Remove(this);
        }
        return 0;
    }
};

// The entries of a skill list, which know the list while they are in it.
template <class Entry, class List>
class TSkillRecordList {
public:
    TSkillRecordList() = default;
    TSkillRecordList(const TSkillRecordList&) = delete;
    TSkillRecordList& operator=(const TSkillRecordList&) = delete;
    ~TSkillRecordList() { ClearOwnedEntries(Items, &Entry::owner); }

    OwnedEntries<Entry> Items;

    void Remove(const TSkillRecord<List>* skill) { RemoveOwnedEntry<Entry>(Items, static_cast<const Entry*>(skill)); }

protected:
    std::shared_ptr<Entry> Append(List* list, const std::string& name) {
        auto skill = Entry::Create(name);
        skill->owner = list;
        Items.push_back(skill);
        return skill;
    }
    void Clear() { ClearOwnedEntries(Items, &Entry::owner); }
};

class TProgressedSkillList;
class TMasteredSkillList;

class TProgressedSkill : public TSkillRecord<TProgressedSkillList> {
public:
    static std::shared_ptr<TProgressedSkill> Create(const std::string& name);
};

class TProgressedSkillList : public TSkillRecordList<TProgressedSkill, TProgressedSkillList> {
public:
    std::uint16_t totalprogressedskills = 0;

    std::shared_ptr<TProgressedSkill> AddNew(const std::string& name);
    int Kill();
};

class TMasteredSkill : public TSkillRecord<TMasteredSkillList> {
public:
    static std::shared_ptr<TMasteredSkill> Create(const std::string& name);
};

class TMasteredSkillList : public TSkillRecordList<TMasteredSkill, TMasteredSkillList> {
public:
    std::uint16_t totalskills = 0;

    std::shared_ptr<TMasteredSkill> AddNew(const std::string& name);
    int Kill();
};

extern std::shared_ptr<TProgressedSkillList> ProgressedSkillList;
extern std::shared_ptr<TMasteredSkillList> MasteredSkillList;
