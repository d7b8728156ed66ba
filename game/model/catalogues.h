#pragma once
// The item and task records, their catalogues and the data-file readers that fill them.
// Placeholder: only what the start-up creates; the records and readers come with the game model.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class TItem {
public:
    virtual ~TItem() = default;
    std::string name;
};

class TTask {
public:
    virtual ~TTask() = default;
    std::string name;
    std::uint16_t jobclass = 0;  // 3 personal project, 4 basic, 5 premium, 6 professional
};

using TItemMap = std::map<std::string, std::shared_ptr<TItem>>;
using TTaskMap = std::map<std::string, std::shared_ptr<TTask>>;

extern std::shared_ptr<TItemMap> itemmap, questitemmap, equipitemmap, consumeitemmap, miscitemmap,
    skillmap;
extern std::shared_ptr<TTaskMap> basictaskmap, premiumtaskmap, protaskmap, personaltaskmap;

// Makes the ten catalogues, empty, in their fixed order.
void CreateCatalogues();

class TITM_FILE {
public:
    virtual ~TITM_FILE() = default;
    std::string itm_addy;
    virtual int LoadItmFile();
};

class TTSK_File {
public:
    virtual ~TTSK_File() = default;
    std::string task_addy;
    virtual int LoadTskFile();
};

extern std::shared_ptr<TITM_FILE> ItmFile;
extern std::shared_ptr<TTSK_File> TskFile;

// Names of the nine pointer pictures.
extern std::array<std::string, 9> PointerNames;
void CreatePointerNames();

class TSaleItemList {
public:
    virtual ~TSaleItemList() = default;
};

class TProgressedSkillList {
public:
    virtual ~TProgressedSkillList() = default;
};

extern std::shared_ptr<TSaleItemList> SaleItemList;
extern std::shared_ptr<TProgressedSkillList> ProgressedSkillList;

// A directory of dialogue pages by name.
// Placeholder: files nothing until the page reader exists.
class TDialogDirectory {
public:
    virtual ~TDialogDirectory() = default;
    std::string FilePath = "incbin::Data/dif files/";
    // Loads FilePath + name + ".dif" and files the page under its name.
    virtual int AddFile(const std::string& name);
};

extern std::shared_ptr<TDialogDirectory> OpeningDirectory, HelpDirectory, LibraryDirectory,
    MuseumDirectory, ParkDirectory, PhoneDirectory;

// The job offers of the current turn, rebuilt from the basic, premium and professional
// catalogues. Placeholder: no offers until the job rules exist.
int CreateOfferedBasicTaskList();
int CreateOfferedPremiumTaskList();
int CreateOfferedProTaskList();
