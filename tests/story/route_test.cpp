// The route files' reader and the faults a route meets in play, each reported with the file and
// line that caused it.
#include <gtest/gtest.h>

#include <string>

#include "tests/story/route_player.h"

namespace {

using story::ParseRoute;
using story::Route;
using story::StepKind;

// The text holds nine unindented lines that add to the route, and the parser sorts them by place:
// the first choose stands before any step and goes to the route's own rules, while the two
// indented ones go to the visit and the call just above them.
TEST(RouteFile, ReadsEveryKindOfLine) {
    const Route route = ParseRoute(
        "# a comment\n"
        "ending Ending_Generic02.dif\n"
        "expect Comic - NAMED = 1\n"
        "choose lib_series_02 = \"rose\"\n"
        "prepare money 500\n"
        "prepare stat renown 40\n"
        "prepare calendar Sat night\n"
        "prepare phone due\n"
        "prepare finish Make My Own Comic Book\n"
        "visit library Library_opening001  # the first visit\n"
        "  choose lib_first_05 = 2\n"
        "call\n"
        "call phone_openings_mom01.dif\n"
        "  choose CALL_MOM02 = 2\n",
        "r.txt");
    ASSERT_TRUE(route.errors.empty()) << route.errors.front();
    EXPECT_EQ(route.ending, "Ending_Generic02");
    EXPECT_EQ(route.expect.at("Comic - NAMED"), 1);
    ASSERT_EQ(route.rules.size(), 1u);
    EXPECT_EQ(route.rules[0].text, "rose");
    ASSERT_EQ(route.steps.size(), 8u);
    EXPECT_EQ(route.steps[0].kind, StepKind::Money);
    EXPECT_EQ(route.steps[1].value, 40);
    // Sat becomes 6 and night becomes 2, the numbers that MoveCalendar compares with the game
    // clock's dwe and onturn.
    EXPECT_EQ(route.steps[2].value, 6);
    EXPECT_EQ(route.steps[2].turn, 2);
    EXPECT_EQ(route.steps[4].name, "Make My Own Comic Book");
    EXPECT_EQ(route.steps[5].entry, "Library_opening001");
    ASSERT_EQ(route.steps[5].rules.size(), 1u);
    // The number stays one-based as written, and Choose subtracts one to get the index. A rule
    // given by text, such as "rose", is matched against the page's choices instead.
    EXPECT_EQ(route.steps[5].rules[0].number, 2);
    EXPECT_EQ(route.steps[6].kind, StepKind::Call);
    // A bare call leaves the entry empty, which turns off both the steering of the draw and the
    // check of the opening page.
    EXPECT_EQ(route.steps[6].entry, "");
    EXPECT_EQ(route.steps[7].entry, "phone_openings_mom01");
    ASSERT_EQ(route.steps[7].rules.size(), 1u);
    EXPECT_EQ(route.steps[7].rules[0].page, "CALL_MOM02");
}

TEST(RouteFile, RefusesMalformedLinesWithFileAndLine) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"wander park", "unknown step"},
        {"visit zoo", "no place"},
        {"choose lib_first_05 = 5", "1 to 4"},
        {"choose lib_first_05", "choose wants"},
        {"  choose lib_first_05 = 1", "belongs under a visit or a call"},
        {"call phone_openings_mom01 phone_prank01", "at most one page"},
        {"expect Know Odile = lots", "expect wants"},
        {"prepare calendar Funday night", "prepare calendar wants"},
        {"prepare stat luck 3", "prepare stat wants"},
        {"prepare phone soon", "prepare phone wants"},
        {"prepare items 3", "nothing to prepare"},
        {"include no/such/file.txt", "cannot include"},
    };
    for (const Case& c : cases) {
        const Route route = ParseRoute(std::string("ending Ending_Generic01\n") + c.line + "\n", "dir/r.txt");
        ASSERT_EQ(route.errors.size(), 1u) << c.line;
        EXPECT_EQ(route.errors[0].rfind("dir/r.txt:2: ", 0), 0u) << route.errors[0];
        EXPECT_NE(route.errors[0].find(c.reason), std::string::npos) << route.errors[0];
    }
    // A missing ending belongs to no line, so this error names the file alone.
    EXPECT_EQ(ParseRoute("visit park\n", "r.txt").errors, std::vector<std::string>{"r.txt: no ending named"});
}

// A route played in the running game: a page it names that never shows, and a choice that
// cannot be taken, fail at the route's own line.
class RouteFaults : public story::RoutePlayer {};

TEST_F(RouteFaults, APageNeverShownAndAChoiceNotActiveFailAtTheirLines) {
    Route route = ParseRoute(
        "ending Ending_Generic01\n"
        "choose Museum_opening001 = 1\n"
        "visit park New_to_Park_Day\n"
        "  choose No_such_page = 1\n"
        "  choose New_to_Park_Day = 4\n",
        "faults.txt");
    ASSERT_TRUE(route.errors.empty());
    EXPECT_FALSE(PlaySteps(route));
    const std::vector<std::string> expected{
        "faults.txt:5: the choice is not active on New_to_Park_Day",
        "faults.txt:4: page No_such_page was not shown on this visit",
    };
    EXPECT_EQ(faults, expected);
}

TEST_F(RouteFaults, ARouteWhoseVisitOpensAnotherPageSaysWhichOpened) {
    Route route = ParseRoute("ending Ending_Generic01\nvisit park Park_opening002\n", "open.txt");
    EXPECT_FALSE(PlaySteps(route));
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0], "open.txt:2: the park opened with New_to_Park_Day.dif, not Park_opening002");
}

// A call named by the route is the one played, whichever other calls are due with it (Mom's
// money call is due while she has $1,000 or less); one that is not due fails at its line and says which call came instead.
TEST_F(RouteFaults, ANamedCallIsTheOneAnsweredAmongThoseDue) {
    // With no money the named call is due and the steered draw picks it. At 5000 it is not among
    // the due calls, so the draw falls through to the real generator and another call is played.
    Route route = ParseRoute(
        "ending Ending_Generic01\n"
        "prepare money 0\n"
        "prepare phone due\n"
        "call phone_openings_mom02\n"
        "prepare money 5000\n"
        "prepare phone due\n"
        "call phone_openings_mom02\n",
        "calls.txt");
    ASSERT_TRUE(route.errors.empty());
    EXPECT_FALSE(PlaySteps(route));
    // The wrong call is recorded as an opener too, hence two entries although the second step
    // fails.
    ASSERT_EQ(openers.size(), 2u);
    EXPECT_EQ(openers[0], "phone_openings_mom02.dif");
    ASSERT_EQ(faults.size(), 1u);
    // Which call comes instead depends on the draw, so the text is checked on both sides of its
    // name.
    EXPECT_EQ(faults[0].rfind("calls.txt:7: the call was ", 0), 0u) << faults[0];
    EXPECT_NE(faults[0].find(", not phone_openings_mom02 (is it due?)"), std::string::npos) << faults[0];
}

}  // namespace
