/*
 * Links a portrait's name to its blink animation through three constant tables. A search starts
 * from the portrait: FindPortraitBlink gives a strip name and timings, FindSecondBlink gives the
 * same for the second character of a two-person picture, and FindBlinkStrip turns either strip
 * name into a picture, a cell size and a venue. The tables are joined by text alone, so a strip
 * name must be spelled alike, case included, wherever it appears. Nothing here changes at run
 * time, so the pointers returned stay valid for the whole program and must not be deleted.
 */
#pragma once
// The portraits' blink strips as data (the scenes play them; the story checker holds pages to
// the portraits' exact case): the strips each venue loads, the timing of every portrait
// that blinks, and the two-person pictures whose characters blink separately.
#include <array>
#include <string_view>

// Portrait rows carry no venue of their own; it follows from the strip they name. Wanda_smile01,
// for example, names Wanda_blink01, and that strip's row says Park. A portrait moved to another
// venue therefore needs its strip to be available there too.
enum class BlinkVenue { Library, Museum, Park, Opening };

// A strip: its blink name, its picture (cells of the size its name says) and its first
// playing time.
struct TBlinkStrip {
    // FindBlinkStrip ignores this field and goes by name alone. Listing one blink name under two
    // venues would not give each venue its own strip: the search would return the earlier row for
    // both.
    BlinkVenue venue;
    // The key that the other two tables refer to. The case is not uniform (Corwin_blink01, but
    // Odile_Blink01), so copy a name from its row instead of typing it by pattern.
    std::string_view blinkname;
    // Made of the blink name, an underscore, then cell width, cell height and number of frames:
    // Corwin_blink01 with cells of 180 by 210 and 3 frames gives Corwin_blink01_180x210x3.
    std::string_view picture;
    // Repeats the width in the picture's name, because nothing here reads numbers out of that
    // text. When a picture is replaced by one of another size, the name, this field and cellh have
    // to change together.
    int cellw;
    int cellh;
    // In milliseconds, like the timings below, but belonging to the strip and not to a portrait.
    // It need not lie within the portrait's range: Wanda_blink01 starts with 300, while the
    // portraits that use it have a minimum of 350.
    int firstms;
};

// One count serves every strip, and it agrees with the x3 that ends each picture name. A strip
// with another number of frames would need the count to become a field of TBlinkStrip.
inline constexpr int BLINK_FRAMES = 3;

// Every strip named by the two portrait tables has its row here, and a new one must be added
// before a portrait can use it. The array's size is written out by hand: a row too many does not
// compile, but a size larger than the number of rows compiles and leaves blank rows at the end.
// Change the size together with the rows.
inline constexpr std::array<TBlinkStrip, 26> BLINK_STRIPS{{
    {BlinkVenue::Library, "Hartley_blink01", "Hartley_blink01_750x210x3", 750, 210, 500},
    {BlinkVenue::Library, "Hartley_blink02", "Hartley_blink02_750x210x3", 750, 210, 500},
    {BlinkVenue::Library, "Corwin_blink01", "Corwin_blink01_180x210x3", 180, 210, 500},
    {BlinkVenue::Library, "Corwin_blink02", "Corwin_blink02_180x210x3", 180, 210, 500},
    {BlinkVenue::Library, "Corwin_blink03", "Corwin_blink03_180x210x3", 180, 210, 500},
    {BlinkVenue::Library, "Corwin_book_blink01", "Corwin_book_blink01_160x220x3", 160, 220, 500},
    {BlinkVenue::Library, "Corwin_book_blink02", "Corwin_book_blink02_160x220x3", 160, 220, 500},
    {BlinkVenue::Library, "Odile_Hartley_Blink01", "Odile_Hartley_Blink01_280x230x3", 280, 230, 500},
    {BlinkVenue::Library, "Odile_Hartley_Blink02", "Odile_Hartley_Blink02_280x230x3", 280, 230, 500},
    {BlinkVenue::Library, "Odile_Hartley_Blink03", "Odile_Hartley_Blink03_280x230x3", 280, 230, 500},
    {BlinkVenue::Library, "Odile_Blink01", "Odile_Blink01_200x510x3", 200, 510, 300},
    {BlinkVenue::Library, "Odile_Blink02", "Odile_Blink02_130x510x3", 130, 510, 300},
    {BlinkVenue::Library, "Odile_Blink03", "Odile_Blink03_130x510x3", 130, 510, 300},
    {BlinkVenue::Library, "Odile_Blink04", "Odile_Blink04_130x510x3", 130, 510, 300},
    {BlinkVenue::Library, "Pemberton_blink01", "Pemberton_blink01_150x100x3", 150, 100, 500},
    {BlinkVenue::Library, "Pemberton_blink02", "Pemberton_blink02_150x100x3", 150, 100, 500},
    {BlinkVenue::Museum, "Isold_blink01", "Isold_blink01_200x200x3", 200, 200, 500},
    {BlinkVenue::Museum, "Isold_blink02", "Isold_blink02_200x200x3", 200, 200, 500},
    {BlinkVenue::Museum, "Isold_blink03", "Isold_blink03_200x200x3", 200, 200, 500},
    {BlinkVenue::Museum, "Isold_blink04", "Isold_blink04_200x200x3", 200, 200, 250},
    {BlinkVenue::Museum, "Cassius_blink01", "Cassius_blink01_750x100x3", 750, 100, 500},
    {BlinkVenue::Park, "Wanda_blink01", "Wanda_blink01_150x170x3", 150, 170, 300},
    {BlinkVenue::Park, "Tobias_blink01", "Tobias_blink01_192x120x3", 192, 120, 350},
    {BlinkVenue::Opening, "Avatar_Blink01_Opening", "Avatar_Blink01_Opening_220x270x3", 220, 270, 400},
    {BlinkVenue::Opening, "Avatar_Blink02_Opening", "Avatar_Blink02_Opening_220x270x3", 220, 270, 400},
    {BlinkVenue::Opening, "Brigid_blink01", "Brigid_blink01_160x320x3", 160, 320, 400},
}};

