// The pieces of work and study: the mini-games and phone calls, the library and the museum.
#include "compositions.h"

namespace assetgen::music {

// The mini-games and every phone call: a busy funk groove in F, a clavinet chopping sixteenths
// under a marimba tune; brass answers in the middle, and a piano bridge gives the ear a rest
// before the tune comes back.
Piece GettingBusy() {
    // The body only fills in p as data and returns it, but its fields depend on each other: parts
    // name instruments, form names sections, and tunes are written bar for bar against a chord
    // chart. A change to one field often needs a matching change in another.
    Piece p;
    p.name = "GETTING_BUSY";
    p.character = "busy, upbeat, getting work done";
    p.bpm = 116;
    p.room = {0.35, 0.4, 0.7, 0.3};
    // The parts in the sections ask for an instrument by the name that opens its row, so a row
    // cannot be renamed alone. On the pitched rows the third value agrees with the General MIDI
    // programs counted from zero: 7 is the clavinet, 12 the marimba, 61 a brass section.
    p.instruments = {
        {"clav", 0, 7, 84, 52, 25, 10},     {"marimba", 0, 12, 120, 74, 35, 0}, {"brass", 0, 61, 84, 60, 40, 0},
        {"guitar", 0, 28, 110, 84, 30, 20}, {"piano", 0, 0, 116, 66, 40, 0},    {"bass", 0, 33, 104, 64, 10, 0},
        {"kit", 128, 0, 112, 64, 25, 0},
    };
    // Eight bars of eight steps, in two literals that join into one string; the bar line closing
    // the first keeps bars four and five apart. The notes fit aChart: in bar six F#5 falls on step
    // five, halfway through, where Am7 gives way to D7, whose third it is.
    const char* tune =
        "F5 - E5 F5 - C5 A4 C5 | E5 - D5 E5 - C5 A4 - | D5 - C5 D5 - F5 A5 - | G5 - F5 E5 - C5 Bb4 - |"
        "A4 - C5 F5 - E5 F5 - | G5 - E5 C5 F#5 - A5 - | Bb5 - A5 G5 - F5 D5 - | E5 - C5 - G4 - . .";
    // Fitted to bChart. Bars two, four and six open with dashes, not dots, so the F5 that ends the
    // bar before carries over the bar line. In bar eight F5 is the suspended fourth of Csus4 and
    // falls to E5 on step five, as the chord turns to C.
    const char* answer =
        "A4 - . C5 - D5 . F5 | - - E5 D5 - B4 . G4 | A4 - . C5 - D5 . F5 | - - G5 E5 - C5 . G4 |"
        "A4 - . C5 - D5 . F5 | - - A5 G5 - F5 . D5 | F5 - D5 - F5 - A5 - | F5 - - - E5 - . .";
    const char* bridge =
        "D5 - - - F5 - A5 - | G5 - - - E5 - C5 - | C5 - - - E5 - G5 - | F5 - - - - - . . |"
        "Bb5 - - - A5 - G5 - | G5 - - - E5 - C5 - | A5 - - - C6 - A5 - | Bb5 - - - G5 - E5 -";
    const char* aChart = "Fmaj7 | Am7 | Bbmaj7 | C7 | Fmaj7 | Am7 D7 | Gm7 | C7";
    const char* bChart = "Dm7 | G7 | Bbmaj7 | C7 | Dm7 | G7 | Bbmaj7 | Csus4 C";
    // Sixteen steps to a bar where the tunes have eight, so one step here is half a step there.
    // The number of marks in a bar sets their length, and a dropped dot would shift or stretch the
    // rhythm.
    const char* chop = "x . x . . x . x . x . . x . x .";
    const char* walk = "1 . . 1 . . 5 . 8 . . 8 . 5 > .";
    const char* groove = "kick x..x....x.x..... ; snare ....x.......x... ; hat xoxoxoxoxoxoxoxo";
    // The tunes have eight bars and sit in sections whose charts have eight bars, while the rhythm
    // patterns are one bar long and serve charts of four or eight. Section C has its own chart
    // because the bridge is written to it: its last bar, Bb5 G5 E5, spells the upper notes of C7
    // and leads back to F. A' puts the piano an octave under the marimba by transposing the same
    // string.
    p.sections = {
        {"Intro",
         "Fmaj7 | Am7 | Bbmaj7 | C7",
         {Chords("clav", chop, 57, 74, 3, 64), Bass("bass", walk, 29, 84),
          Drums("kit", "kick x.......x....... ; hat xoxoxoxoxoxoxoxo", 74)}},
        {"A",
         aChart,
         {Notes("marimba", tune, 96), Chords("clav", chop, 57, 74, 3, 62), Bass("bass", walk, 29, 88),
          Drums("kit", groove, 80)}},
        {"A2",
         aChart,
         {Notes("marimba", tune, 98), Chords("clav", chop, 57, 74, 3, 62),
          Chords("guitar", ". . x . . . x . . . x . . . x .", 60, 72, 2, 66), Bass("bass", walk, 29, 88),
          Drums("kit", groove, 82)}},
        {"B",
         bChart,
         {Notes("brass", answer, 92), Chords("clav", chop, 57, 74, 3, 60),
          Chords("guitar", ". . x . . . x . . . x . . . x .", 60, 72, 2, 66), Bass("bass", walk, 29, 88),
          Drums("kit", groove, 82)}},
        {"B2",
         bChart,
         {Notes("marimba", answer, 98), Chords("brass", ". . . . . . x . . . . x . . . .", 58, 76, 3, 78),
          Chords("clav", chop, 57, 74, 3, 60), Bass("bass", walk, 29, 88), Drums("kit", groove, 84)}},
        {"C",
         "Bbmaj7 | C/Bb | Am7 | Dm7 | Gm7 | C/E | F | C7",
         {Notes("piano", bridge, 110), Chords("clav", "x . . . . . x . . . x . . . . .", 57, 74, 3, 54),
          Bass("bass", "1 - - - - - 5 - 8 - - - 5 - > -", 29, 72),
          Drums("kit", "kick x.........x..... ; snare ........x....... ; hat x.x.x.x.x.x.x.x.", 74)}},
        {"A'",
         aChart,
         {Notes("marimba", tune, 100), Transposed(Notes("piano", tune, 70), -12), Chords("clav", chop, 57, 74, 3, 62),
          Chords("brass", ". . . . . . x . . . . x . . . .", 58, 76, 3, 70), Bass("bass", walk, 29, 90),
          Drums("kit", groove, 84)}},
        {"Tag",
         "Gm7 | Am7 | Bbmaj7 | C7",
         {Chords("clav", chop, 57, 74, 3, 62), Bass("bass", walk, 29, 86),
          Drums("kit", "kick x..x....x.x..... ; snare ....x.......x... ; hat xoxoxoxoxoxoxoxo", 76)}},
    };
    // Sections are called by their labels, once each and in the order defined above, so a renamed
    // or added section has to be entered here too.
    p.form = {"Intro", "A", "A2", "B", "B2", "C", "A'", "Tag"};
    return p;
}

// The library: a quiet piano in A minor, a tune of long notes over a rocking left hand. The
// clarinet turns the middle towards C; the last strain puts a celesta an octave over the tune.
Piece Library() {
    Piece p;
    p.name = "LIBRARY";
    p.character = "quiet, studious";
    p.bpm = 66;
    p.room = {0.6, 0.5, 0.8, 0.45};
    // Piano and keys share the same first two numbers but are separate rows, so the tune and the
    // left hand can be given different settings.
    p.instruments = {
        {"piano", 0, 0, 116, 60, 50, 0},   {"keys", 0, 0, 84, 66, 50, 0},    {"clarinet", 0, 71, 48, 56, 50, 0},
        {"strings", 0, 49, 70, 70, 70, 0}, {"celesta", 0, 8, 84, 82, 60, 0}, {"bass", 0, 32, 80, 64, 30, 0},
    };
    // Four steps to a bar here against eight in the middle strain. Bar seven moves with its two
    // chords: B4 belongs to both Esus4 and E, then G#4, the third of E, arrives on step three as
    // the suspension resolves.
    const char* tune = "E5 - - D5 | C5 - E5 - | G5 - - E5 | D5 - - - | C5 - - B4 | A4 - C5 - | B4 - G#4 - | A4 - - -";
    const char* middle =
        "A4 - C5 - E5 - - - | D5 - - - B4 - - - | G4 - B4 - D5 - - - | C5 - - - - - . . |"
        "F5 - E5 - D5 - C5 - | B4 - - - D5 - - - | E5 - - - G5 - - - | G#4 - - - B4 - D5 -";
    const char* aChart = "Am | Fmaj7 | C/G | G | Am | Dm7 | Esus4 E | Am";
    // The digits pick notes of the current chord, counted from zero. Arp is handed 3 along with
    // this pattern, so 2 is the highest digit that fits.
    const char* rock = "0 2 1 2 0 2 1 2";
    // In A and the Tag the keys carry both the rocking figure and the bass notes; in B and A' the
    // bass has a row of its own. The celesta tune is raised by 12 semitones in A', but its Tag
    // notes are already written high and are not transposed.
    p.sections = {
        {"A", aChart, {Notes("piano", tune, 80), Arp("keys", rock, 52, 67, 3, 48), Bass("keys", "1 - - -", 33, 56)}},
        {"B",
         "Fmaj7 | G | Em7 | Am | Dm7 | G | Cmaj7 | E7",
         {Notes("clarinet", middle, 84), Arp("keys", rock, 52, 67, 3, 46), Chords("strings", "x - - -", 57, 72, 3, 40),
          Bass("bass", "1 - - -", 33, 70)}},
        {"A'",
         aChart,
         {Notes("piano", tune, 82), Transposed(Notes("celesta", tune, 56), 12), Arp("keys", rock, 52, 67, 3, 46),
          Chords("strings", "x - - -", 57, 72, 3, 38), Bass("bass", "1 - - -", 33, 66)}},
        {"Tag",
         "Fmaj7 | Esus4 E",
         {Arp("keys", rock, 52, 67, 3, 46), Bass("keys", "1 - - -", 33, 56),
          Notes("celesta", "A5 - - - | B5 - G#5 -", 54)}},
    };
    p.form = {"A", "B", "A'", "Tag"};
    return p;
}

// The museum: a slow D minor in an older manner, a harpsichord spinning sixteenths round the
// circle of fifths under a violin, a cello walking beneath; the oboe sings the middle in F.
Piece Museum() {
    Piece p;
    p.name = "MUSEUM";
    p.character = "contemplative, cultured";
    p.bpm = 76;
    p.room = {0.8, 0.3, 1.0, 0.55};
    p.instruments = {
        {"harpsichord", 0, 6, 110, 70, 55, 0}, {"violin", 0, 40, 92, 54, 60, 0}, {"oboe", 0, 68, 72, 60, 60, 0},
        {"strings", 0, 48, 70, 66, 75, 0},     {"cello", 0, 42, 76, 76, 50, 0},
    };
    // A falling sequence: bars three and four repeat bars one and two a step lower, just as the
    // roots move from D and G to C and F. Altering one pair without the other breaks the pattern.
    const char* tune =
        "A5 - - G5 F5 - E5 D5 | D5 - - C5 Bb4 - A4 G4 | G5 - - F5 E5 - D5 C5 | C5 - - Bb4 A4 - G4 F4 |"
        "D5 - - C5 Bb4 - A4 G4 | Bb4 - - - G4 - E5 - | C#5 - - D5 E5 - G5 - | F5 - - E5 D5 - - .";
    const char* middle =
        "A4 - - Bb4 C5 - F5 - | G5 - - F5 E5 - C5 - | F5 - - E5 D5 - A4 - | E5 - - - C5 - - . |"
        "D5 - - C5 Bb4 - F5 - | C5 - - Bb4 A4 - - . | Bb4 - - A4 G4 - D5 - | C#5 - - - E5 - - .";
    // The roots climb by fourths, D G C F Bb E A D. The step from Bb to E is a wider one, and it
    // keeps the circle inside D minor instead of letting it run on to E flat.
    const char* aChart = "Dm | Gm | C7 | F | Bb | Em7b5 | A7 | Dm";
    const char* spin = "0 1 2 3 2 1 2 3 0 1 2 3 2 1 2 3";
    // The chart of B is led by its bass: the slash chords make the lowest notes walk down F E D C
    // Bb A G before A7 turns back to D minor. The oboe doubles the violin at the same pitch in A',
    // with no transposition.
    p.sections = {
        {"A",
         aChart,
         {Notes("violin", tune, 88), Arp("harpsichord", spin, 53, 72, 4, 62, false),
          Bass("cello", "1 - 5 - 8 - 5 -", 36, 80)}},
        {"A2",
         aChart,
         {Notes("violin", tune, 90), Arp("harpsichord", spin, 53, 72, 4, 62, false),
          Chords("strings", "x - - -", 53, 69, 3, 46), Bass("cello", "1 - 5 - 8 - 5 -", 36, 82)}},
        {"B",
         "F | C/E | Dm | Am/C | Bb | F/A | Gm7 | A7",
         {Notes("oboe", middle, 90), Arp("harpsichord", spin, 53, 72, 4, 58, false),
          Chords("strings", "x - - -", 53, 69, 3, 44), Bass("cello", "1 - - - 5 - - -", 36, 80)}},
        {"A'",
         aChart,
         {Notes("violin", tune, 92), Notes("oboe", tune, 62), Arp("harpsichord", spin, 53, 72, 4, 62, false),
          Chords("strings", "x - - -", 53, 69, 3, 48), Bass("cello", "1 - 5 - 8 - 5 -", 36, 82)}},
    };
    p.form = {"A", "A2", "B", "A'"};
    return p;
}

}  // namespace assetgen::music
