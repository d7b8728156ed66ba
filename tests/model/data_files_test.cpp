// The item and task files: what the writers write, the readers read back, and how the readers
// meet short, empty and missing files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <stdexcept>

#include "game/model/file_replace.h"
#include "tests/model/model_fixture.h"

namespace {

// Round-trips the catalogues through memory. A test fills itemmap or basictaskmap, WriteItems or
// WriteTasks turns that map into file bytes, AddFile registers the bytes under a path, and a
// second TITM_FILE or TTSK_File loads them through the matching incbin:: address. Writer and
// reader work on the same maps, so a load has to replace what the test put there; a test that
// compares whole records keeps its own pointer to the original.
class DataFilesTest : public ModelFixture {
protected:
    // Writes the item catalogue with the game's writer and registers it as the item table.
    std::string WriteItems(int total) {
        // The total is stored as given, not counted from itemmap, so a test can write a header
        // that disagrees with its records. The bytes are only returned; a test that wants to load
        // them passes them to AddFile.
        TITM_FILE writer;
        writer.total_items = total;
        platform::BufferStream bytes;
        writer.WriteItmStream(bytes);
        return bytes.Bytes();
    }
    // Does for basictaskmap what WriteItems does for itemmap, with the total again taken on trust:
    // 14 may stand over 12 records.
    std::string WriteTasks(int total) {
        TTSK_File writer;
        writer.total_tasks = total;
        platform::BufferStream bytes;
        writer.WriteTskStream(bytes);
        return bytes.Bytes();
    }
    // Sets just the name and type and leaves the other fields at TItem's defaults. Callers use the
    // name as the map key too, because a load files the item under the name it reads.
    static std::shared_ptr<TItem> Item(const std::string& name, std::uint16_t type) {
        auto item = std::make_shared<TItem>();
        item->name = name;
        item->itemtype = type;
        return item;
    }
};

TEST_F(DataFilesTest, ItemCatalogueSurvivesWriteAndRead) {
    // Bytes above 0x7F must come back unchanged here. The name is also the map key, so a converted
    // byte would make the at() after the load throw.
    auto odd = Item(std::string("Caf\xE9 \x93quote\x94 \xA0\xFF", 14), ITEM_MISC);
    // The empty second line has to keep its place; if it were skipped, the later lines would move
    // up by one.
    odd->description = {"line one", "", std::string("\x80\x95", 2), "last"};
    // Both separators occur in one path, so the reader must cut after the last one of either kind
    // and then drop the extension.
    odd->iconaddy = "icons\\small/cup.png";
    // The two ends of the int range need all 32 bits, so a narrower field or a lost sign would
    // show.
    odd->value = INT_MIN;
    odd->maxcount = INT_MAX;
    odd->Stat = {-1, 0, 1, INT_MAX, INT_MIN, 5, 6, 7, 8, -9};
    odd->largegraphicaddy = "big\\Cup.PNG";
    odd->count = 7;        // not in the file
    odd->saleschance = 3;  // not in the file
    (*itemmap)[odd->name] = odd;
    (*itemmap)["Flag"] = Item("Flag", ITEM_QUEST);
    (*itemmap)["Gear"] = Item("Gear", ITEM_EQUIPMENT);
    (*itemmap)["Tea"] = Item("Tea", ITEM_CONSUMABLE);
    (*itemmap)["Odd type"] = Item("Odd type", 9);
    AddFile("Data/itm files/test.itm", WriteItems(5));

    TITM_FILE reader;
    reader.itm_addy = "incbin::Data/itm files/test.itm";
    reader.LoadItmFile();

    ASSERT_EQ(itemmap->size(), 5u);
    const TItem& back = *itemmap->at(odd->name);
    EXPECT_EQ(back.description, odd->description);
    EXPECT_EQ(back.iconaddy, "cup") << "icons keep only their bare file name";
    EXPECT_EQ(back.largegraphicaddy, "big\\Cup.PNG") << "the large picture name is kept as written";
    EXPECT_EQ(back.value, INT_MIN);
    EXPECT_EQ(back.maxcount, INT_MAX);
    EXPECT_EQ(back.Stat, odd->Stat);
    EXPECT_EQ(back.count, 0);
    EXPECT_EQ(back.saleschance, 0);
    EXPECT_EQ(reader.total_items, 5);
    EXPECT_EQ((std::array<std::size_t, 4>{questitemmap->size(), equipitemmap->size(), consumeitemmap->size(),
                                          miscitemmap->size()}),
              (std::array<std::size_t, 4>{1, 1, 1, 1}))
        << "an item of another type is only in itemmap";
    // total_items holds the file's 5, but type 9 adds to none of the four type totals, so their
    // sum stays 4.
    EXPECT_EQ(reader.total_questitems + reader.total_equipitems + reader.total_consumeitems + reader.total_miscitems,
              4);
}

TEST_F(DataFilesTest, StoredNumbersDoNotShowTheirValues) {
    (*itemmap)["A"] = Item("A", ITEM_QUEST);
    // Zero is the telling input: stored plainly it would be four zero bytes, which is what the
    // check rules out.
    itemmap->at("A")->value = 0;
    // The first 4 bytes are the total, and a string takes two bytes for its length plus its
    // characters. The parts to skip add up to 4 + 3 + 8 + 2 + 2 = 19, so bytes 19 to 22 hold the
    // value.
    const std::string bytes = WriteItems(1);
    // name (2 + 1), four empty lines (8), empty icon (2), type (2), then the value.
    const std::string value = bytes.substr(4 + 3 + 8 + 2 + 2, 4);
    EXPECT_NE(value, std::string(4, '\0'));
}

TEST_F(DataFilesTest, TaskSurvivesWriteAndReadWithItsDerivedFields) {
    auto task = std::make_shared<TTask>();
    task->name = "Mural";
    for (int i = 0; i < 10; ++i) task->description[i] = "d" + std::to_string(i);
    task->icon_addy = "C:\\art\\icons\\mural.bmp";
    task->qualifying_item = "Brush";
    task->qualifying_skills[5] = "Ink";
    task->qualifying_statistics = {1, -2, 3, 4, 5, 6, 7, 8, 9, INT_MIN};
    // This and the 40000 days below lie above 32767, so reading them as signed 16-bit numbers
    // would bring them back negative.
    task->chance_of_generation = 65535;
    task->hitpoints = 1234.0f;
    task->cost = -5;
    task->offertype = 200;
    task->confirmation = 1;
    task->confirmationdescription[7] = "sure?";
    task->confirmationyesselection = "Yes";
    task->confirmationnoselection = "No";
    task->confirmrepeatonyes = 1;
    task->confirmrepeatonno = 2;
    task->daystocomplete = 40000;
    for (int r = 0; r < 5; ++r) {
        task->resultcharactergraphicaddy[r] = "faces/f" + std::to_string(r) + ".png";
        task->resulteventpicaddy[r] = "e" + std::to_string(r);
        task->result[r][14] = "r" + std::to_string(r);
    }
    for (int k = 0; k < 2; ++k) {
        task->rewardmoney[k] = k ? -60 : INT_MAX;
        task->rewardtask[k] = "Project " + std::to_string(k);
        for (int j = 0; j < 10; ++j) {
            task->rewardskills[k][j] = "s" + std::to_string(j);
            task->rewardskillbonuses[k][j] = j - 5;
            task->rewarditems[k][j] = "i" + std::to_string(j);
            task->rewarditemamounts[k][j] = -j;
            // The number differs for each pair, for example 103 for k = 1 and j = 3, so swapped
            // rows or columns would show.
            task->rewardstatbonuses[k][j] = 100 * k + j;
        }
    }
    task->acceptance_statistics = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The filled names sit at 0, 2 and 9 with gaps between them. The reader must count the filled
    // ones and not stop at the first empty one to reach total_acceptskills 3.
    task->acceptance_skills = {"a", "", "b", "", "", "", "", "", "", "c"};
    task->acceptance_chance = 55;
    task->pointstaken = 3.0f;  // not in the file
    (*basictaskmap)[task->name] = task;
    AddFile("Data/tsk files/test.tsk", WriteTasks(1));

    TTSK_File reader;
    reader.task_addy = "incbin::Data/tsk files/test.tsk";
    reader.LoadTskFile();

    ASSERT_EQ(basictaskmap->size(), 1u);
    const TTask& back = *basictaskmap->at("Mural");
    EXPECT_EQ(back.description, task->description);
    EXPECT_EQ(back.icon_addy, "mural");
    EXPECT_EQ(back.qualifying_skills, task->qualifying_skills);
    EXPECT_EQ(back.qualifying_statistics, task->qualifying_statistics);
    EXPECT_EQ(back.chance_of_generation, 65535);
    EXPECT_FLOAT_EQ(back.hitpoints, 1234.0f);
    EXPECT_EQ(back.cost, -5);
    EXPECT_EQ(back.offertype, 200);
    EXPECT_EQ(back.confirmationdescription, task->confirmationdescription);
    EXPECT_EQ(back.confirmrepeatonno, 2);
    EXPECT_EQ(back.daystocomplete, 40000);
    // The test never sets this field or turnstocomplete; the reader fills both from
    // daystocomplete.
    EXPECT_EQ(back.copydaystocomplete, 40000);
    // 80000 does not fit in 16 bits: 80000 - 65536 leaves 14464, and the cast applies the same
    // wrap to the expected value.
    EXPECT_EQ(back.turnstocomplete, static_cast<std::uint16_t>(80000)) << "twice the days, in 16 bits";
    EXPECT_EQ(back.resultcharactergraphicaddy[3], "f3");
    EXPECT_EQ(back.result, task->result);
    EXPECT_EQ(back.rewardmoney, task->rewardmoney);
    EXPECT_EQ(back.rewardtask, task->rewardtask);
    EXPECT_EQ(back.rewardskills, task->rewardskills);
    EXPECT_EQ(back.rewardskillbonuses, task->rewardskillbonuses);
    EXPECT_EQ(back.rewarditems, task->rewarditems);
    EXPECT_EQ(back.rewarditemamounts, task->rewarditemamounts);
    EXPECT_EQ(back.rewardstatbonuses, task->rewardstatbonuses);
    EXPECT_EQ(back.acceptance_statistics, task->acceptance_statistics);
    EXPECT_EQ(back.total_acceptskills, 3);
    EXPECT_EQ(back.acceptance_chance, 55);
    // The written task had 3 here, so 0 also shows that the load made a new record and did not
    // hand back the old one.
    EXPECT_FLOAT_EQ(back.pointstaken, 0.0f);
}

TEST_F(DataFilesTest, ProfessionalTableReadsTwelveKeysFromATotalOfFourteen) {
    // The professional table: total 14, an empty-named first record and eleven jobs.
    (*basictaskmap)[""] = std::make_shared<TTask>();
    basictaskmap->at("")->name = "";
    for (int i = 0; i < 11; ++i) {
        auto task = std::make_shared<TTask>();
        task->name = "Job " + std::to_string(i);
        (*basictaskmap)[task->name] = task;
    }
    // The header promises two records more than the 12 written. Reads past the end give empty
    // names, which fall on the key of the first record, so the map still ends with 12 entries.
    AddFile("Data/tsk files/pro.tsk", WriteTasks(14));
    TTSK_File reader;
    reader.task_addy = "incbin::Data/tsk files/pro.tsk";
    reader.LoadTskFile();
    EXPECT_EQ(reader.total_tasks, 14);
    EXPECT_EQ(basictaskmap->size(), 12u);
    EXPECT_EQ(basictaskmap->count(""), 1u);
}

TEST_F(DataFilesTest, BadTotalsAndShortFilesReadWhatIsThere) {
    (*itemmap)["A"] = Item("A", ITEM_QUEST);
    (*itemmap)["B"] = Item("B", ITEM_QUEST);
    // Built once before the loop, because the loads below replace the contents of itemmap.
    const std::string two = WriteItems(2);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t items;
    };
    auto with_total = [&](std::int32_t total) {
        std::string bytes = two;
        // Overwrites the total, which is the first four bytes with the low byte first. 65536
        // becomes 00 00 01 00; -3 is made unsigned before the shift and becomes FD FF FF FF.
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((static_cast<std::uint32_t>(total) >> (8 * i)) & 0xFF);
        return bytes;
    };
    // Cut down to 16 bits, 65536 would be 0, so 3 items show that the full total is used: A, B and
    // one entry under the empty name for the reads past the end. The cut file loses 10 bytes from
    // the tail of B's record, well after its name, so B is still filed.
    const Case cases[] = {
        {"total 0", with_total(0), 0},
        {"negative total", with_total(-3), 0},
        {"total 65536 (more than 16 bits)", with_total(65536), 3},
        {"cut inside the second record", two.substr(0, two.size() - 10), 2},
        {"empty file", "", 0},
    };
    for (const Case& c : cases) {
        files.Add("Data/itm files/" + std::string(c.what) + ".itm", c.bytes);
        TITM_FILE reader;
        reader.itm_addy = "incbin::Data/itm files/" + std::string(c.what) + ".itm";
        // A load must drop the items of the case before it: total 65536 leaves 3, yet the cut file
        // has to end with 2.
        reader.LoadItmFile();
        EXPECT_EQ(itemmap->size(), c.items) << c.what;
    }
}

