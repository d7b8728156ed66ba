/*
 * A constant list of portrait names against which a portrait can be looked up to tell whether it
 * blinks. There is nothing to set up and no state that changes: a name either stands in the list
 * or does not. As an inline constant it is one object shared by every source that includes it, and
 * its views point at string literals, which last for the whole run, so a view taken from it stays
 * valid.
 */
#pragma once
// Portraits that blink, spelled as the blink table matches them: exactly, case included. A
// portrait the picture bank finds under another case shows without blinking.
#include <array>
#include <string_view>

namespace storycheck {

// The size must be changed together with the list. If a name were removed and 170 kept, the last
// entry would be an empty view, which equals an empty portrait name; one name too many does not
// compile. The names are not sorted ("Hartley_listen01" stands between "Hartley_distress06" and
// "Hartley_distress02"), so a binary search would miss some. Numbers have gaps, as there is no
// "Hartley_smile05", and case varies, as in "Corwin_Smile04" and "Corwin_smile05", so copy a name
// as it is spelled and do not build it from a pattern.
inline constexpr std::array<std::string_view, 170> BLINKING_PORTRAITS{
    "Wanda_question01", "Wanda_question02", "Wanda_smile01", "Tobias_Adore01", "Tobias_Adore02",
    "Tobias_Happy01", "Tobias_Happy02", "Tobias_Happy03", "Tobias_Ponder01", "Tobias_Ponder02",
    "Tobias_Ponder03", "Tobias_Ponder04", "Tobias_Sympathy01", "Tobias_Sympathy02", "Tobias_Sympathy03",
    "Hartley_smile01", "Hartley_smile02", "Hartley_smile03", "Hartley_smile04", "Hartley_smile06",
    "Hartley_smile07", "Hartley_distress01", "Hartley_distress04", "Hartley_distress05",
    "Hartley_distress06", "Hartley_listen01", "Hartley_distress02", "Hartley_distress03",
    "Corwin_book_Mad01", "Corwin_book_Read01", "Corwin_book_Read02", "Corwin_book_Read03",
    "Corwin_book_Read04", "Corwin_book_Read05", "Corwin_book_Sad01", "Corwin_book_Sad02",
    "Corwin_book_Shy01", "Corwin_book_Shy02", "Corwin_book_Smile01", "Corwin_book_Smile02",
    "Corwin_book_Smile03", "Corwin_book_Smile04", "Corwin_book_Smile05", "Corwin_book_Concern01",
    "Corwin_book_What01", "Corwin_book_What02", "Corwin_book_Sarcastic01", "Corwin_book_Serious01",
    "Corwin_book_Shock01", "Corwin_book_Shock02", "Corwin_book_Shock03", "Corwin_hat_Anoy001",
    "Corwin_hat_Anoy002", "Corwin_Pout04", "Corwin_hat_Concern005", "Corwin_hat_Concern007",
    "Corwin_hat_Sad001", "Corwin_hat_Sad002", "Corwin_Shy03", "Corwin_Pout03", "Corwin_Pout05",
    "Corwin_Pout01", "Corwin_Pout02", "Corwin_Shy01", "Corwin_Shy02", "Corwin_Concern01",
    "Corwin_Concern02", "Corwin_Smile01", "Corwin_Smile02", "Corwin_Smile03", "Corwin_Smile04",
    "Corwin_smile05", "Corwin_smile07", "Corwin_smile09", "Corwin_smile10", "Corwin_hat_Concern001",
    "Corwin_hat_Concern002", "Corwin_hat_Concern003", "Corwin_hat_Concern004", "Corwin_hat_Concern006",
    "Corwin_hat_Concern008", "Corwin_hat_Smile002", "Corwin_hat_Smile003", "Corwin_hat_Smile004",
    "Corwin_hat_Smile005", "Corwin_hat_Smile006", "Corwin_hat_Smile007", "Corwin_hat_Smile008",
    "Odile_Ponder01", "Odile_Quiet01", "Odile_Smile01", "Odile_worried", "Odile_Hartley01",
    "Odile_Hartley02", "Odile_Hartley03", "Odile_Hartley04", "Odile_Hartley05", "Odile_Hartley06",
    "Odile_Hartley07", "Odile_Hartley08", "Odile_Hartley09", "Odile_Hartley10", "MrPemberton01",
    "MrPemberton_smile01", "MrPemberton_smile02", "MrPemberton_smile03", "MrPemberton_smile04",
    "MrPemberton_smile06", "MrPemberton_concern01", "MrPemberton_smile05", "avatar_opening1",
    "avatar_opening3", "avatar_opening2", "Brigid_concern01", "Brigid_concern02", "Brigid_concern03",
    "Brigid_happy01", "Brigid_happy02", "Brigid_happy03", "Brigid_happy04", "Isolde_Happy02",
    "Isolde_Happy03", "Isolde_Looking03", "Isolde_Looking04", "Isolde_Looking05", "Isolde_Calm01",
    "Isolde_Happy01", "Isolde_Looking01", "Isolde_Looking02", "Isolde_Looking06", "Isolde_Looking07",
    "Isolde_Looking08", "Isolde_Looking09", "Isolde_Looking10", "Isolde_Looking11", "Isolde_Mad01",
    "Isolde_Mad02", "Isolde_Mad03", "Isolde_Sympathy01", "Isolde_Sympathy02", "Isolde_Sympathy03",
    "Isolde_Mad04", "Cassius_concern01", "Cassius_concern02", "Cassius_concern03", "Cassius_concern04",
    "Cassius_concern05", "Cassius_concern06", "Cassius_concern07", "Cassius_concern08", "Cassius_concern09",
    "Cassius_happy01", "Cassius_happy02", "Cassius_happy03", "Cassius_happy04", "Cassius_happy05",
    "Cassius_happy06", "Cassius_happy07", "Cassius_2M_Concern01", "Cassius_2M_Concern02",
    "Cassius_2M_Concern03", "Cassius_2M_Concern04", "Cassius_eyeroll01", "Cassius_eyeroll02",
    "Cassius_eyeroll03", "Cassius_eyeroll04", "Cassius_2M_Smile01", "Cassius_2M_Smile02",
    "Cassius_2M_Smile03", "Cassius_2M_Smile04",
};

}  // namespace storycheck
