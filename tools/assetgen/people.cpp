// A person from head to as far down as the picture goes, and the expression each mood word
// means. The parts are painted back to front: hair behind, body, arms, head, face, hair in
// front, hats, and whatever the hands bring up to the face.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "people_parts.h"

namespace assetgen {

using namespace figure;

namespace {

// The cast matters because tolower is undefined for negative values, which a plain char can hold
// for bytes above 127.
std::string Lower(std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// One face of a mood. The member order is the order of the rows in Moods(), and blush comes last
// with a default so that rows without it can leave it out.
struct FaceRecipe {
    Eyes eyes;
    Mouth mouth;
    int brows;
    Pose pose;
    bool blush = false;
};

// Every mood word with its numbered variants: the first is the word itself; the others keep
// its feeling with another mouth, another look or another gesture.
struct Mood {
    // Matched as a substring of a lower-cased word, so an entry containing a capital letter would
    // not be found.
    const char* word;
    // Must hold at least one face: ExpressionOf takes the variant modulo this size.
    std::vector<FaceRecipe> faces;
    // These belong to the whole mood, not to one face, and are given by position after the faces:
    // "shock" passes three falses to reach gloom.
    bool tear = false, sweat = false, flush = false, gloom = false;
};

// The table is searched from the top and the first word contained in the name wins, so order is
// part of its meaning: a word that contains another listed word has to stand before it. It is
// built once, on the first call, and shared by reference after that.
const std::vector<Mood>& Moods() {
    using E = Eyes;
    using M = Mouth;
    using P = Pose;
    // "cancel_no_selection" must be read as a cancel before "select" can claim it.
    static const std::vector<Mood> moods = {
        {"smile",
         {{E::Happy, M::Grin, 2, P::Open},
          {E::Open, M::Smile, 0, P::Rest},
          {E::Happy, M::Laugh, 2, P::Wave},
          {E::Open, M::Grin, 3, P::Point},
          {E::Happy, M::Smile, 0, P::Heart, true},
          {E::Aside, M::Smile, 2, P::Hips},
          {E::Open, M::Talk, 2, P::Open},
          {E::Down, M::Smile, 0, P::Folded, true},
          {E::Up, M::Smile, 3, P::Chin},
          {E::Half, M::Grin, 0, P::Cheer}}},
        {"happy",
         {{E::Happy, M::Laugh, 2, P::Wave, true},
          {E::Open, M::Grin, 2, P::Open},
          {E::Happy, M::Smile, -1, P::Heart, true},
          {E::Open, M::Laugh, 3, P::Point},
          {E::Half, M::Grin, 2, P::Hips},
          {E::Aside, M::Grin, 0, P::Rest},
          {E::Up, M::Laugh, 2, P::Shrug}}},
        {"adore", {{E::Happy, M::Smile, 0, P::Heart, true}, {E::Down, M::Smile, -1, P::Hold, true}}},
        {"calm", {{E::Half, M::Smile, 0, P::Folded}}},
        {"listen", {{E::Open, M::Small, 2, P::Rest}}},
        {"quiet", {{E::Down, M::Flat, 0, P::Hold}}},
        {"read",
         {{E::Down, M::Small, 2, P::Hold},
          {E::Down, M::Smile, 2, P::Hold},
          {E::Half, M::Flat, 4, P::Hold},
          {E::Up, M::Pout, 3, P::Hold},
          {E::Aside, M::Talk, 0, P::Hold}}},
        {"concern",
         {{E::Sad, M::Talk, -1, P::Heart},
          {E::Down, M::Frown, -1, P::Chin},
          {E::Aside, M::Wobble, -1, P::Mouth},
          {E::Sad, M::Frown, -1, P::Open},
          {E::Half, M::Small, -1, P::Rest},
          {E::Wide, M::Flat, -1, P::Shrug},
          {E::Up, M::Talk, -1, P::Heart},
          {E::Aside, M::Frown, 4, P::Chin},
          {E::Open, M::Wobble, 1, P::Rest}}},
        {"worried", {{E::Aside, M::Wobble, -1, P::Mouth}}, false, true},
        {"sympathy",
         {{E::Sad, M::Wobble, -1, P::Heart}, {E::Down, M::Smile, -1, P::Open}, {E::Half, M::Flat, -1, P::Chin}}},
        {"distress",
         {{E::Wide, M::Teeth, -1, P::Hair},
          {E::Wide, M::Open, 2, P::Cheeks},
          {E::Sad, M::Teeth, -1, P::Hair},
          {E::Open, M::Frown, -1, P::Shrug},
          {E::Down, M::Wobble, -1, P::Mouth},
          {E::Up, M::Talk, -1, P::Open}},
         false,
         true},
        {"sad", {{E::Closed, M::Wobble, -1, P::Rest}, {E::Down, M::Frown, -1, P::Heart}}, true},
        {"mad",
         {{E::Angry, M::Teeth, 1, P::Folded},
          {E::Angry, M::Frown, 4, P::Hips},
          {E::Half, M::Flat, 1, P::Folded},
          {E::Open, M::Talk, 1, P::Point}},
         false,
         false,
         true},
        {"anoy", {{E::Angry, M::Flat, 1, P::Hips}, {E::Half, M::Frown, 4, P::Folded}}, false, false, true},
        {"annoy", {{E::Angry, M::Flat, 1, P::Hips}}, false, false, true},
        {"pout",
         {{E::Aside, M::Pout, 1, P::Folded},
          {E::Down, M::Pout, -1, P::Rest},
          {E::Angry, M::Frown, 1, P::Hips},
          {E::Up, M::Pout, 3, P::Folded},
          {E::Half, M::Pout, 4, P::Rest, true}}},
        {"shy",
         {{E::Down, M::Wobble, 0, P::Heart, true},
          {E::Aside, M::Smile, -1, P::Raise, true},
          {E::Closed, M::Wobble, -1, P::Rest, true}}},
        {"shock",
         {{E::Wide, M::Open, 2, P::Cheeks}, {E::Wide, M::Talk, 3, P::Shrug}, {E::Open, M::Teeth, 2, P::Hair}},
         false,
         false,
         false,
         true},
        {"what", {{E::Aside, M::Talk, 3, P::Shrug}, {E::Up, M::Open, 2, P::Open}}},
        {"eyeroll",
         {{E::Up, M::Smirk, 3, P::Folded},
          {E::Up, M::Flat, 4, P::Hips},
          {E::Half, M::Smirk, 3, P::Shrug},
          {E::Aside, M::Talk, 2, P::Open}}},
        {"sarcastic", {{E::Up, M::Smirk, 3, P::Rest}}},
        {"serious", {{E::Open, M::Flat, 4, P::Point}}},
        {"looking",
         {{E::Up, M::Small, 2, P::Chin},
          {E::Aside, M::Flat, 0, P::Folded},
          {E::Up, M::Talk, 2, P::Open},
          {E::Aside, M::Small, 3, P::Chin},
          {E::Half, M::Small, 2, P::Folded},
          {E::Up, M::Flat, 0, P::Rest},
          {E::Open, M::Small, 3, P::Folded},
          {E::Down, M::Flat, 0, P::Chin},
          {E::Aside, M::Talk, 2, P::Rest},
          {E::Half, M::Smile, 3, P::Chin},
          {E::Open, M::Pout, 2, P::Folded}}},
        {"ponder",
         {{E::Up, M::Pout, 3, P::Chin},
          {E::Aside, M::Flat, 3, P::Folded},
          {E::Up, M::Small, 2, P::Chin},
          {E::Down, M::Pout, 4, P::Hold}}},
        {"question", {{E::Aside, M::Talk, 3, P::Chin}, {E::Up, M::Pout, 3, P::Hips}}},
        {"accept", {{E::Happy, M::Grin, 2, P::ThumbUp}}},
        {"cancel", {{E::Aside, M::Flat, 3, P::Shrug}}},
        {"select", {{E::Open, M::Smile, 2, P::Point}}},
        {"decline",
         {{E::Half, M::Flat, 4, P::Stop}, {E::Sad, M::Frown, -1, P::Stop}, {E::Angry, M::Teeth, 1, P::Folded}}},
        {"fail", {{E::Closed, M::Wobble, -1, P::Rest}}, true},
        {"mooda", {{E::Open, M::Grin, 2, P::Rest, true}}},
        {"moodb", {{E::Half, M::Small, 0, P::Rest}}},
        {"moodc", {{E::Sad, M::Frown, -1, P::Rest}}},
        {"moodd", {{E::Happy, M::Laugh, 2, P::Cheer, true}}},
    };
    return moods;
}

}  // namespace

// Turns a mood word and a variant number into an expression, by taking a face from the first
// matching mood and adding that mood's flags. The number comes from the caller; digits inside the
// word are not read here. "Smile03" with variant 3 gives index 2, the laughing face with the wave.
Expression ExpressionOf(const std::string& word, int variant) {
    const std::string w = Lower(word);
    Expression e;
    for (const Mood& m : Moods()) {
        if (w.find(m.word) == std::string::npos) continue;
        // "decline02" is the second decline; "Smile03" the third smile.
        const int index = std::max(variant, 1) - 1;
        // Variants past the end wrap round instead of failing: "smile" has ten faces, so variant
        // 12 gives index 11 and takes the second one.
        const FaceRecipe& f = m.faces[static_cast<std::size_t>(index) % m.faces.size()];
        e.eyes = f.eyes;
        e.mouth = f.mouth;
        e.brows = f.brows;
        e.pose = f.pose;
        e.blush = f.blush;
        e.tear = m.tear;
        // Sweat comes from the mood, with one face-specific addition for decline. Building a
        // std::string makes the comparison look at the text; two const char pointers would compare
        // addresses.
        e.sweat = m.sweat || (m.word == std::string("decline") && index == 1);
        e.flush = m.flush;
        e.gloom = m.gloom;
        e.tired = m.word == std::string("moodc");
        return e;
    }
    // A word that matches no mood is not an error: the caller gets the Expression defaults.
    return e;
}

// Settles first what the hands hold, then paints strictly from back to front, since each part
// covers what lies under it. The centre of the head is (hx, hy), and r is the unit for the offsets
// below, so the figure scales with it.
void DrawPerson(Canvas& c, const Look& look, const Expression& e, double hx, double hy, double r, double bottom) {
    // Look and expression are copied because the prop and pose are adjusted below, and the
    // caller's own values must stay as they were.
    Look l = look;
    // Has to come before the check for empty hands: a look with a book but no prop would otherwise
    // lose its Hold pose. A prop chosen explicitly takes precedence over the book.
    if (l.book && l.prop == Prop::None) l.prop = Prop::Book;
    Expression ex = e;
    // Hands that would hold nothing hold still.
    if ((ex.pose == Pose::Hold || ex.pose == Pose::Raise) && l.prop == Prop::None) ex.pose = Pose::Rest;
    // Unlike the two poses above, this one supplies its missing object instead of falling back to
    // Rest.
    if (ex.pose == Pose::Phone && l.prop == Prop::None) l.prop = Prop::Phone;
    // Computed after the prop is settled, from the adjusted look, and shared by the parts below so
    // that they line up.
    const Geometry g = GeometryOf(l, hx, hy, r, bottom);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The armchair is painted in two calls, this one under the person and one with true over the
    // arms, so that the figure sits between them. This call does not depend on g.body.
    if (l.armchair) Armchair(c, g, false);
    HairBack(c, l, g);
    if (g.body) {
        Body(c, l, g);
        if (l.satchel) Satchel(c, g);
        // Lies over the body but under the arms and head. With r = 100 it sits 155 units below the
        // shoulder line.
        if (ex.pose == Pose::Hold) HeldThing(c, l, g, l.prop, {hx, g.shoulderY + 1.55 * r}, -0.04);
        Arms(c, l, ex, g, false);
    }
    // The neck goes on after the body and before the head, so the head overlaps its upper end.
    NeckSkin(c, l, g);
    if (l.top == Top::PoloNeck && g.body) {
        // The roll of the neck covers the neck itself.
        c.RoundRect(hx - 0.42 * r, g.shoulderY - 0.55 * r, 0.84 * r, 0.62 * r, 0.2 * r);
        PaintForm(c, ToneOf(l.clothes), 0.16 * r, g.line);
    }
    HeadSkin(c, l, g);
    Features(c, l, ex, g);
    HairFront(c, l, g, ex);
    // Brows follow the front hair, so a fringe does not hide them and the mood stays readable.
    Brows(c, l, ex, g);
    FacialHair(c, l, g, ex);
    Spectacles(c, l, g);
    // The hat comes after hair and spectacles, so it covers whatever of them it overlaps.
    HatOn(c, l, g);
    if (g.body) {
        // Raised things and phones wait until the face is finished, because they are held in front
        // of it. The arms follow, so the hands lie over the object.
        if (ex.pose == Pose::Raise) HeldThing(c, l, g, l.prop, {hx, hy + (l.chin + 0.2) * r}, 0.0);
        // Placed just outside the edge of the face on the side of smaller x: with r = 100 and a
        // faceW of 0.8 it would be 82 left of the centre and 25 below it.
        if (ex.pose == Pose::Phone) HeldThing(c, l, g, l.prop, {hx - l.faceW * r - 0.02 * r, hy + 0.25 * r}, 0.12);
        // Second call for the arms, now with true; the first ran before the head. Splitting them
        // lets one part pass behind the head and another in front of it.
        Arms(c, l, ex, g, true);
        if (l.armchair) Armchair(c, g, true);
        if (l.dog) Dog(c, g);
    }
    cairo_restore(cr);
}

}  // namespace assetgen
