// The music as note data: what the notation means, the faults it refuses, and the twelve
// pieces read back as a musician would read them (length, form, outer voices, bass).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "score.h"

using namespace assetgen::music;

namespace {

// A one-section piece at 60 beats a minute, so that a beat is a second.
Piece Fixture(const std::string& chords, std::vector<Line> lines, int beatsPerBar = 4) {
    // The form plays the single section once, so a test's chart and line are heard a single time
    // from beat 0. The name and the label "A" reappear in the error texts that the refusal test
    // looks for.
    Piece p;
    p.name = "fixture";
    p.bpm = 60;
    p.beatsPerBar = beatsPerBar;
    p.instruments = {{"keys", 0, 0}, {"bass", 0, 33}, {"kit", 128, 0}};
    p.sections = {{"A", chords, std::move(lines)}};
    p.form = {"A"};
    return p;
}

// "start:key" for each note, in order of start and key.
std::string NotesOf(const Score& s) {
    // Pairs sort by start and then by key, so a chord is listed from its lowest note up, whatever
    // order the score holds it in.
    std::vector<std::pair<double, int>> notes;
    for (const PlayedNote& n : s.notes) notes.push_back({n.start, n.key});
    std::sort(notes.begin(), notes.end());
    std::ostringstream out;
    for (const auto& [start, key] : notes) out << (out.tellp() ? " " : "") << start << ":" << key;
    return out.str();
}

// An empty result means the piece was accepted. An exception that is not a runtime_error passes
// through and fails the test.
std::string Thrown(const Piece& p) {
    try {
        BuildScore(p);
    } catch (const std::runtime_error& ex) {
        return ex.what();
    }
    return "";
}

}  // namespace

TEST(Notation, LinesMeanWhatTheirTokensSay) {
    struct Case {
        const char* what;
        std::string chords;
        Line line;
        std::string notes;
    };
    // Keys count semitones with C4 at 60. In "1 - > 1" over "C - - G" the root 36 is held for two
    // beats, '>' plays 42 on beat 2, and the G it leads to is 43 on beat 3. Over G7/B the steps 1
    // and 3 both give 47, since B is the slash bass as well as the third.
    const Case cases[] = {
        {"a bar's tokens share it; '-' holds and '.' rests", "C", Notes("keys", "C4 - D4 ."), "0:60 2:62"},
        {"eight tokens are eighths; accidentals and octaves", "C", Notes("keys", "Bb3 C#4 . . . . . B#3"),
         "0:58 0.5:61 3.5:60"},
        {"'+' sounds notes together", "C", Notes("keys", "C4+E4+G4 - - -"), "0:60 0:64 0:67"},
        {"a one-bar line repeats through its section", "C | C", Notes("keys", "E4 - - -"), "0:64 4:64"},
        {"a line played once starts at its bar", "C | C | C", Once(Notes("keys", "G4 - - -"), 1), "4:67"},
        {"transposing shifts every note", "C", Transposed(Notes("keys", "C4 - - -"), 12), "0:72"},
        {"bass degrees follow the chord, 1 is the slash bass", "G7/B", Bass("bass", "1 3 5 7", 36),
         "0:47 1:47 2:50 3:53"},
        {"'8' is the octave and ',' drops one", "D", Bass("bass", "1 8 5, .", 36), "0:38 1:50 2:33"},
        {"'>' leads a half step into the next root", "C - - G", Bass("bass", "1 - > 1", 36), "0:36 2:42 3:43"},
        {"'>' from above when the next root lies lower", "G - - C", Bass("bass", "8 - > 1", 36), "0:55 2:37 3:36"},
        {"a held chord follows the chart", "C - F -", Chords("keys", "x - - -", 55, 72, 3),
         "0:60 0:64 0:67 2:60 2:65 2:69"},
        {"an arpeggio walks the voicing, past the top an octave up", "C", Arp("keys", "0 1 2 3", 55, 72, 3, 70, false),
         "0:60 1:64 2:67 3:72"},
        {"drum rows: one character a step", "C", Drums("kit", "kick x...x... ; snare ..X...o."), "0:36 1:38 2:36 3:38"},
    };
    for (const Case& c : cases) {
        Score s = BuildScore(Fixture(c.chords, {c.line}));
        EXPECT_EQ(NotesOf(s), c.notes) << c.what;
    }
}

