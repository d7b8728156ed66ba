/*
 * Checks how the image and sound banks turn a name into a path, keep what they load and find it
 * again. An entry is stored under its upper-cased name or under the key given at load, so lookups
 * ignore case and a later load under the same key replaces the earlier entry. Tests add files made
 * in memory, load them through banks whose base path SetUp has set, and inspect the entry found.
 * Missing names and files arrive as runtime_error, except for lookups made while
 * BankErrorOnMissing is 0.
 */
#include <gtest/gtest.h>

#include "framework/base/error_log.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/sound_bank.h"
#include "tests/shell/media_fixture.h"

namespace {

class BankTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        // One path is given without a closing slash and the other with it; SetPath accepts both
        // forms.
        images.SetPath("incbin::Data/graphics");
        sounds.SetPath("incbin::Data/sound/");
    }
    TImageBank images;
    TSoundBank sounds;
};

TEST_F(BankTest, LoadPathTable) {
    struct Case {
        const char* name;
        const char* ext;
        const char* path;
    };
    // The extension is added only if the part behind the last slash or backslash has no dot. So
    // the dot in "sub.dir" does not count, while the one that ends "trailing." does.
    const Case cases[] = {
        {"statbar_bar", ".png", "P/statbar_bar.png"},
        {"statbar_bar.png", ".png", "P/statbar_bar.png"},
        {"photo.jpg", ".png", "P/photo.jpg"},
        {"sub.dir/picture", ".png", "P/sub.dir/picture.png"},
        {"sub.dir\\picture", ".png", "P/sub.dir\\picture.png"},
        {"portraits/anna.jpg", ".png", "P/portraits/anna.jpg"},
        {"line_01", ".ogg", "P/line_01.ogg"},
        {"trailing.", ".png", "P/trailing."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BankLoadPath("P/", c.name, c.ext), c.path) << c.name;
    }
}

TEST_F(BankTest, SetPathAddsOneSeparator) {
    TImageBank a, b;
    a.SetPath("incbin::Data/graphics");
    b.SetPath("incbin::Data/graphics/");
    EXPECT_EQ(a.Path, "incbin::Data/graphics/");
    EXPECT_EQ(a.Path, b.Path);
}

TEST_F(BankTest, FindIgnoresCaseAndHandsOutTheBanksOwnEntry) {
    files.Add("Data/graphics/statbar_bar.png", PngBytes(4, 4));
    images.Load("statbar_bar", "", -1, 1);
    auto lower = images.Find("statbar_bar");
    auto upper = images.Find("STATBAR_BAR");
    auto mixed = images.Find("StatBar_Bar");
    ASSERT_NE(lower, nullptr);
    // The pointers themselves are compared: each spelling must give the one stored entry, not a
    // copy.
    EXPECT_EQ(lower, upper);
    EXPECT_EQ(lower, mixed);
    EXPECT_EQ(lower->name, "STATBAR_BAR");
    EXPECT_EQ(lower->midhandled, 1);
    EXPECT_EQ(images.FindTImage("statbar_bar"), lower->image);
}

TEST_F(BankTest, LaterLoadUnderTheSameNameWins) {
    // The three sizes tell which file was loaded. "Sign" and "sign" are two files because the path
    // keeps its case, yet both share the key SIGN.
    files.Add("Data/graphics/Sign.png", PngBytes(4, 4));
    files.Add("Data/graphics/sign.png", PngBytes(6, 6));
    files.Add("Data/graphics/old/sign.png", PngBytes(8, 8));
    images.Load("Sign", "", -1, 0);
    images.Load("sign", "", -1, 0);
    EXPECT_EQ(images.Entries.size(), 1u);
    EXPECT_EQ(images.Find("sign")->w, 6);
    // The folder belongs to the path but not to the key, so "old/sign" also lands on SIGN.
    images.Load("old/sign", "", -1, 0);
    EXPECT_EQ(images.Entries.size(), 1u);
    EXPECT_EQ(images.Find("SIGN")->w, 8);
}

TEST_F(BankTest, KeyNamesTheEntry) {
    files.Add("Data/graphics/face.png", PngBytes(4, 4));
    images.Load("face.png", "Portrait_Anna", -1, 0);
    EXPECT_NE(images.Entries.find("PORTRAIT_ANNA"), images.Entries.end());
    EXPECT_EQ(images.Find("portrait_anna")->name, "PORTRAIT_ANNA");
}

