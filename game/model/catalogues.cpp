#include "game/model/catalogues.h"

std::shared_ptr<TItemMap> itemmap, questitemmap, equipitemmap, consumeitemmap, miscitemmap,
    skillmap;
std::shared_ptr<TTaskMap> basictaskmap, premiumtaskmap, protaskmap, personaltaskmap;
std::shared_ptr<TITM_FILE> ItmFile;
std::shared_ptr<TTSK_File> TskFile;
std::array<std::string, 9> PointerNames;
std::shared_ptr<TSaleItemList> SaleItemList;
std::shared_ptr<TProgressedSkillList> ProgressedSkillList;
std::shared_ptr<TDialogDirectory> OpeningDirectory, HelpDirectory, LibraryDirectory,
    MuseumDirectory, ParkDirectory, PhoneDirectory;

void CreateCatalogues() {
    itemmap = std::make_shared<TItemMap>();
    questitemmap = std::make_shared<TItemMap>();
    equipitemmap = std::make_shared<TItemMap>();
    consumeitemmap = std::make_shared<TItemMap>();
    miscitemmap = std::make_shared<TItemMap>();
    skillmap = std::make_shared<TItemMap>();
    basictaskmap = std::make_shared<TTaskMap>();
    premiumtaskmap = std::make_shared<TTaskMap>();
    protaskmap = std::make_shared<TTaskMap>();
    personaltaskmap = std::make_shared<TTaskMap>();
}

void CreatePointerNames() {
    for (std::size_t i = 0; i < PointerNames.size(); ++i) {
        PointerNames[i] = "pointer0" + std::to_string(i + 1);
    }
}

int TITM_FILE::LoadItmFile() { return 0; }
int TTSK_File::LoadTskFile() { return 0; }

int TDialogDirectory::AddFile(const std::string& name) {
    (void)name;
    return 0;
}

int CreateOfferedBasicTaskList() { return 0; }
int CreateOfferedPremiumTaskList() { return 0; }
int CreateOfferedProTaskList() { return 0; }