TEST_F(DataFilesTest, MissingTableIsFatal) {
    TITM_FILE items;
    items.itm_addy = "incbin::Data/itm files/none.itm";
    // EXPECT_THROW checks only the type, so the inner catch compares the message and throws again.
    // Without that rethrow the outer check would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                items.LoadItmFile();
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(std::string(error.what()), "Error loading file incbin::Data/itm files/none.itm");
                throw;
            }
        },
        std::runtime_error);
    TTSK_File tasks;
    tasks.task_addy = "incbin::Data/tsk files/none.tsk";
    EXPECT_THROW(tasks.LoadTskFile(), std::runtime_error);
}

TEST_F(DataFilesTest, MemoryImageReadersReadWhatTheStreamReadersRead) {
    (*itemmap)["A"] = Item("A", ITEM_CONSUMABLE);
    itemmap->at("A")->Stat[9] = -77;
    AddFile("Data/itm files/m.itm", WriteItems(1));
    auto task = std::make_shared<TTask>();
    task->name = "T";
    task->daystocomplete = 3;
    task->rewarditems[1][9] = "A";
    (*basictaskmap)["T"] = task;
    // One record under a total of 3, so the memory-image reader also has to get past the end of
    // its data twice.
    AddFile("Data/tsk files/m.tsk", WriteTasks(3));

    TITM_FILE items;
    items.itm_addy = "incbin::Data/itm files/m.itm";
    items.LoadItmBinaryFile();
    EXPECT_EQ(itemmap->at("A")->Stat[9], -77);
    // The test put the item in itemmap only, so finding it here proves that the load ran and
    // sorted it by type.
    EXPECT_EQ(consumeitemmap->size(), 1u);
    TTSK_File tasks;
    tasks.task_addy = "incbin::Data/tsk files/m.tsk";
    tasks.LoadBinaryTaskFile();
    ASSERT_EQ(basictaskmap->count("T"), 1u);
    EXPECT_EQ(basictaskmap->at("T")->rewarditems[1][9], "A");
    // Twice the 3 days; the test never sets it, so the value comes from this reader's own
    // derivation.
    EXPECT_EQ(basictaskmap->at("T")->turnstocomplete, 6);
    EXPECT_EQ(basictaskmap->size(), 2u) << "the records past the end land under the empty name once";
}

