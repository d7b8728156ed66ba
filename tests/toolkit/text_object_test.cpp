// Text objects: names from picture paths, pictures as single images or strips, drawing with
// each object's blend and the state put back after every object, and clearing the list.
#include <gtest/gtest.h>

#include "framework/shell/game_image.h"
#include "framework/toolkit/selection.h"
#include "framework/toolkit/text_object.h"
#include "widget_test_support.h"

namespace {

// Builds text objects through one helper that fixes nearly all of AddNew's arguments, then checks
// what the objects and their list hold and what drawing sends to the recording graphics. Every
// fixture test starts with an empty list and a fresh folder of pictures, so a picture has to be
// written before an object names it, unless the load is meant to fail. The tests keep their own
// shared pointers to objects, which lets them look at one after the list has let it go. The
// selection test at the end stands apart and needs no fixture.
class TextObjectTest : public widgets_test::WidgetTest {
protected:
    // An object with the given picture path and the look arguments; text arguments fixed.
    std::shared_ptr<Ttext_object> Add(const std::string& path, std::uint16_t frameWidth = 0, int blend = 3,
                                      std::uint8_t visible = 1) {
        // The arguments around the frame width are the same on every call, so the width alone
        // decides how the picture loads: 0 gives a single picture, 32 a strip.
        return list.AddNew("Hello", 10, 20, "serif", 18, 1, 2, 3, 1, 500, 2, "blip", "bg.png", 5, 6, path, 100, 200,
                           frameWidth, 16, 0, 2, 1.5f, 2.0f, 45.0f, blend, visible, 255, 128, 0, 0.75f);
    }
    // The path already ends in a slash, so a file name can be appended directly.
    std::string Graphics() const { return Game->ImagePath; }

    TText_Object_List list;
};

TEST_F(TextObjectTest, NameIsThePicturesFileNameUpperCased) {
    std::filesystem::create_directories(folder_ / "graphics" / "deep");
    widgets_test::WritePicture(folder_ / "graphics" / "dusk.png", 8, 8);
    widgets_test::WritePicture(folder_ / "graphics" / "Scene.Sky.png", 8, 8);
    // Graphic() would add ".png" to the name, so this file without an extension is written
    // directly.
    widgets_test::WritePicture(folder_ / "graphics" / "deep" / "Tree", 8, 8);
    const struct {
        std::string path;
        std::string name;
    } cases[] = {
        {Graphics() + "dusk.png", "DUSK"},
        {Graphics() + "Scene.Sky.png", "SCENE.SKY"},  // only the last extension goes
        {Graphics() + "deep/Tree", "TREE"},           // no extension at all
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Add(c.path)->name, c.name) << c.path;
    }
}

TEST_F(TextObjectTest, ArgumentsLandInTheirFields) {
    Graphic("dusk", 40, 20);
    const auto object = Add(Graphics() + "dusk.png");
    EXPECT_EQ(object->text, "Hello");
    EXPECT_EQ(object->ty, 20);
    EXPECT_EQ(object->font_name, "serif");
    EXPECT_EQ(object->font_size, 18);
    EXPECT_EQ(object->txb, 3);
    EXPECT_EQ(object->use_writing_anim, 1);
    EXPECT_EQ(object->text_animduration, 500);
    EXPECT_EQ(object->text_animstartpos, 2);
    EXPECT_EQ(object->text_animsound, "blip");
    EXPECT_EQ(object->bgpath, "bg.png");
    EXPECT_EQ(object->bgy, 6);
    EXPECT_EQ(object->x, 100);
    EXPECT_EQ(object->y, 200);
    EXPECT_EQ(object->ScaleY, 2.0f);
    EXPECT_EQ(object->Rotation, 45.0f);
    EXPECT_EQ(object->blend, 3);
    ASSERT_TRUE(object->Color);
    EXPECT_EQ(object->Color->G, 128);
    EXPECT_EQ(object->Color->Alpha, 1.0f);
    EXPECT_EQ(object->Alpha, 0.75f);
    EXPECT_EQ(object->Text_Object_List, &list);
    // A single picture is mid-handled and leaves the sprite's own size unset.
    ASSERT_TRUE(object->image);
    // The handle is half the picture's width: 40 / 2 = 20.
    EXPECT_EQ(object->image->image->HandleX(), 20.0f);
    EXPECT_EQ(object->w, 0);
    EXPECT_EQ(object->w2, 0);
    // The new object's text colour defaults are white.
    EXPECT_EQ(Ttext_object().txr, 255);
}