// How long a blink plays and how long the wait before the next one is, in milliseconds.
struct TBlinkTiming {
    // The four numbers are filled in by position, so their order matters: {350, 500, 1500, 3000}
    // means a blink of 350 to 500 ms followed by a wait of 1500 to 3000 ms. Swapping two fields
    // here would silently change the meaning of every row below.
    int minframelength;
    // Not below minframelength in any row. Keep it so, since the pair is meant as a range and
    // nothing here checks the order.
    int maxframelength;
    // The wait is much longer than the blink in every row; the shortest, 800 ms for portraits such
    // as Isolde_Looking09, still exceeds that portrait's longest blink of 450 or 500 ms.
    int minwait;
    // The upper end of the wait, never below minwait in these tables. A wider gap between the two
    // makes the rhythm less regular: Brigid's portraits range over 1500 to 5000, while
    // Cassius_2M_Smile01 keeps to 2500 to 3000.
    int maxwait;
};

// A portrait that blinks: its strip and its timing as speaker and as support picture. An empty
// blink name (two-person pictures only) blinks through the second copy alone.
struct TPortraitBlink {
    // The search key, matched in exact case. It cannot be used to work out the strip's name, as
    // the spellings differ: Isolde_Happy02 uses Isold_blink01, and MrPemberton01 uses
    // Pemberton_blink01.
    std::string_view portrait;
    // Many portraits may share one strip, so a change to a strip's row reaches all of them. When
    // the name is empty, as for Odile_Hartley07, there is no strip to look up, and the moving part
    // comes from that portrait's row in SECOND_BLINKS.
    std::string_view blinkname;
    // Kept apart from the support timing so that one portrait can blink differently in its two
    // roles. A change meant for both roles has to be made twice.
    TBlinkTiming speaker;
    // Equal to the speaker's timing in all but seven rows. For avatar_opening1 and avatar_opening3
    // the longest wait is 3000 here and 5000 as speaker; for Isolde_Looking09 to Isolde_Looking11,
    // Isolde_Mad01 and Isolde_Mad02 the longest blink is 500 here and 450 as speaker.
    TBlinkTiming support;
};