TEST(Notation, TimeFollowsTempoMetreAndSwing) {
    // Six tokens share a bar of three beats, so each is an eighth, and the one-bar line repeats to
    // fill the second bar.
    Piece p = Fixture("C | C", {Notes("keys", "C4 D4 E4 F4 G4 A4")}, 3);
    p.bpm = 120;
    p.swing = 0.6;
    Score s = BuildScore(p);
    EXPECT_DOUBLE_EQ(s.seconds, 3.0);  // two bars of 3/4 at 120
    ASSERT_EQ(s.sections.size(), 1u);
    EXPECT_EQ(s.sections[0].bars, 2);
    // The second eighth of each beat falls at 0.6 of it: 0.3 s at half a second a beat.
    std::vector<double> ons;
    // At 120 beats a minute a beat lasts half a second, so this keeps just the two eighths of the
    // first beat.
    for (const Event& e : s.events)
        if (e.kind == Event::NoteOn && e.time < 0.5) ons.push_back(e.time);
    ASSERT_EQ(ons.size(), 2u);
    EXPECT_NEAR(ons[0], 0.0, 0.01);
    EXPECT_NEAR(ons[1], 0.3, 0.01);
}

TEST(Notation, RefusesMalformedNoteDataAndSaysWhere) {
    struct Case {
        std::string chords;
        Line line;
        const char* says;
    };
    // Each case breaks one rule. Two bars of notes cannot fill three bars of chords evenly, "kick
    // x.x.x" has five steps for a bar of four beats, and the range 60 to 62 is too narrow to hold
    // a C chord in three voices.
    const Case cases[] = {
        {"C", Notes("keys", "H4 - - -"), "no note name"},
        {"C", Notes("keys", "C - - -"), "no octave"},
        {"C", Notes("keys", "- C4 - -"), "holds nothing"},
        {"C | C | C", Notes("keys", "C4 - - - | D4 - - -"), "do not repeat evenly"},
        {"C", Once(Notes("keys", "C4 | D4"), 0), "past the end"},
        {"Cmaj13", Notes("keys", "C4 - - -"), "unknown chord"},
        {"C", Bass("bass", "1 9 - -", 36), "bad bass step"},
        {"C", Chords("keys", "x y - -", 55, 72, 3), "bad chord rhythm"},
        {"C", Chords("keys", "x - - -", 60, 62, 3), "register"},
        {"C", Drums("kit", "cowbel x..."), "unknown drum"},
        {"C", Drums("kit", "kick x.x.x"), "steps"},
        {"C", Notes("kit", "C4 - - -"), "drum"},
        {"C", Notes("flute", "C4 - - -"), "no such instrument"},
        {"C", Notes("keys", "C9 - - -"), "bad octave"},
    };
    for (const Case& c : cases) {
        std::string error = Thrown(Fixture(c.chords, {c.line}));
        // Only a fragment of the message is required, so its wording may grow. A piece that is
        // wrongly accepted gives an empty string and fails both checks.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line.text << " gave \"" << error << "\"";
        EXPECT_NE(error.find("fixture, section A"), std::string::npos) << error;
    }
}

TEST(Notation, ChordsAreVoicedCompleteAndMoveLittle) {
    // A dominant seventh in three voices keeps its third and seventh, the notes that resolve.
    std::vector<int> g7 = VoiceChord(ParseChord("G7"), 3, 55, 72, {});
    // Taking keys modulo 12 drops the octave: 59 and 71 are both 11, a B, so the third and seventh
    // may sit in any octave of the range.
    std::set<int> classes;
    for (int k : g7) classes.insert(k % 12);
    EXPECT_TRUE(classes.count(11) && classes.count(5)) << "G7 without B or F";
    // From C to F the voices keep their common tone or move to the nearest note: none leaps
    // further than a fourth, and together they move no more than two semitones a voice.
    std::vector<int> c = VoiceChord(ParseChord("C"), 4, 55, 74, {});
    // The last argument is the chord being left; the empty list used elsewhere stands for having
    // no chord before.
    std::vector<int> f = VoiceChord(ParseChord("F"), 4, 55, 74, c);
    int moved = 0;
    // A fourth is 5 semitones, and the limit of 8 after the loop is two semitones for each of the
    // four voices. The voices are compared by position, so both chords must have the same number
    // of them.
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_LE(std::abs(f[i] - c[i]), 5) << "voice " << i;
        moved += std::abs(f[i] - c[i]);
    }
    EXPECT_LE(moved, 8);
    // A first chord stands in close position.
    std::vector<int> first = VoiceChord(ParseChord("C"), 3, 55, 72, {});
    EXPECT_EQ(first, (std::vector<int>{60, 64, 67}));
    // The bass is a pitch class from 0 to 11 and follows the slash, so it is C here and not the
    // chord's root A.
    EXPECT_EQ(ParseChord("Am/C").bass, 0);
    // The seventh is a pitch class too: B flat is 10, a major seventh adds 11, and 21 modulo 12 is
    // 9, an A.
    EXPECT_EQ(ParseChord("Bbmaj7").seventh, 9);
}

