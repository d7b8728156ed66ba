#pragma once
// Lists of skills the heroine progressed in and mastered. The hub reads the progressed list;
// nothing in play adds to either.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TProgressedSkillList;
class TMasteredSkillList;

class TProgressedSkill {
public:
    std::string skillname;
    TProgressedSkillList* owner = nullptr;

    static std::shared_ptr<TProgressedSkill> Create(const std::string& name);
    // Leaves its list.
    int Kill();
};

class TProgressedSkillList {
public:
    TProgressedSkillList() = default;
    TProgressedSkillList(const TProgressedSkillList&) = delete;
    TProgressedSkillList& operator=(const TProgressedSkillList&) = delete;
    ~TProgressedSkillList();

    std::vector<std::shared_ptr<TProgressedSkill>> Items;
    std::uint16_t totalprogressedskills = 0;

    std::shared_ptr<TProgressedSkill> AddNew(const std::string& name);
    int Kill();
    void Remove(const TProgressedSkill* skill);
};

class TMasteredSkill {
public:
    std::string skillname;
    TMasteredSkillList* owner = nullptr;

    static std::shared_ptr<TMasteredSkill> Create(const std::string& name);
    int Kill();
};

class TMasteredSkillList {
public:
    TMasteredSkillList() = default;
    TMasteredSkillList(const TMasteredSkillList&) = delete;
    TMasteredSkillList& operator=(const TMasteredSkillList&) = delete;
    ~TMasteredSkillList();

    std::vector<std::shared_ptr<TMasteredSkill>> Items;
    std::uint16_t totalskills = 0;

    std::shared_ptr<TMasteredSkill> AddNew(const std::string& name);
    int Kill();
    void Remove(const TMasteredSkill* skill);
};

extern std::shared_ptr<TProgressedSkillList> ProgressedSkillList;
extern std::shared_ptr<TMasteredSkillList> MasteredSkillList;
