// The pieces of the town: the park, the way out by day, by night and in the rain, and the song
// the radio plays in the story.
#include "compositions.h"

namespace assetgen::music {

// The park: a ukulele strumming in F under a whistled tune, bongos and a shaker; a recorder
// sings the middle.
Piece Park() {
    Piece p;
    p.name = "PARK";
    p.character = "relaxed, sunny park";
    p.bpm = 96;
    // The strings below keep an even grid of eight steps; the lilt is asked for here and should
    // not be written into the notes as well.
    p.swing = 0.58;
    p.room = {0.4, 0.4, 1.0, 0.35};
    // The 8 in the uke row matters: with 0 there, program 24 is the nylon-string guitar of General
    // MIDI, the pair that the guitar in OutsideNightRain uses.
    p.instruments = {
        {"uke", 8, 24, 96, 50, 40, 10}, {"whistle", 0, 78, 84, 72, 45, 0}, {"recorder", 0, 74, 92, 70, 45, 0},
        {"pizz", 0, 45, 84, 84, 45, 0}, {"bass", 0, 32, 100, 64, 20, 0},   {"kit", 128, 0, 100, 64, 30, 0},
    };
    // Bar six rests on step five and then runs Bb4 C5 D5 as a pickup into bar seven. That bar has
    // two chords, so C5 and A4 sit on F/C, while G4 and E5 fall in the half that belongs to C7.
    const char* tune =
        "C5 - F5 - A5 - G5 F5 | G5 - - - F5 - D5 - | C5 - F5 - A5 - C6 - | Bb5 - - - G5 - - . |"
        "A5 - - F5 D5 - F5 - | D5 - - - . Bb4 C5 D5 | C5 - A4 - G4 - E5 - | F5 - - - - - . .";
    // Written to the chart of section B, whose last bar is C7sus4 - - C7. Those four slots cover
    // two steps each, so C7 arrives on step seven, exactly where the tune drops from G5 to E5, the
    // third that the suspended chord leaves out.
    const char* middle =
        "D5 - F5 - Bb5 - - - | C6 - Bb5 - G5 - E5 - | A5 - - - E5 - C5 - | D5 - - - F5 - A5 - |"
        "Bb5 - - - A5 - G5 - | E5 - - - G5 - - - | F5 - - - D5 - A5 - | G5 - - - - - E5 -";
    const char* aChart = "F | Bb/F | F | C7 | Dm | Bb | F/C C7 | F";
    const char* strum = "x - x x - x x -";
    // One bar of eight steps for each drum, parted by semicolons. The strings must stay equally
    // long to line up: the high bongo answers on steps four and eight, the low one plays on one
    // and four.
    const char* hands = "kick x...x... ; shaker xoxoxoxo ; bongohi ...x...x ; bongolo x..x....";
    // The arrangement fills up by adding parts to the same tune: the plucked strings join in A2,
    // and in A' the recorder doubles the whistle an octave below. Intro and Tag both close on a C7
    // chord, which pulls back to F.
    p.sections = {
        {"Intro",
         "F | Bb/F | C7",
         {Chords("uke", strum, 60, 76, 4, 66, 0.015), Bass("bass", "1 - - -", 29, 76),
          Drums("kit", "shaker xoxoxoxo", 70)}},
        {"A",
         aChart,
         {Notes("whistle", tune, 90), Chords("uke", strum, 60, 76, 4, 62, 0.015),
          Bass("bass", "1 - - - 5 - - -", 29, 84), Drums("kit", hands, 70)}},
        {"A2",
         aChart,
         {Notes("whistle", tune, 92), Chords("uke", strum, 60, 76, 4, 60, 0.015),
          Arp("pizz", "0 . 1 . 2 . 1 .", 53, 67, 3, 64, false), Bass("bass", "1 - 5 - 1 - 5 >", 29, 86),
          Drums("kit", hands, 74)}},
        {"B",
         "Bb | C | Am7 | Dm7 | Gm7 | C | Bbmaj7 | C7sus4 - - C7",
         {Notes("recorder", middle, 92), Chords("uke", "x - - x - - x -", 60, 76, 4, 60, 0.015),
          Arp("pizz", "0 . 1 . 2 . 1 .", 53, 67, 3, 60, false), Bass("bass", "1 - 5 - 1 - 5 >", 29, 86),
          Drums("kit", "kick x...x... ; shaker xoxoxoxo ; claves ..x..x..", 72)}},
        {"A'",
         aChart,
         {Notes("whistle", tune, 92), Transposed(Notes("recorder", tune, 60), -12),
          Chords("uke", strum, 60, 76, 4, 62, 0.015), Bass("bass", "1 - 5 - 1 - 5 >", 29, 86),
          Drums("kit", hands, 74)}},
        {"Tag",
         "Bb | C | Dm Bb | C7sus4 - - C7",
         {Chords("uke", strum, 60, 76, 4, 62, 0.015), Bass("bass", "1 - - -", 29, 78),
          Drums("kit", "shaker xoxoxoxo", 70), Notes("recorder", "D5 - - - | E5 - - - | F5 - D5 - | E5 - - .", 68)}},
    };
    p.form = {"Intro", "A", "A2", "B", "A'", "Tag"};
    return p;
}

// The way out by day: a folk-pop walk in G, a strummed guitar and a mandolin tune, a fiddle
// for the middle and an accordion filling in as the street gets busier.
Piece OutsideDay() {
    Piece p;
    p.name = "OUTSIDE_DAY";
    p.character = "open air by day, lively";
    p.bpm = 112;
    p.room = {0.35, 0.4, 1.0, 0.3};
    // Guitar and mandolin both carry 25, so the 16 in the mandolin row is what tells the two
    // sounds apart; with 0 it would name the same steel-string guitar.
    p.instruments = {
        {"guitar", 0, 25, 76, 46, 35, 15},   {"mandolin", 16, 25, 127, 76, 40, 0}, {"fiddle", 0, 110, 86, 60, 45, 0},
        {"accordion", 0, 21, 84, 82, 45, 0}, {"bass", 0, 32, 84, 64, 15, 0},       {"kit", 128, 0, 104, 64, 25, 0},
    };
    const char* tune =
        "D5 - G5 - B5 - A5 G5 | A5 - F#5 - D5 - E5 F#5 | G5 - E5 - B4 - D5 E5 | E5 - D5 C5 - - . . |"
        "D5 - G5 - B5 - D6 - | C6 - B5 A5 - - G5 - | E5 - G5 - F#5 - D5 - | G5 - - - - - . .";
    // The last bar holds G5 over Dsus4 and lets it fall to F#5 on step five as the chord becomes
    // D. The counter line makes the same move an octave below.
    const char* middle =
        "E5 - - - G5 - C6 - | A5 - - - F#5 - D5 - | D5 - - - F#5 - A5 - | G5 - - - E5 - - . |"
        "C6 - - - B5 - G5 - | A5 - - - F#5 - A5 - | C6 - - - A5 - G5 - | G5 - - - F#5 - - .";
    // Two slots to a bar, four steps of the middle tune each. Every note belongs to the chord it
    // sits on, for example A4 over D and F#4 over Bm7, so bChart cannot be changed without
    // checking this line too.
    const char* counter = "G4 - | A4 - | F#4 - | G4 - | G4 - | F#4 - | E4 - | G4 F#4";
    // The slash chords put a stepwise line in the bass: G, F#, E in the first three bars, then B
    // and A in bars five and six. Plain G and D in their place would lose it.
    const char* aChart = "G | D/F# | Em7 | C | G/B | Am7 | C D | G";
    const char* bChart = "C | D | Bm7 | Em | C | D | Am7 | Dsus4 D";
    const char* strum = "X - x - x x - x";
    const char* walk = "kick x...x... ; rim ..x...x. ; shaker xoxoxoxo";
    // The snare takes over the rim's steps, three and seven, and a tambourine doubles it, so going
    // from walk to busy thickens the backbeat without moving it.
    const char* busy = "kick x...x... ; snare ..x...x. ; shaker xoxoxoxo ; tamb ..x...x.";
    // The middle tune is heard twice with the roles turned round: the fiddle leads in B, then the
    // mandolin takes it in B2 while the fiddle drops to the counter line. In A' the fiddle joins
    // the mandolin on the main tune at the same pitch. The accordion plays in A2, B2 and A' and
    // leaves B thinner between them.
    p.sections = {
        {"Intro",
         "G | Dsus4 D",
         {Chords("guitar", strum, 52, 71, 4, 62, 0.01), Bass("bass", "1 - 5, -", 31, 80),
          Drums("kit", "shaker xoxoxoxo", 72)}},
        {"A",
         aChart,
         {Notes("mandolin", tune, 110, 0.8), Chords("guitar", strum, 52, 71, 4, 60, 0.01),
          Bass("bass", "1 - 5, - 1 - 5, -", 31, 86), Drums("kit", walk, 76)}},
        {"A2",
         aChart,
         {Notes("mandolin", tune, 112, 0.8), Chords("guitar", strum, 52, 71, 4, 60, 0.01),
          Chords("accordion", "x - - -", 55, 72, 3, 56), Bass("bass", "1 - 5, - 1 - 5, -", 31, 86),
          Drums("kit", busy, 78)}},
        {"B",
         bChart,
         {Notes("fiddle", middle, 92), Chords("guitar", strum, 52, 71, 4, 58, 0.01),
          Bass("bass", "1 - 5, - 1 - 5, -", 31, 86), Drums("kit", busy, 78)}},
        {"B2",
         bChart,
         {Notes("mandolin", middle, 112, 0.8), Notes("fiddle", counter, 80),
          Chords("guitar", strum, 52, 71, 4, 58, 0.01), Chords("accordion", "x - - -", 55, 72, 3, 52),
          Bass("bass", "1 - 5, - 1 - 5, -", 31, 86), Drums("kit", busy, 80)}},
        {"A'",
         aChart,
         {Notes("mandolin", tune, 114, 0.8), Notes("fiddle", tune, 70), Chords("guitar", strum, 52, 71, 4, 60, 0.01),
          Chords("accordion", "x - - -", 55, 72, 3, 54), Bass("bass", "1 - 5, - 1 - 5, -", 31, 88),
          Drums("kit", busy, 80)}},
        {"Tag",
         "C | D | G/B C | Dsus4 D",
         {Chords("guitar", strum, 52, 71, 4, 62, 0.01), Bass("bass", "1 - 5, -", 31, 80), Drums("kit", walk, 72)}},
    };
    p.form = {"Intro", "A", "A2", "B", "B2", "A'", "Tag"};
    return p;
}

// Out at night: D dorian at an easy swing, a muted trumpet over electric piano and a fretless
// bass; a jazz guitar takes the middle round the relative major.
Piece OutsideNight() {
    Piece p;
    p.name = "OUTSIDE_NIGHT";
    p.character = "out at night, mellow";
    p.bpm = 84;
    p.swing = 0.58;
    p.room = {0.6, 0.45, 0.9, 0.45};
    // By General MIDI counting from zero, 59 is the muted trumpet, 35 the fretless bass and 26 the
    // jazz guitar. Neighbouring numbers are quite different players of the same family, 56 being
    // the open trumpet.
    p.instruments = {
        {"ep", 0, 5, 72, 54, 45, 35},    {"trumpet", 0, 59, 100, 72, 50, 0}, {"guitar", 0, 26, 75, 76, 45, 0},
        {"bass", 0, 35, 104, 64, 25, 0}, {"pad", 0, 89, 56, 64, 60, 0},      {"kit", 128, 32, 104, 64, 35, 0},
    };
    // The four phrases begin with a rest, so the electric piano's chord lands alone on the first
    // step and the trumpet enters behind it. The closing C#5 is the third of A7 and wants to rise
    // to D, where both A2 and the middle's approach to A' can meet it.
    const char* tune =
        ". A4 C5 E5 - - D5 - | F5 - - - - - . . | . A4 C5 E5 - - F5 - | D5 - - - - - . . |"
        ". D5 F5 A5 - - G5 F5 | C5 - - - E5 - - . | . Bb4 D5 F5 - - E5 D5 | C#5 - - - - - . .";
    const char* middle =
        "Bb4 - D5 - F5 - A5 - | G5 - - - E5 - D5 - | A5 - - - C5 - E5 - | D5 - - - - - . . |"
        "G5 - - - Bb4 - D5 - | C#5 - - - G5 - E5 - | F5 - - - E5 - D5 - | E5 - - - C#5 - - .";
    // The B natural inside G9 gives the first four bars their dorian colour. From bar five Bbmaj7
    // and Gm7 bring B flat, and the tune turns to Bb4 in bar seven; a B natural there would clash.
    const char* aChart = "Dm9 | G9 | Dm9 | G9 | Bbmaj7 | Am7 | Gm7 | A7";
    // The ride plays steps one, three, four, five, seven and eight, with the pedal on three and
    // seven, the second and fourth beats. The single rim stroke falls on seven, and the kick is
    // kept to the first step.
    const char* ride = "ride x.xxx.xx ; pedal ..x...x. ; rim ......x. ; kick x.......";
    // B has its own chart, whose roots go up in fourths from G through C, F, Bb, E and A to D
    // before a last A7. The middle tune is written to those chords and would not fit aChart.
    p.sections = {
        {"Intro",
         "Dm9 | G9 | Dm9",
         {Chords("ep", "x - - x - - - -", 53, 72, 4, 60), Bass("bass", "1 - - - 5 - - >", 31, 80),
          Drums("kit", "ride x.xxx.xx ; pedal ..x...x.", 64)}},
        {"A",
         aChart,
         {Notes("trumpet", tune, 90), Chords("ep", "x - - x - - - -", 53, 72, 4, 58),
          Bass("bass", "1 - - - 5 - - >", 31, 84), Drums("kit", ride, 68)}},
        {"A2",
         aChart,
         {Notes("trumpet", tune, 92), Chords("ep", "x - - x - - x -", 53, 72, 4, 56),
          Chords("pad", "x - - -", 57, 74, 3, 50), Bass("bass", "1 - - - 5 - - >", 31, 86), Drums("kit", ride, 70)}},
        {"B",
         "Gm7 | C9 | Fmaj7 | Bbmaj7 | Em7b5 | A7 | Dm9 | A7",
         {Notes("guitar", middle, 90), Chords("ep", "x - - - x - - -", 53, 72, 4, 54),
          Chords("pad", "x - - -", 57, 74, 3, 50), Bass("bass", "1 - 3 - 5 - > -", 31, 86), Drums("kit", ride, 68)}},
        {"A'",
         aChart,
         {Notes("trumpet", tune, 92), Chords("ep", "x - - x - - - -", 53, 72, 4, 56),
          Chords("pad", "x - - -", 57, 74, 3, 46), Bass("bass", "1 - - - 5 - - >", 31, 84), Drums("kit", ride, 68)}},
    };
    p.form = {"Intro", "A", "A2", "B", "A'"};
    return p;
}

// A rainy night: C minor, a nylon-string guitar and a piano tune under the rain, the cello
// singing the middle in the relative major before the tune returns.
Piece OutsideNightRain() {
    Piece p;
    p.name = "OUTSIDE_NIGHT_RAIN";
    p.character = "rainy night, wistful";
    p.bpm = 70;
    p.room = {0.7, 0.5, 1.0, 0.5};
    // There is no drum row in this piece, so the picked guitar has to keep the pulse and runs
    // through all the sections.
    p.instruments = {
        {"piano", 0, 0, 116, 62, 55, 0}, {"guitar", 0, 24, 76, 48, 45, 0}, {"strings", 0, 49, 72, 70, 75, 0},
        {"cello", 0, 42, 70, 56, 55, 0}, {"bass", 0, 32, 88, 64, 30, 0},
    };
    // The last bar ends on B4 natural although the key has B flat: it is the third of G7, and it
    // leads back to C.
    const char* tune =
        "Eb5 - - D5 C5 - G4 - | C5 - - - Eb5 - G5 - | Bb4 - - - G5 - - F5 | F5 - - - D5 - - . |"
        "Eb5 - - D5 C5 - G4 - | Ab4 - - - C5 - Eb5 - | G5 - - - F5 - C5 - | D5 - - - B4 - - .";
    // Written low, from Ab3 to Ab4, for the cello. Its end mirrors the chart of B: C4 is held over
    // Gsus4 and drops to B3 when the chord resolves to G.
    const char* middle =
        "C4 - - - Eb4 - - - | D4 - - - F4 - - - | Bb3 - - - D4 - F4 - | Eb4 - - - - - . . |"
        "Ab3 - - - C4 - Eb4 - | D4 - - - F4 - Ab4 - | G4 - - - Bb3 - D4 - | C4 - - - B3 - - .";
    const char* aChart = "Cm | Abmaj7 | Eb | Bb | Cm | Fm7 | Abmaj7 | G7sus4 G7";
    // Eight picks to a bar, counted from zero among the chord's notes. The top digit is 3 and Arp
    // is given 4, so a smaller count would leave the 3 without a note of its own.
    const char* picking = "0 2 1 3 2 1 3 2";
    // In A' the cello sustains one note of the chord in each bar below the piano. D4 can last
    // through the whole final bar because it is the fifth of both G7sus4 and G7. The Coda also
    // stops on G7, so the piece ends leaning towards the C minor of its Intro.
    p.sections = {
        {"Intro",
         "Cm | Abmaj7",
         {Arp("guitar", picking, 48, 67, 4, 58), Chords("strings", "x - - -", 55, 72, 3, 40),
          Bass("bass", "1 - - -", 31, 66)}},
        {"A",
         aChart,
         {Notes("piano", tune, 96), Arp("guitar", picking, 48, 67, 4, 54), Chords("strings", "x - - -", 55, 72, 3, 38),
          Bass("bass", "1 - - -", 31, 70)}},
        {"B",
         "Abmaj7 | Bb | Gm7 | Cm7 | Fm7 | Bb7 | Ebmaj7 | Gsus4 G",
         {Notes("cello", middle, 92), Arp("guitar", picking, 55, 74, 4, 52),
          Chords("strings", "x - - -", 60, 76, 3, 40), Bass("bass", "1 - - -", 31, 70)}},
        {"A'",
         aChart,
         {Notes("piano", tune, 98), Notes("cello", "C4 - | Eb4 - | Eb4 - | D4 - | C4 - | C4 - | Eb4 - | D4 -", 62),
          Arp("guitar", picking, 48, 67, 4, 54), Chords("strings", "x - - -", 55, 72, 3, 42),
          Bass("bass", "1 - - -", 31, 70)}},
        {"Coda",
         "Abmaj7 | Fm7 | G7sus4 G7",
         {Arp("guitar", picking, 48, 67, 4, 56), Chords("strings", "x - - -", 55, 72, 3, 40),
          Bass("bass", "1 - - -", 31, 66), Notes("piano", "C5 - - - | Ab4 - - - | G4 - - .", 72)}},
    };
    p.form = {"Intro", "A", "B", "A'", "Coda"};
    return p;
}

// The song on the story's radio: four-on-the-floor dance pop in A minor, a saw lead for the
// verse, a rising pre-chorus and a hook that climbs to the top of the tune.
Piece DanceRadioHit() {
    Piece p;
    // This name is spelled with hyphens, whereas the other pieces here use underscores, so a
    // lookup by name has to match it as it stands.
    p.name = "DANCE-RADIO-HIT";
    p.character = "upbeat radio dance-pop";
    p.bpm = 122;
    p.room = {0.5, 0.3, 1.0, 0.35};
    p.instruments = {
        {"lead", 0, 81, 58, 66, 40, 30}, {"synth", 0, 90, 76, 58, 40, 40}, {"pad", 0, 94, 70, 64, 60, 20},
        {"bass", 0, 38, 100, 64, 10, 0}, {"piano", 0, 1, 120, 70, 35, 0},  {"kit", 128, 24, 110, 64, 20, 0},
    };
    const char* verse =
        ". A4 C5 D5 E5 - D5 C5 | - - A4 - . . . . | . G4 C5 D5 E5 - D5 C5 | D5 - B4 - . . . . |"
        ". A4 C5 D5 E5 - G5 E5 | - - C5 - . . A4 - | G4 - C5 - E5 - D5 - | D5 - - - B4 - . .";
    // The same as verse for six bars, then it climbs: bar seven ends on G5 instead of D5, and bar
    // eight goes A5 to G5 instead of D5 to B4. In the form this verse runs straight into Hook2
    // with no pre-chorus between, so the lift has to happen here. A change to the first six bars
    // belongs in both strings.
    const char* verseLift =
        ". A4 C5 D5 E5 - D5 C5 | - - A4 - . . . . | . G4 C5 D5 E5 - D5 C5 | D5 - B4 - . . . . |"
        ". A4 C5 D5 E5 - G5 E5 | - - C5 - . . A4 - | G4 - C5 - E5 - G5 - | A5 - - - G5 - . .";
    // A5 in bar seven is the suspended fourth of Esus4 and resolves to G#5 when the chord becomes
    // E. The last bar has no rest, so the line drives directly into the hook's opening A5.
    const char* pre =
        "F5 - - - E5 - D5 - | C5 - - - A4 - C5 - | E5 - - - D5 - C5 - | D5 - - - - - . . |"
        "F5 - - - E5 - D5 - | A5 - - - G5 - A5 - | E5 - - - A5 - - - | G#5 - - - B5 - - -";
    // The peak is D6, reached once, in bar six. The Break quotes bars one, two, seven and eight an
    // octave lower in a string of its own, so an edit to those bars has to be carried over there
    // by hand.
    const char* hook =
        "A5 - - G5 A5 - C6 - | B5 - - A5 G5 - D5 - | G5 - - E5 G5 - B5 - | A5 - - - - - . . |"
        "A5 - - G5 A5 - C6 - | D6 - - C6 B5 - G5 - | E5 - - - A5 - B5 - | C6 - - - A5 - - .";
    // Sixteen steps with the kick on one, five, nine and thirteen. The hat strikes midway between
    // kicks, on three, seven, eleven and fifteen, and claps double the second and fourth kicks.
    const char* four = "kick x...x...x...x... ; clap ....x.......x... ; hat ..x...x...x...x. ; shaker xoxoxoxoxoxoxoxo";
    // In eight steps these marks land between the beats, on the same moments as the hat in the
    // sixteen-step pattern, so the chords answer the kick and do not cover it.
    const char* offbeat = ". x . x . x . x";
    // The snare roll in B is wrapped in Once because a bare Drums pattern serves the whole
    // section, and the roll is meant for a single bar. It doubles in density halfway, from every
    // second step to every step. Both hooks add the piano an octave under the lead by transposing
    // the same string, so the two cannot drift apart.
    p.sections = {
        {"Intro",
         "Am | F | C | G",
         {Chords("pad", "x - - -", 57, 76, 4, 62), Chords("piano", offbeat, 57, 72, 3, 58),
          Bass("bass", "1 - - -", 33, 74), Drums("kit", "hat ..x...x...x...x. ; shaker xoxoxoxoxoxoxoxo", 74)}},
        {"A",
         "Am | F | C | G | Am | F | C | G",
         {Notes("lead", verse, 90), Bass("bass", "1 8 1 8 1 8 1 8", 33, 88), Chords("pad", "x - - -", 57, 76, 4, 52),
          Drums("kit", four, 82)}},
        {"B",
         "Dm | F | C | G | Dm | F | Esus4 | E",
         {Notes("lead", pre, 92), Chords("synth", "x x x x x x x x", 57, 72, 3, 60),
          Bass("bass", "1 - 1 - 1 - 1 -", 33, 88),
          Drums("kit", "kick x...x...x...x... ; clap ....x.......x... ; hat ..x...x...x...x.", 82),
          Once(Drums("kit", "snare x.x.x.x.xxxxxxxx", 66), 7)}},
        {"Hook",
         "F | G | Em | Am | F | G | Am | Am",
         {Notes("lead", hook, 96), Transposed(Notes("piano", hook, 86), -12), Chords("synth", offbeat, 57, 72, 3, 66),
          Chords("pad", "x - - -", 57, 76, 4, 54), Bass("bass", "1 8 1 8 1 8 1 8", 33, 92), Drums("kit", four, 86)}},
        {"A'",
         "Am | F | C | G | Am | F | C | G",
         {Notes("lead", verseLift, 92), Chords("piano", offbeat, 57, 72, 3, 56),
          Bass("bass", "1 8 1 8 1 8 1 8", 33, 88), Drums("kit", four, 82)}},
        {"Hook2",
         "F | G | Em | Am | F | G | Am | Am",
         {Notes("lead", hook, 98), Transposed(Notes("piano", hook, 88), -12), Chords("synth", offbeat, 57, 72, 3, 66),
          Chords("pad", "x - - -", 57, 76, 4, 56), Bass("bass", "1 8 1 8 1 8 1 8", 33, 92), Drums("kit", four, 88)}},
        {"Break",
         "F | G | Am | Am",
         {Chords("pad", "x - - -", 57, 76, 4, 64),
          Notes("piano", "A4 - - G4 A4 - C5 - | B4 - - A4 G4 - D4 - | E4 - - - A4 - B4 - | C5 - - - A4 - - .", 74),
          Drums("kit", "hat ..x...x...x...x.", 70)}},
        {"Outro",
         "Am | F | C | G",
         {Chords("pad", "x - - -", 57, 76, 4, 60), Chords("piano", offbeat, 57, 72, 3, 56),
          Bass("bass", "1 - - -", 33, 74), Drums("kit", "hat ..x...x...x...x. ; shaker xoxoxoxoxoxoxoxo", 74)}},
    };
    p.form = {"Intro", "A", "B", "Hook", "A'", "Hook2", "Break", "Outro"};
    return p;
}

}  // namespace assetgen::music