namespace {

// The section of the piece that a score's section played.
const Section& SectionOf(const Piece& p, const SectionSpan& span) {
    // A form can play one section several times, so the score's spans are matched to the written
    // sections by label. The result refers into the piece, which must outlive it.
    for (const Section& s : p.sections)
        if (s.label == span.label) return s;
    throw std::runtime_error("no section " + span.label);
}

// The tune of a section: its highest sounding line of notes, played through, not a doubling.
int TuneLine(const Piece& p, const Score& s, int section) {
    const Section& sec = SectionOf(p, s.sections[section]);
    // Stays -1 when no line qualifies, and callers must test for that. The section argument is a
    // position in the score's sections, not in the piece's list, because a repeated section has
    // its own notes at each playing.
    int best = -1;
    double highest = -1;
    for (int li = 0; li < int(sec.lines.size()); ++li) {
        const Line& l = sec.lines[li];
        // Lines played once are not carried through the section, and transposed ones are taken as
        // doublings of another line, so neither may win by lying higher.
        if (l.style != Style::Notes || l.once || l.transpose != 0) continue;
        double sum = 0;
        int n = 0;
        for (const PlayedNote& pn : s.notes)
            if (pn.section == section && pn.line == li) sum += pn.key, ++n;
        // The average key decides, not the single highest note: a line on 60, 64 and 67 averages
        // about 63.7 and loses to one on 65 and 67. On a tie the earlier line stays.
        if (n && sum / n > highest) highest = sum / n, best = li;
    }
    return best;
}

std::vector<PlayedNote> LineNotes(const Score& s, int section, int line) {
    std::vector<PlayedNote> out;
    for (const PlayedNote& pn : s.notes)
        if (pn.section == section && pn.line == line) out.push_back(pn);
    // The steps in Opening() depend on time order, which the score's own note list is not relied
    // on to give.
    std::sort(out.begin(), out.end(), [](const PlayedNote& a, const PlayedNote& b) { return a.start < b.start; });
    return out;
}

// The opening of a line as steps between its notes, so that a tune is known in any octave.
std::vector<int> Opening(const std::vector<PlayedNote>& notes, std::size_t count) {
    // Each step needs two notes, so count steps take count + 1 notes. Both 60 62 64 60 and 72 74
    // 76 72 give 2, 2, -4.
    std::vector<int> steps;
    for (std::size_t i = 1; i < notes.size() && steps.size() < count; ++i)
        steps.push_back(notes[i].key - notes[i - 1].key);
    return steps;
}

// The beat counts from the start of the piece, so the sections before are taken off first. With
// four beats a bar and eight bars before, beat 37 is 5 beats into the section, which is bar 2
// counted from 1.
int Bar(const Piece& p, const Score& s, int section, double beat) {
    double start = 0;
    for (int i = 0; i < section; ++i) start += s.sections[i].bars * p.beatsPerBar;
    return int((beat - start) / p.beatsPerBar) + 1;
}

}  // namespace

TEST(Compositions, EveryTrackIsAPieceOfNinetyToTwoMinutesAndTheMostHeardAreTheLongest) {
    std::map<std::string, double> seconds;
    // Keyed by name, so two pieces with the same name would collapse into one entry and miss the
    // count of twelve.
    for (const Piece& p : Pieces()) seconds[p.name] = BuildScore(p).seconds;
    EXPECT_EQ(seconds.size(), 12u);
    for (const auto& [name, s] : seconds) {
        EXPECT_GE(s, 90) << name;
        EXPECT_LE(s, 120) << name;
    }
    // Looking up a name that is not there would add it with 0 seconds, and then every other piece
    // would fail the comparison below.
    double shortestOfTheMostHeard = std::min({seconds["DAYBREAK"], seconds["apartment"], seconds["GETTING_BUSY"]});
    for (const auto& [name, s] : seconds) {
        if (name == "DAYBREAK" || name == "apartment" || name == "GETTING_BUSY") continue;
        EXPECT_LT(s, shortestOfTheMostHeard) << name << " is longer than one of the three most heard";
    }
}

