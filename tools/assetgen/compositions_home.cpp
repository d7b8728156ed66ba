// The pieces heard at home and around the story's frame: the morning hub, the evening hub, the
// title and the endings.
#include "compositions.h"

namespace assetgen::music {

// The hub by morning and afternoon: a fingerpicked steel-string guitar wakes up under a flute
// tune; the middle moves to the relative minor and gives the tune to the piano.
Piece Daybreak() {
    Piece p;
    p.name = "DAYBREAK";
    p.character = "fresh, bright start of the day at home";
    p.bpm = 100;
    p.room = {0.55, 0.35, 0.9, 0.45};
    p.instruments = {
        {"guitar", 0, 25, 100, 50, 45, 20}, {"flute", 0, 73, 86, 74, 50, 0},   {"glock", 0, 9, 92, 84, 60, 0},
        {"piano", 0, 0, 127, 60, 45, 0},    {"strings", 0, 48, 80, 64, 70, 0}, {"bass", 0, 33, 98, 64, 15, 0},
        {"kit", 128, 0, 120, 64, 35, 0},
    };
    const char* picking = "0 2 1 3 0 2 1 3";
    const char* tune =  // A: eight bars in D, ending on the dominant
        "F#5 - A5 B5 - A5 F#5 - | G5 - - F#5 E5 - D5 - | D5 - E5 F#5 - - D5 - | E5 - D5 - C#5 - - . |"
        "B4 D5 G5 - B5 - A5 G5 | A5 - F#5 - - - D5 E5 | D5 - E5 G5 - - F#5 E5 | E5 - - - . . . .";
    const char* tuneHome =  // A': the same tune, turned home to D at the end
        "F#5 - A5 B5 - A5 F#5 - | G5 - - F#5 E5 - D5 - | D5 - E5 F#5 - - D5 - | E5 - D5 - C#5 - - . |"
        "B4 D5 G5 - B5 - A5 G5 | A5 - F#5 - - - D5 E5 | D5 - E5 G5 - - E5 C#5 | D5 - - - - - . .";
    const char* middle =  // B: the piano's tune over the relative minor
        "D5 - - C#5 B4 - - - | B4 - D5 - G5 - - - | F#5 - - E5 D5 - - - | C#5 - - E5 - - A4 - |"
        "D5 - - E5 F#5 - B5 - | A5 - G5 - - - D5 - | E5 - F#5 - G5 - E5 - | A5 - - - - - . .";
    const char* aChart = "D | G/D | Bm7 | Asus4 A | G | D/F# | Em7 | A7";
    const char* drumsLight = "kick x...x... ; rim ..x...x. ; shaker xoxoxoxo";
    const char* drumsFull = "kick x..xx... ; rim ..x...x. ; shaker xoxoxoxo ; tamb ..o...o.";
    p.sections = {
        {"Intro",
         "D | G/D | D | Asus4 A",
         {Arp("guitar", picking, 50, 71, 4, 66), Bass("bass", "1 - - -", 36, 80), Drums("kit", "shaker xoxoxoxo", 70),
          Once(Notes("glock", "A5 - - - | . . . . | F#5 - - - | E5 - - ."), 0)}},
        {"A",
         aChart,
         {Notes("flute", tune, 86), Arp("guitar", picking, 50, 71, 4, 64), Bass("bass", "1 - - 1 5 - 8 >", 36, 84),
          Drums("kit", drumsLight, 74)}},
        {"A2",
         aChart,
         {Notes("flute", tune, 88), Transposed(Notes("glock", tune, 70), 12), Arp("guitar", picking, 50, 71, 4, 64),
          Chords("strings", "x - - -", 55, 74, 4, 46), Bass("bass", "1 - - 1 5 - 8 >", 36, 86),
          Drums("kit", drumsLight + std::string(" ; hat ..x...x."), 76)}},
        {"B",
         "Bm | G | D | A | Bm | G | Em7 | Asus4 A",
         {Notes("piano", middle, 106), Chords("guitar", "x - x x - x x -", 50, 71, 4, 48, 0.012),
          Chords("strings", "x - - -", 55, 74, 4, 44), Bass("bass", "1 - - 5 1 - 5 -", 36, 84),
          Drums("kit", drumsFull, 74)}},
        {"B2",
         "Bm | G | D | A | Bm | G | Em7 | Asus4 A",
         {Notes("flute", middle, 88), Arp("piano", "0 1 2 3 2 1 2 3", 50, 74, 4, 56),
          Chords("strings", "x - - -", 55, 74, 4, 52), Bass("bass", "1 - - 5 1 - 5 >", 36, 86),
          Drums("kit", drumsFull, 78)}},
        {"A'",
         "D | G/D | Bm7 | Asus4 A | G | D/F# | Em7 A7 | D",
         {Notes("flute", tuneHome, 90), Transposed(Notes("glock", tuneHome, 56), 12),
          Arp("guitar", picking, 50, 71, 4, 64), Chords("strings", "x - - -", 55, 74, 4, 50),
          Bass("bass", "1 - - 1 5 - 8 >", 36, 86), Drums("kit", drumsFull, 76)}},
        {"Turn",
         "G | A | Bm7 G | Asus4 A",
         {Arp("guitar", picking, 50, 71, 4, 64), Bass("bass", "1 - 1 -", 36, 80), Drums("kit", "shaker xoxoxoxo", 70),
          Notes("glock", "B5 - - - | C#6 - - - | D6 - B5 - | A5 - - .", 54)}},
    };
    p.form = {"Intro", "A", "A2", "B", "B2", "A'", "Turn"};
    return p;
}

// The hub at night: a swung ballad for electric piano, vibraphone and brushes. The clarinet
// takes the middle, over the minor subdominant, and comes back under the last strain with a
// line that falls one step a bar through the chords' sevenths and thirds.
Piece Apartment() {
    Piece p;
    p.name = "apartment";
    p.character = "calm, cosy evening at home";
    p.bpm = 72;
    p.swing = 0.62;
    p.room = {0.45, 0.5, 0.7, 0.4};
    p.instruments = {
        {"ep", 0, 4, 64, 54, 40, 30},   {"vibes", 0, 11, 127, 76, 50, 0}, {"clarinet", 0, 71, 62, 58, 45, 0},
        {"bass", 0, 32, 99, 64, 20, 0}, {"pad", 0, 89, 60, 64, 60, 0},    {"kit", 128, 40, 127, 64, 30, 0},
    };
    const char* tune =
        ". G4 Bb4 D5 - - - . | D5 C5 Bb4 - E5 - - . | F5 - - Eb5 C5 - Ab4 - | Bb4 - - - . D5 F5 Ab5 |"
        "G5 - - - F5 Eb5 D5 Eb5 | C5 - - - . Eb5 G5 - | F5 - D5 - E5 - G5 - | Ab5 - F5 - D5 - - .";
    const char* guideTones = "G4 - | F4 E4 | Eb4 - | D4 - | D4 - | C4 - | Bb3 - | Ab3 -";
    const char* middle =
        "C5 - - - G5 - Eb5 - | F5 - - - Eb5 - Cb5 - | Bb4 - - - . D5 F5 - | G5 - - Eb5 - - . . |"
        "Ab5 - - G5 F5 - Eb5 - | D5 - - - Ab5 - F5 - | G5 - - - G5 - F5 Eb5 | F5 - - - Eb5 - - .";
    const char* aChart = "Ebmaj7 | Gm7 C7 | Fm7 | Bb7 | Ebmaj7 | Abmaj7 | Gm7 C7 | Fm7 Bb7";
    const char* brushes = "ride x.xxx.xx ; pedal ..x...x. ; snare ..o...o. ; kick o.......";  // spang-a-lang
    p.sections = {
        {"Intro",
         "Ebmaj7 | Cm7 | Fm7 Bb7",
         {Chords("ep", "x - - x - - - -", 51, 70, 4, 62), Bass("bass", "1 - - - 5 - - >", 31, 80),
          Drums("kit", "ride x.xxx.xx ; pedal ..x...x.", 74), Once(Notes("vibes", ". . . . . D5 F5 Ab5", 70), 2)}},
        {"A",
         aChart,
         {Notes("vibes", tune, 100), Chords("ep", "x - - x - - - -", 51, 70, 4, 60),
          Bass("bass", "1 - - - 5 - - >", 31, 86), Drums("kit", brushes, 78)}},
        {"A2",
         aChart,
         {Notes("vibes", tune, 102), Chords("ep", "x - - x - - x -", 51, 70, 4, 58), Bass("bass", "1 3 5 >", 31, 86),
          Chords("pad", "x - - -", 55, 72, 3, 50), Drums("kit", brushes, 80)}},
        {"B",
         "Abmaj7 | Abm6 | Gm7 | Cm7 | Fm7 | Bb7 | Ebmaj7 Cm7 | Fm7 Bb7sus4",
         {Notes("clarinet", middle, 90), Chords("ep", "x - - - x - - -", 51, 70, 4, 56),
          Bass("bass", "1 3 5 >", 31, 86), Chords("pad", "x - - -", 55, 72, 3, 54), Drums("kit", brushes, 80)}},
        {"A'",
         aChart,
         {Notes("vibes", tune, 102), Notes("clarinet", guideTones, 72), Chords("ep", "x - - x - - - -", 51, 70, 4, 56),
          Bass("bass", "1 - - - 5 - - >", 31, 84), Drums("kit", brushes, 78)}},
    };
    p.form = {"Intro", "A", "A2", "B", "A'"};
    return p;
}

// The title: a welcoming tune in C, first on the piano, then sung by the strings; the horn
// takes the middle, which turns through A minor and a flattened seventh before coming home.
Piece Title() {
    Piece p;
    p.name = "Title01";
    p.character = "main theme, welcoming";
    p.bpm = 92;
    p.room = {0.7, 0.3, 1.0, 0.55};
    p.instruments = {
        {"piano", 0, 0, 120, 58, 50, 0}, {"keys", 0, 0, 96, 66, 50, 0},   {"strings", 0, 48, 84, 68, 75, 0},
        {"harp", 0, 46, 100, 78, 60, 0}, {"horn", 0, 60, 76, 52, 60, 0},  {"flute", 0, 73, 68, 76, 55, 0},
        {"bass", 0, 43, 70, 64, 40, 0},  {"kit", 128, 48, 84, 64, 50, 0},
    };
    const char* tune =
        "E5 - - D5 E5 - G5 - | D5 - - - . B4 C5 D5 | C5 - - B4 C5 - E5 - | A4 - - - . A4 B4 C5 |"
        "G5 - - F5 E5 - C5 - | F5 - - E5 F5 - A5 - | C6 - - - B5 - A5 - | G5 - - - - - . .";
    const char* tuneHome =
        "E5 - - D5 E5 - G5 - | D5 - - - . B4 C5 D5 | C5 - - B4 C5 - E5 - | A4 - - - . A4 B4 C5 |"
        "G5 - - F5 E5 - C5 - | F5 - - E5 F5 - A5 - | C6 - - - B5 - - - | C6 - - - - - . .";
    const char* middle =
        "E5 - - - - - D5 C5 | B4 - - - - - A4 G4 | A4 - - - C5 - F5 - | E5 - - - - - . . |"
        "F5 - - - E5 - D5 - | C5 - - - A5 - E5 - | F5 - - - D5 - Bb4 - | C5 - - - B4 - - .";
    const char* aChart = "C | G/B | Am7 | Fmaj7 | C/E | F | Dm7 | Gsus4 G";
    const char* arp = "0 1 2 3 1 2 3 2";
    p.sections = {
        {"Intro",
         "C | Fmaj7/C | C | Gsus4 G",
         {Arp("keys", arp, 48, 72, 4, 62), Chords("strings", "x - - -", 52, 76, 4, 44),
          Bass("bass", "1 - - -", 36, 70)}},
        {"A",
         aChart,
         {Notes("piano", tune, 100), Arp("keys", arp, 48, 67, 4, 56), Chords("strings", "x - - -", 52, 74, 4, 36),
          Bass("bass", "1 - - -", 36, 74)}},
        {"A2",
         aChart,
         {Notes("strings", tune, 108), Arp("keys", arp, 48, 67, 4, 58), Arp("harp", "0 1 2 3 4 5 6 7", 55, 79, 4, 48),
          Bass("bass", "1 - 3 -", 36, 78), Drums("kit", "kick x....... ; tamb ..x...x.", 60)}},
        {"B",
         "Am | Em/G | Fmaj7 | C/E | Dm7 | Am/C | Bb | Gsus4 G",
         {Notes("horn", middle, 94), Arp("keys", "0 2 1 3 0 2 1 3", 48, 67, 4, 56),
          Chords("strings", "x - - -", 55, 76, 4, 48), Bass("bass", "1 - 5 -", 36, 78),
          Drums("kit", "kick x...x... ; tamb ..x...x.", 62)}},
        {"A'",
         "C | G/B | Am7 | Fmaj7 | C/E | F | Dm7 G | C",
         {Notes("flute", tuneHome, 92), Notes("strings", tuneHome, 80), Arp("harp", "0 1 2 3 4 5 6 7", 55, 79, 4, 52),
          Arp("keys", arp, 48, 67, 4, 56), Bass("bass", "1 - 5 -", 36, 78),
          Drums("kit", "kick x...x... ; tamb ..x...x.", 62)}},
        {"Tag",
         "F | G | Am7 F | Gsus4 G",
         {Arp("keys", arp, 48, 72, 4, 60), Chords("strings", "x - - -", 52, 76, 4, 44), Bass("bass", "1 - - -", 36, 70),
          Notes("horn", "A4 - - - | B4 - - - | C5 - A4 - | D5 - - .", 70)}},
    };
    p.form = {"Intro", "A", "A2", "B", "A'", "Tag"};
    return p;
}

// Every ending: a waltz in F for piano, with a violin and a cello taking turns at the tune
// and slow strings under the last strain. It always starts from its opening, piano alone.
Piece IntimateWalk() {
    Piece p;
    p.name = "INTIMATE-WALK";
    p.character = "intimate, warm, reflective";
    p.bpm = 84;
    p.beatsPerBar = 3;
    p.room = {0.65, 0.4, 0.9, 0.5};
    p.instruments = {
        {"piano", 0, 0, 120, 60, 50, 0}, {"keys", 0, 0, 80, 64, 50, 0},     {"violin", 0, 40, 70, 74, 60, 0},
        {"cello", 0, 42, 80, 50, 55, 0}, {"strings", 0, 49, 80, 64, 75, 0}, {"harp", 0, 46, 92, 80, 60, 0},
    };
    const char* tune =
        "A5 - - - G5 F5 | G5 - - - E5 C5 | F5 - - - E5 D5 | D5 - - - - - |"
        "C5 - - - F5 A5 | Bb5 - - - A5 G5 | F5 - - - E5 - | F5 - - - - -";
    const char* middle =
        "D4 - - - C4 A3 | E4 - - - - - | D4 - - - C4 Bb3 | C4 - - - - - |"
        "Bb3 - - - D4 F4 | A4 - - - G4 F4 | D4 - - - F4 A4 | G4 - - - E4 -";
    const char* aChart = "F | C/E | Dm7 | Bbmaj7 | F/A | Gm7 | C7sus4 - C7 | F";
    const char* bChart = "Dm | Am/C | Bbmaj7 | F/A | Gm7 | F/A | Bbmaj7 | C7sus4 - C7";
    const char* waltz = "0 1 2 3 2 1";
    p.sections = {
        {"Intro", "F | Bbmaj7/F | F | C7sus4 - C7", {Arp("keys", waltz, 53, 72, 4, 58), Bass("keys", "1 - -", 36, 66)}},
        {"A", aChart, {Notes("piano", tune, 96), Arp("keys", waltz, 53, 69, 4, 54), Bass("keys", "1 - -", 36, 66)}},
        {"A2", aChart, {Notes("violin", tune, 90), Arp("keys", waltz, 53, 69, 4, 54), Bass("cello", "1 - 5", 36, 72)}},
        {"B",
         bChart,
         {Notes("cello", middle, 92), Arp("keys", waltz, 60, 79, 4, 52), Bass("keys", "1 - -", 36, 64),
          Chords("strings", "x - -", 60, 77, 3, 40)}},
        {"B2",
         bChart,
         {Transposed(Notes("violin", middle, 88), 12), Notes("cello", middle, 78), Arp("keys", waltz, 60, 79, 4, 52),
          Bass("keys", "1 - -", 36, 64), Chords("strings", "x - -", 60, 77, 3, 44)}},
        {"A'",
         aChart,
         {Notes("piano", tune, 98), Arp("harp", waltz, 53, 72, 4, 56), Chords("strings", "x - -", 53, 70, 4, 36),
          Bass("cello", "1 - -", 36, 68)}},
        {"Coda", "Bbmaj7 | C7sus4 - C7", {Arp("keys", waltz, 53, 72, 4, 56), Bass("keys", "1 - -", 36, 64)}},
    };
    p.form = {"Intro", "A", "A2", "B", "B2", "A'", "Coda"};
    return p;
}

// Under the victory line: a harp runs up a D major chord into bells and strings, in the key
// of the morning hub the line is heard over.
Piece VictoryFlourish() {
    Piece p;
    p.name = "Win";
    p.character = "triumphant, celebratory";
    p.bpm = 120;
    p.room = {0.7, 0.3, 1.0, 0.6};
    p.instruments = {
        {"harp", 0, 46, 110, 64, 70, 0}, {"glock", 0, 9, 96, 64, 70, 0}, {"strings", 0, 48, 96, 64, 80, 0}};
    p.sections = {
        {"Flourish",
         "D",
         {Once(Notes("harp", "D4 F#4 A4 D5 F#5 A5 D6 - - - - - - - - -", 96), 0),
          Once(Notes("glock", ". . . . . . D6+F#6+A6 - - - - - - - . .", 90), 0),
          Once(Notes("strings", ". . D4+F#4+A4+D5 - - - - - -", 70), 0)}},
    };
    p.form = {"Flourish"};
    return p;
}

// As her last word ends: a rolled harp chord and the bells, once, to close the line.
Piece VictoryBells() {
    Piece p = VictoryFlourish();
    p.name = "Win bells";
    p.instruments.pop_back();
    p.sections = {
        {"Bells",
         "D",
         {Once(Chords("harp", "x - - -", 62, 86, 4, 92, 0.035), 0), Once(Notes("glock", "D6+F#6+A6 - - -", 96), 0)}},
    };
    p.form = {"Bells"};
    return p;
}

}  // namespace assetgen::music