TEST_F(BankTest, MissingNamesEndTheGameWithTheirMessages) {
    struct Case {
        std::function<void()> find;
        const char* message;
    };
    // Both messages show the upper-cased key and not the spelling that was asked for.
    const Case cases[] = {
        {[&] { images.Find("no_such_Picture"); }, "Image 'NO_SUCH_PICTURE' was Not found in the ImageBank"},
        {[&] { sounds.Find("quiet"); }, "Sound 'QUIET' was not found in the SoundBank"},
    };
    for (const Case& c : cases) {
        try {
            c.find();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // The reporting flag is still on here, and this lookup gives null all the same.
    EXPECT_EQ(images.FindTImage("no_such_picture"), nullptr) << "never reports";
    BankErrorOnMissing = 0;
    EXPECT_EQ(images.Find("no_such_picture"), nullptr);
    EXPECT_EQ(sounds.Find("quiet"), nullptr);
    // The flag is a global, so it goes back to reporting for the code that runs after this test.
    BankErrorOnMissing = 1;
}

TEST_F(BankTest, MissingFilesAreFatal) {
    try {
        images.Load("absent", "", -1, 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        // The path in the message is the finished one, with base path and default extension,
        // although only "absent" was asked for.
        EXPECT_EQ(std::string(e.what()), "Error loading bitmap incbin::Data/graphics/absent.png");
    }
    try {
        sounds.Load("absent", 1, 1, "", 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Error loading sample incbin::Data/sound/absent.wav");
    }
}

// Pictures are registered at load and decoded when first shown; a picture whose header reads
// but whose pixels do not is the same fatal report then, naming the same path.
TEST_F(BankTest, APictureThatFailsToDecodeWhenShownIsTheFailedLoad) {
    // Half the file keeps the header with its size but lacks part of the pixel data.
    const std::string png = PngBytes(40, 10);
    files.Add("Data/graphics/cut.png", png.substr(0, png.size() / 2));
    // Makes a late decoding failure a fatal report. It is set for the whole platform, so the end
    // of the test removes it again.
    ReportImageDecodeFailures();
    images.Load("cut", "", -1, 0);
    // Neither load throws, since no pixels are read yet. Both use the key CUT, so the strip with
    // its frames of width 10 takes the place of the picture of width 40.
    images.LoadAnim("cut", 10, 10, 0, 4, -1, 1);
    auto single = images.Find("cut");
    ASSERT_TRUE(single && single->image);
    EXPECT_EQ(single->w, 10) << "the strip replaced the single picture";
    for (const bool strip : {false, true}) {
        // The single picture is no longer in the bank, so it is loaded directly. The two must
        // differ only in the wording of the report.
        auto image = strip ? images.Find("cut")->image : platform::LoadImage("incbin::Data/graphics/cut.png");
        try {
            image->CellForTexture(0);
            FAIL() << "no report";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string(strip ? "Error loading anim bitmap " : "Error loading bitmap ") +
                          "incbin::Data/graphics/cut.png");
        }
    }
    platform::SetImageDecodeFailureHandler(nullptr);
}

TEST_F(BankTest, HalfSizesAndMemoryFigures) {
    files.Add("Data/graphics/odd.png", PngBytes(101, 51));
    files.Add("Data/graphics/big.png", PngBytes(300, 200));
    images.Load("odd", "", -1, 0);
    images.Load("big", "", -1, 0);
    auto odd = images.Find("odd");
    // Halves are cut to whole numbers: 101 gives 50 and 51 gives 25.
    EXPECT_FLOAT_EQ(odd->w2, 50.0f);
    EXPECT_FLOAT_EQ(odd->h2, 25.0f);
    auto big = images.Find("big");
    // Four bytes a pixel: 300 * 4 * 200 = 240000. For video memory each side first goes up to a
    // power of two, 300 to 512 and 200 to 256.
    EXPECT_EQ(big->CalcRAM(), 240000);
    EXPECT_EQ(big->CalcVRAM(), 512 * 4 * 256);
    // The bank adds up bytes and divides once: 260604 / 1024 gives 254, and 557056 / 1024 gives
    // 544.
    EXPECT_EQ(images.CalcRAM(), (240000 + 101 * 4 * 51) / 1024);
    EXPECT_EQ(images.CalcVRAM(), (524288 + 128 * 4 * 64) / 1024);
}

TEST_F(BankTest, AnimStripCentresOnlyForMidExactlyOne) {
    files.Add("Data/graphics/strip.png", PngBytes(64, 16));
    // The last argument is 2 here, which must count as not centred; with 1 the handle sits at half
    // the frame width, 16 / 2 = 8.
    images.LoadAnim("strip", 16, 16, 0, 4, -1, 2);
    auto strip = images.Find("strip");
    EXPECT_EQ(strip->image->Frames(), 4);
    EXPECT_EQ(strip->w, 16);
    EXPECT_EQ(strip->midhandled, 0);
    EXPECT_FLOAT_EQ(strip->image->HandleX(), 0.0f);
    images.LoadAnim("strip", 16, 16, 0, 4, -1, 1);
    // Looked up again, because the second load replaced the entry and `strip` still holds the
    // first.
    EXPECT_FLOAT_EQ(images.Find("strip")->image->HandleX(), 8.0f);
}

TEST_F(BankTest, SoundBankKeepsPitchVolumeAndKey) {
    files.Add("Data/sound/buttonclick.wav", WavBytes());
    files.Add("Data/sound/chime.ogg", WavBytes());
    sounds.Load("buttonclick", 1.5f, 0.5f, "", 0);
    auto click = sounds.Find("ButtonClick");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name, "BUTTONCLICK");
    EXPECT_FLOAT_EQ(click->pitch, 1.5f);
    EXPECT_FLOAT_EQ(click->volume, 0.5f);
    // The extension is read at each load, so the change affects "chime" and leaves the click
    // loaded before it alone.
    sounds.Ext = ".ogg";
    sounds.Load("chime", 1, 1, "bell", 0);
    EXPECT_EQ(sounds.Find("BELL")->name, "BELL");
}

}  // namespace
