#pragma once
// Shared set-up for the game model tests: embedded files registered by the test, real PNG
// pictures in an image bank, fatal reports that throw, and catalogues made afresh.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/shell/image_bank.h"
#include "game/model/catalogues.h"
#include "platform/fake/fake_embedded.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "tests/toolkit/toolkit_fixture.h"

class ModelFixture : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        ErrorLogEnabled = 0;
        CreateCatalogues();
        ImageBank = std::make_shared<TImageBank>();
        ImageBank->SetPath("incbin::Data/graphics/");
        Game->ImagePath = "incbin::Data/graphics/";
    }
    void TearDown() override {
        ImageBank.reset();
        ToolkitFixture::TearDown();
    }

    // Registers a file under "Data/..." for this test.
    void AddFile(const std::string& name, std::string bytes) { files.Add(name, std::move(bytes)); }

    // A PNG of the given size in "Data/graphics/<name>.png".
    void AddPicture(const std::string& name, int w, int h) {
        // Tests run in parallel processes: each writes its own scratch file.
        const auto path = std::filesystem::temp_directory_path() /
                          ("quillmere_model_" + std::to_string(getpid()) + "_" + name + ".png");
        platform::Pixmap pixmap(w, h);
        ASSERT_TRUE(platform::SavePixmapPNG(pixmap, path.string()));
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(platform::LoadFileBytes(path.string(), bytes));
        std::filesystem::remove(path);
        AddFile("Data/graphics/" + name + ".png", std::string(bytes.begin(), bytes.end()));
    }

    // A picture in the bank, centred as the asset loader registers them.
    void AddBankPicture(const std::string& name, int w, int h) {
        AddPicture(name, w, h);
        ImageBank->Load(name, "", -1, 1);
    }

    platform::ScopedEmbeddedFiles files;
};