TEST_F(DataFilesTest, WritersAskBeforeReplacingAndReportWhatTheyCannotCreate) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("quillmere_writer_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "table.itm").string();
    ASSERT_TRUE(WriteDataFile(path, "old"));
    std::string asked;
    // Stands in for the player's answer: it records the question and declines. The lambda refers
    // to the local variable asked, so the hook must not stay set after this test.
    ConfirmFileReplace = [&](const std::string& question) {
        asked = question;
        return false;
    };
    TITM_FILE writer;
    // A declined replacement is reported as -1, not as an exception, and the file must keep its
    // old bytes. The question names the file without folder or extension.
    EXPECT_EQ(writer.SaveItmFile(path), -1);
    EXPECT_EQ(asked, "table already exists. Do you wish to replace it?");
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(platform::LoadFileBytes(path, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
    ConfirmFileReplace = nullptr;

    TTSK_File tasks;
    try {
        // The parent folder does not exist, so the file cannot be created. ADD_FAILURE catches the
        // case where the save returns normally, which would otherwise pass unnoticed.
        tasks.SaveTskFile((folder / "no such folder" / "x.tsk").string());
        ADD_FAILURE() << "expected a failure";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Failed to create .tsk file.");
    }
    EXPECT_THROW(writer.SaveItmFile((folder / "no such folder" / "x.itm").string()), std::runtime_error);
    std::filesystem::remove_all(folder);
}

}  // namespace