// A form of at least A, B, A': the first tune comes back after a section with another tune.
TEST(Compositions, EveryFormReturnsToItsTuneAfterAContrast) {
    for (const Piece& p : Pieces()) {
        Score s = BuildScore(p);
        // The theme comes from the first section whose tune has enough notes, so an introduction
        // without one is passed over. Once first is set, the loop condition ends the search.
        int first = -1;
        std::vector<int> theme;
        for (int i = 0; i < int(s.sections.size()) && first < 0; ++i) {
            int line = TuneLine(p, s, i);
            auto notes = line < 0 ? std::vector<PlayedNote>() : LineNotes(s, i, line);
            // Nine notes are the fewest that yield the eight steps compared.
            if (notes.size() >= 9) first = i, theme = Opening(notes, 8);
        }
        ASSERT_GE(first, 0) << p.name << " has no tune";
        bool contrast = false, returned = false;
        for (int i = first + 1; i < int(s.sections.size()); ++i) {
            const Section& sec = SectionOf(p, s.sections[i]);
            // Every line of notes is looked at here, not just the one TuneLine() would choose. The
            // theme is thus recognised in a lower voice or another octave, because only the steps
            // between notes are compared.
            bool hasTheme = false, hasOther = false;
            for (int li = 0; li < int(sec.lines.size()); ++li) {
                if (sec.lines[li].style != Style::Notes) continue;
                auto notes = LineNotes(s, i, li);
                if (notes.size() < 9) continue;
                (Opening(notes, 8) == theme ? hasTheme : hasOther) = true;
            }
            // A section that plays the theme along with another tune is no contrast. As contrast
            // needs a section without the theme and the return needs one with it, the two cannot
            // be met by the same section, and the return has to come later.
            if (hasOther && !hasTheme) contrast = true;
            if (contrast && hasTheme) returned = true;
        }
        EXPECT_TRUE(contrast) << p.name << ": no section with a tune of its own";
        EXPECT_TRUE(returned) << p.name << ": the first tune never comes back after the contrast";
    }
}

// Tune and bass never move together in parallel fifths or octaves from one sounding pair to
// the next: the two outer voices would fuse into one.
TEST(Compositions, TuneAndBassMoveWithoutParallelFifthsOrOctaves) {
    for (const Piece& p : Pieces()) {
        Score s = BuildScore(p);
        for (int si = 0; si < int(s.sections.size()); ++si) {
            const Section& sec = SectionOf(p, s.sections[si]);
            int tune = TuneLine(p, s, si), bass = -1;
            for (int li = 0; li < int(sec.lines.size()); ++li)
                if (sec.lines[li].style == Style::Bass) bass = li;
            // Parallels need both outer voices, so a section that lacks either has nothing to
            // check.
            if (tune < 0 || bass < 0) continue;
            auto tuneNotes = LineNotes(s, si, tune), bassNotes = LineNotes(s, si, bass);
            // Gives the outermost key sounding at a moment: the highest for the tune, the lowest
            // for the bass, or -1 in a rest. A note ending exactly at t has stopped and one
            // starting at t already sounds; the small tolerance keeps rounding in the times from
            // blurring that.
            auto at = [](const std::vector<PlayedNote>& notes, double t, bool top) {
                int key = -1;
                for (const PlayedNote& n : notes)
                    if (n.start <= t + 1e-9 && t < n.end - 1e-9 && (key < 0 || (top ? n.key > key : n.key < key)))
                        key = n.key;
                return key;
            };
            // The set merges the starts of both lines into one ordered list, so a voice that is
            // held is still compared each time the other one moves.
            std::set<double> times;
            for (const auto& n : tuneNotes) times.insert(n.start);
            for (const auto& n : bassNotes) times.insert(n.start);
            int lastTop = -1, lastBass = -1;
            for (double t : times) {
                int top = at(tuneNotes, t, true), low = at(bassNotes, t, false);
                if (top < 0 || low < 0) {
                    // A rest in either voice breaks the chain, so the pairs before and after it
                    // are not compared.
                    lastTop = lastBass = -1;
                    continue;
                }
                // Both voices have to move, and in the same direction; contrary motion, or one
                // voice holding still, is allowed.
                if (lastTop >= 0 && top != lastTop && low != lastBass && (top > lastTop) == (low > lastBass)) {
                    // Keys 67 over 48 are 19 apart, which is 7 modulo 12; moving to 69 over 50
                    // gives 7 again and is reported as fifths. Adding 12 before the second modulo
                    // keeps the result from 0 to 11 when the tune dips below the bass: -5 becomes
                    // 7.
                    int before = ((lastTop - lastBass) % 12 + 12) % 12, now = ((top - low) % 12 + 12) % 12;
                    EXPECT_FALSE(before == now && (now == 0 || now == 7))
                        << p.name << " " << sec.label << " bar " << Bar(p, s, si, t) << ": parallel "
                        << (now ? "fifths" : "octaves");
                }
                lastTop = top;
                lastBass = low;
            }
        }
    }
}