TEST_F(TextObjectTest, StripTakesItsFrameSize) {
    Graphic("strip", 64, 16);
    const auto object = Add(Graphics() + "strip.png", 32);
    ASSERT_TRUE(object->image);
    // The frame count follows from the sizes: 64 pixels of strip at 32 per frame make 2 frames.
    EXPECT_EQ(object->image->image->Frames(), 2);
    EXPECT_EQ(object->w, 32);
    EXPECT_EQ(object->h, 16);
    EXPECT_EQ(object->FramesTotal, 2);
    // The handle is the middle of one frame, 32 / 2 = 16, and not the middle of the whole strip,
    // which would be 32.
    EXPECT_EQ(object->image->image->HandleX(), 16.0f);
}

TEST_F(TextObjectTest, MissingPictureIsFatal) {
    const int saved = ErrorsInGame;
    // ErrorsInGame is a global that outlives the test, so its old value is put back below.
    // EXPECT_THROW lets the test run on after a failure, so that line is reached even when the
    // wrong thing is thrown.
    ErrorsInGame = 0;  // the report throws instead of ending the program
    EXPECT_THROW(Add(Graphics() + "nothing.png"), std::runtime_error);
    ErrorsInGame = saved;
}

TEST_F(TextObjectTest, DrawUsesEachObjectsBlendAndPutsTheStateBackAfterEvery) {
    Graphic("a", 10, 10);
    Add(Graphics() + "a.png", 0, 4);
    Add(Graphics() + "a.png", 0, 5, 0);  // invisible
    Add(Graphics() + "a.png", 0, 2);
    // Drops whatever was recorded while the objects were set up, so that only the calls made by
    // Draw() are counted.
    graphics_.ClearCalls();
    EXPECT_EQ(list.Draw(), 0);

    // Each recorded draw carries the state in force when it was made, so the blends can be checked
    // although the state has been reset since.
    const auto draws = graphics_.Draws();
    ASSERT_EQ(draws.size(), 2u) << "the invisible object is skipped";
    EXPECT_EQ(draws[0].state.blend, 4);
    EXPECT_EQ(draws[0].state.alpha, 0.75f);
    EXPECT_EQ(draws[0].state.green, 128);
    EXPECT_EQ(draws[0].state.rotation, 45.0f);
    EXPECT_EQ(draws[1].state.blend, 2);

    // Between the objects (the invisible one included) the state goes back to rest.
    int resets = 0;
    for (const auto& call : graphics_.Calls()) {
        // An object's own SetAlpha passes 0.75 and does not match. A reset counts only if blend,
        // scale and rotation are at rest in the state recorded with the call, so restoring alpha
        // before the others would break this count.
        if (call.op == "SetAlpha" && call.state.alpha == 1.0f && call.state.blend == 3 && call.state.scale_x == 1.0f &&
            call.state.rotation == 0.0f && call.state.red == 255)
            ++resets;
    }
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(graphics_.State().blend, 3);
    // Green tells whether the colour was restored, since the objects draw with 128; their red is
    // 255 already and would look the same either way.
    EXPECT_EQ(graphics_.State().green, 255);
}

TEST_F(TextObjectTest, ClearEmptiesTheListAndFreesEveryMember) {
    Graphic("a", 10, 10);
    const auto a = Add(Graphics() + "a.png");
    const auto b = Add(Graphics() + "a.png");
    const auto c = Add("");
    EXPECT_EQ(list.Items.size(), 3u);
    // An object can take itself out: the list shrinks from 3 to 2 and the object forgets its list,
    // while the other two stay for list.Clear() to release.
    b->clear();
    EXPECT_EQ(list.Items.size(), 2u);
    EXPECT_EQ(b->Text_Object_List, nullptr);
    EXPECT_EQ(list.Clear(), 0);
    EXPECT_TRUE(list.Items.empty());
    EXPECT_EQ(a->Text_Object_List, nullptr);
    EXPECT_EQ(c->Text_Object_List, nullptr);
    EXPECT_EQ(a->clear(), 0) << "clearing an object without a list does nothing";
}

TEST(SelectionTest, AddNewLeavesNoTrace) {
    TSelectionList list;
    TSelection selection;
    selection.Line = "Go north";
    selection.x = 12;
    // AddNew is called on the class and not on a list. It returns null, and the list made
    // beforehand stays empty.
    EXPECT_EQ(TSelectionList::AddNew(selection), nullptr);
    EXPECT_TRUE(list.Items.empty());
}

}  // namespace