// The number in a portrait's name does not tell which strip it takes: Hartley_distress01 uses
// Hartley_blink01, but Hartley_distress02 and Hartley_distress03 use Hartley_blink02. Case varies
// within a character as well, as in Corwin_Smile04 and Corwin_smile05. Portrait names must stay
// unique, because the search stops at the first match and a second row for the same portrait would
// never be used. The written-out size has to follow the number of rows, as for BLINK_STRIPS.
inline constexpr std::array<TPortraitBlink, 170> PORTRAIT_BLINKS{{
    {"Wanda_question01", "Wanda_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Wanda_question02", "Wanda_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Wanda_smile01", "Wanda_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Adore01", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Adore02", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Happy01", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Happy02", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Happy03", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Ponder01", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Ponder02", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Ponder03", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Ponder04", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Sympathy01", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Sympathy02", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Tobias_Sympathy03", "Tobias_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_smile01", "Hartley_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_smile02", "Hartley_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_smile03", "Hartley_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_smile04", "Hartley_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_smile06", "Hartley_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_smile07", "Hartley_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_distress01", "Hartley_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_distress04", "Hartley_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_distress05", "Hartley_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_distress06", "Hartley_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_listen01", "Hartley_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_distress02", "Hartley_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Hartley_distress03", "Hartley_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Mad01", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Read01", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Read02", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Read03", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Read04", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Read05", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Sad01", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Sad02", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Shy01", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Shy02", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Smile01", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Smile02", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Smile03", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Smile04", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Smile05", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Concern01", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_What01", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_What02", "Corwin_book_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_book_Sarcastic01", "Corwin_book_blink01", {200, 350, 3000, 4500}, {200, 350, 3000, 4500}},
    {"Corwin_book_Serious01", "Corwin_book_blink01", {200, 350, 3000, 4500}, {200, 350, 3000, 4500}},
    {"Corwin_book_Shock01", "Corwin_book_blink01", {200, 350, 3000, 4500}, {200, 350, 3000, 4500}},
    {"Corwin_book_Shock02", "Corwin_book_blink01", {200, 350, 3000, 4500}, {200, 350, 3000, 4500}},
    {"Corwin_book_Shock03", "Corwin_book_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Anoy001", "Corwin_blink03", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Anoy002", "Corwin_blink03", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Pout04", "Corwin_blink03", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Concern005", "Corwin_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Concern007", "Corwin_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Sad001", "Corwin_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Sad002", "Corwin_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Shy03", "Corwin_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Pout03", "Corwin_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Pout05", "Corwin_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Pout01", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Pout02", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Shy01", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Shy02", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Concern01", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Concern02", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Smile01", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Smile02", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Smile03", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_Smile04", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_smile05", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_smile07", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_smile09", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_smile10", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Concern001", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Concern002", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Concern003", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Concern004", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Concern006", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Concern008", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Smile002", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Smile003", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Smile004", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Smile005", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Smile006", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Smile007", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Corwin_hat_Smile008", "Corwin_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Ponder01", "Odile_Blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Quiet01", "Odile_Blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Smile01", "Odile_Blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_worried", "Odile_Blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Hartley01", "Odile_Blink03", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Hartley02", "Odile_Blink03", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Hartley03", "Odile_Blink04", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Hartley04", "Odile_Blink04", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Hartley05", "Odile_Blink03", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Hartley06", "Odile_Blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Hartley07", "", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Hartley08", "Odile_Blink03", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Hartley09", "", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Odile_Hartley10", "Odile_Blink03", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"MrPemberton01", "Pemberton_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"MrPemberton_smile01", "Pemberton_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"MrPemberton_smile02", "Pemberton_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"MrPemberton_smile03", "Pemberton_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"MrPemberton_smile04", "Pemberton_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"MrPemberton_smile06", "Pemberton_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"MrPemberton_concern01", "Pemberton_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"MrPemberton_smile05", "Pemberton_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"avatar_opening1", "Avatar_Blink01_Opening", {350, 400, 1500, 5000}, {350, 400, 1500, 3000}},
    {"avatar_opening3", "Avatar_Blink01_Opening", {350, 400, 1500, 5000}, {350, 400, 1500, 3000}},
    {"avatar_opening2", "Avatar_Blink02_Opening", {350, 400, 1500, 3000}, {350, 400, 1500, 3000}},
    {"Brigid_concern01", "Brigid_blink01", {350, 500, 1500, 5000}, {350, 500, 1500, 5000}},
    {"Brigid_concern02", "Brigid_blink01", {350, 500, 1500, 5000}, {350, 500, 1500, 5000}},
    {"Brigid_concern03", "Brigid_blink01", {350, 500, 1500, 5000}, {350, 500, 1500, 5000}},
    {"Brigid_happy01", "Brigid_blink01", {350, 500, 1500, 5000}, {350, 500, 1500, 5000}},
    {"Brigid_happy02", "Brigid_blink01", {350, 500, 1500, 5000}, {350, 500, 1500, 5000}},
    {"Brigid_happy03", "Brigid_blink01", {350, 500, 1500, 5000}, {350, 500, 1500, 5000}},
    {"Brigid_happy04", "Brigid_blink01", {350, 500, 1500, 5000}, {350, 500, 1500, 5000}},
    {"Isolde_Happy02", "Isold_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Happy03", "Isold_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Looking03", "Isold_blink03", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Looking04", "Isold_blink03", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Looking05", "Isold_blink03", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Calm01", "Isold_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Happy01", "Isold_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Looking01", "Isold_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Looking02", "Isold_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Looking06", "Isold_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Looking07", "Isold_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Looking08", "Isold_blink02", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Isolde_Looking09", "Isold_blink02", {350, 450, 800, 2000}, {350, 500, 800, 2000}},
    {"Isolde_Looking10", "Isold_blink02", {350, 450, 800, 2000}, {350, 500, 800, 2000}},
    {"Isolde_Looking11", "Isold_blink02", {350, 450, 800, 2000}, {350, 500, 800, 2000}},
    {"Isolde_Mad01", "Isold_blink02", {350, 450, 800, 2000}, {350, 500, 800, 2000}},
    {"Isolde_Mad02", "Isold_blink02", {350, 450, 800, 2000}, {350, 500, 800, 2000}},
    {"Isolde_Mad03", "Isold_blink02", {200, 350, 1100, 2000}, {200, 350, 1100, 2000}},
    {"Isolde_Sympathy01", "Isold_blink02", {200, 350, 1100, 2000}, {200, 350, 1100, 2000}},
    {"Isolde_Sympathy02", "Isold_blink02", {200, 350, 1100, 2000}, {200, 350, 1100, 2000}},
    {"Isolde_Sympathy03", "Isold_blink02", {200, 350, 1100, 2000}, {200, 350, 1100, 2000}},
    {"Isolde_Mad04", "Isold_blink04", {190, 300, 1100, 2000}, {190, 300, 1100, 2000}},
    {"Cassius_2M_Concern01", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_2M_Concern02", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_2M_Concern03", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_2M_Concern04", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_concern01", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_concern02", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_concern03", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_concern04", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_concern05", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_concern06", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_concern07", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_concern08", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_concern09", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_eyeroll01", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_eyeroll02", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_eyeroll03", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_eyeroll04", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_happy01", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_happy02", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_happy03", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_happy04", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_happy05", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_happy06", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_happy07", "Cassius_blink01", {350, 500, 1500, 3000}, {350, 500, 1500, 3000}},
    {"Cassius_2M_Smile01", "Cassius_blink01", {350, 500, 2500, 3000}, {350, 500, 2500, 3000}},
    {"Cassius_2M_Smile02", "Cassius_blink01", {350, 500, 2500, 3000}, {350, 500, 2500, 3000}},
    {"Cassius_2M_Smile03", "Cassius_blink01", {350, 500, 2500, 3000}, {350, 500, 2500, 3000}},
    {"Cassius_2M_Smile04", "Cassius_blink01", {350, 500, 2500, 3000}, {350, 500, 2500, 3000}},
}};

// The second character of a two-person picture: a copy of the picture in the other portrait
// slot carries this strip. `hidden` rows hide the strip and start the other side's timer at
// once.
struct TSecondBlink {
    // Each portrait listed here also has a row in PORTRAIT_BLINKS, which describes the first
    // character. A two-person picture therefore takes two searches with the same name, one in each
    // table.
    std::string_view portrait;
    // Refers to BLINK_STRIPS just as a portrait row does. The rows below use only the
    // Odile_Hartley_Blink strips, which no row of PORTRAIT_BLINKS names.
    std::string_view blinkname;
    // A single timing, unlike the speaker and support pair of TPortraitBlink, so the second
    // character keeps the same rhythm whichever slot the copy occupies.
    TBlinkTiming timing;
    // True in exactly the five rows with the TWO_PERSON_LATE timing, whose first character blinks
    // with Odile_Blink03. The two pictures without a first strip, Odile_Hartley07 and
    // Odile_Hartley09, have it false, so their only strip is not hidden.
    bool hidden;
};

// Blinks last as long as in TWO_PERSON_COMMON; only the wait differs, 2000 to 5000 ms instead of
// 1500 to 3000. Five rows share this constant, so an edit here changes all of them.
inline constexpr TBlinkTiming TWO_PERSON_LATE{350, 500, 2000, 5000};
// The same four numbers that the Odile_Hartley pictures have in PORTRAIT_BLINKS, so both
// characters draw on equal ranges. The two tables are not tied together: a change here leaves the
// first character's timing as it was.
inline constexpr TBlinkTiming TWO_PERSON_COMMON{350, 500, 1500, 3000};

// Covers Odile_Hartley01 to Odile_Hartley10, ordered by timing and not by number. For example,
// Odile_Hartley03 moves Odile_Blink04 through its portrait row and Odile_Hartley_Blink01 through
// its row here. A new two-person picture needs a row in both tables, even if the first one has no
// strip to name.
inline constexpr std::array<TSecondBlink, 10> SECOND_BLINKS{{
    {"Odile_Hartley01", "Odile_Hartley_Blink01", TWO_PERSON_LATE, true},
    {"Odile_Hartley02", "Odile_Hartley_Blink01", TWO_PERSON_LATE, true},
    {"Odile_Hartley08", "Odile_Hartley_Blink01", TWO_PERSON_LATE, true},
    {"Odile_Hartley10", "Odile_Hartley_Blink01", TWO_PERSON_LATE, true},
    {"Odile_Hartley05", "Odile_Hartley_Blink02", TWO_PERSON_LATE, true},
    {"Odile_Hartley03", "Odile_Hartley_Blink01", TWO_PERSON_COMMON, false},
    {"Odile_Hartley04", "Odile_Hartley_Blink01", TWO_PERSON_COMMON, false},
    {"Odile_Hartley06", "Odile_Hartley_Blink02", TWO_PERSON_COMMON, false},
    {"Odile_Hartley07", "Odile_Hartley_Blink03", TWO_PERSON_COMMON, false},
    {"Odile_Hartley09", "Odile_Hartley_Blink01", TWO_PERSON_COMMON, false},
}};

// The venue map each blink name is loaded into.
constexpr const TBlinkStrip* FindBlinkStrip(std::string_view blinkname) {
    // Goes through the rows by reference, which the returned address depends on: with a copy as
    // loop variable, the pointer would refer to an object that is gone once the function returns.
    for (const TBlinkStrip& strip : BLINK_STRIPS) {
        // Compares the whole text in exact case. Wanda_blink01 leads to the Park row with cells of
        // 150 by 170 and a first time of 300 ms, whereas Wanda_Blink01 would match nothing.
        if (strip.blinkname == blinkname) return &strip;
    }
    // Reached for an unknown name and also for an empty one, since no strip has an empty name.
    // Callers passing on the blink name of a portrait row must therefore expect null, even when
    // the portrait itself was found.
    return nullptr;
}

// The first step from a portrait to its animation. Being constexpr, it can also run during
// compilation, for instance in a static_assert that a portrait has its row.
constexpr const TPortraitBlink* FindPortraitBlink(std::string_view portrait) {
    // A plain search from the top, with no sorting required of the table; a portrait without a row
    // costs a comparison with every entry.
    for (const TPortraitBlink& row : PORTRAIT_BLINKS) {
        // Corwin_smile05 is found, but Corwin_Smile05 is not, because only the lower-case spelling
        // is in the table.
        if (row.portrait == portrait) return &row;
    }
    // Null means that the portrait has no row. That differs from a row with an empty blink name,
    // which is found and still carries timings.
    return nullptr;
}

// Tells whether a picture has a second character to animate: a row means yes, null means no. It
// does not consult PORTRAIT_BLINKS, so the first character has to be looked up separately.
constexpr const TSecondBlink* FindSecondBlink(std::string_view portrait) {
    for (const TSecondBlink& row : SECOND_BLINKS) {
        // Odile_Hartley05, for instance, stops at the fifth row and yields Odile_Hartley_Blink02,
        // a wait of 2000 to 5000 ms and hidden set.
        if (row.portrait == portrait) return &row;
    }
    // The usual result for a portrait of one person, such as Wanda_smile01, and not a sign of an
    // error.
    return nullptr;
}