// A bass note belongs to the chord it sounds under, even when the chord changes while it is
// held; only a short passing note may lie outside.
TEST(Compositions, TheBassBelongsToTheChordsAboveIt) {
    for (const Piece& p : Pieces()) {
        Score s = BuildScore(p);
        // Counted in beats from the start of the piece, like the notes' start times, so chart and
        // notes can be compared directly.
        double sectionStart = 0;
        for (int si = 0; si < int(s.sections.size()); ++si) {
            const Section& sec = SectionOf(p, s.sections[si]);
            // The chart as spans of beats from the loop's start.
            struct Span {
                double start, end;
                ChordShape chord;
            };
            std::vector<Span> chart;
            std::istringstream bars(sec.chords);
            std::string bar;
            for (int b = 0; std::getline(bars, bar, '|'); ++b) {
                std::istringstream in(bar);
                std::vector<std::string> tokens;
                for (std::string t; in >> t;) tokens.push_back(t);
                // The tokens of a bar share it evenly. In four beats, "C - F -" has steps of one
                // beat and becomes C from 0 to 2 and F from 2 to 4.
                double step = double(p.beatsPerBar) / tokens.size();
                for (std::size_t i = 0; i < tokens.size(); ++i) {
                    double at = sectionStart + b * p.beatsPerBar + i * step;
                    // A hold lengthens the latest chord, also across a bar line, so the chart's
                    // first token must be a chord.
                    if (tokens[i] == "-")
                        chart.back().end = at + step;
                    else
                        chart.push_back({at, at + step, ParseChord(tokens[i])});
                }
            }
            for (int li = 0; li < int(sec.lines.size()); ++li) {
                if (sec.lines[li].style != Style::Bass) continue;
                for (const PlayedNote& n : LineNotes(s, si, li))
                    for (const Span& c : chart) {
                        // True when the chord starts strictly inside the note. The held note must
                        // then fit the new chord too, however short it is.
                        bool changesUnderIt = c.start > n.start + 1e-9 && c.start < n.end - 1e-9;
                        // Against the chord it starts in, a note is checked only when it lasts
                        // longer than a beat. A one-beat passing note may lie outside, while a
                        // two-beat note may not; the extra 0.01 absorbs rounding.
                        bool startsInIt = n.start >= c.start - 1e-9 && n.start < c.end - 1e-9 && n.end - n.start > 1.01;
                        if (!changesUnderIt && !startsInIt) continue;
                        int pc = n.key % 12;
                        // The slash bass is accepted by itself because it need not be one of the
                        // chord's tones.
                        bool fits = pc == c.chord.bass ||
                                    std::find(c.chord.tones.begin(), c.chord.tones.end(), pc) != c.chord.tones.end();
                        EXPECT_TRUE(fits) << p.name << " " << sec.label << " bar "
                                          << Bar(p, s, si, std::max(c.start, n.start)) << ": bass " << n.key;
                    }
            }
            // Must advance for every section, including those without a bass line, or all later
            // charts would slide against their notes.
            sectionStart += s.sections[si].bars * p.beatsPerBar;
        }
    }
}
