#pragma once
// The game's music as note data a musician can read: each piece names its instruments, its
// sections (a chord chart and the lines played over it) and the order the sections play in.
// BuildScore turns a piece into timed MIDI events for the synthesiser.
//
// Lines are written on a grid: "|" ends a bar, and a bar's tokens share it equally, so a bar of
// four tokens in 4/4 is four quarter notes and a bar of eight is eight eighths.
//   notes   "E5 - D5 C5 | G4 - - ."   a pitch starts a note, "-" holds it, "." is a rest;
//                                      "C4+E4" sounds two notes together; a trailing "!" accents
//                                      a note and a trailing "'" plays it softly
//   bass    "1 - 5 > "                 degrees of the bar's chord: 1 (or the slash bass), 2, 3,
//                                      4, 5, 6, 7 and 8 (the octave); ">" leads a half step into
//                                      the next chord's root; pitches may be written too
//   chords  "x - x ."                  "x" strikes the chord ("X" harder), "-" holds, "." stops
//   arp     "0 1 2 3 2 1 0 1"          indices into the chord's voicing, lowest first; indices
//                                      past the top repeat the voicing an octave up
//   drums   "kick x...x... ; snare ....x..."   rows of hits: "X" accent, "x" normal, "o" ghost
// A line shorter than its section repeats; a chart "D | G/D | Em7 A7 | D" gives one chord per
// token, and "-" lets the chord before it take that share of the bar.
#include <string>
#include <vector>

namespace assetgen::music {

enum class Style { Notes, Bass, Chords, Arp, Drums };

struct Instrument {
    std::string name;  // what the lines call it
    int bank = 0;      // 128 is a drum kit
    int program = 0;   // General MIDI program (from 0)
    int volume = 100;  // channel volume, 0..127
    int pan = 64;      // 0 left .. 127 right
    int reverb = 40;   // send, 0..127
    int chorus = 0;    // send, 0..127
};

struct Line {
    std::string instrument;
    Style style = Style::Notes;
    std::string text;
    int velocity = 80;
    int low = 0, high = 0;  // register of a voicing, or the lowest root of a bass line
    int voices = 0;         // notes in a voicing
    double strum = 0;       // seconds between the notes of a struck chord, from the lowest up
    bool ring = false;      // arpeggio notes sound until the chord changes
    double gate = 0.92;     // how much of its length a note sounds
    int atBar = 0;          // a line that plays once: the bar it starts at
    bool once = false;      // plays once instead of repeating through the section
    int transpose = 0;      // semitones added to every note (a doubling an octave up)
};

struct Section {
    std::string label;   // "A", "B", "A'"
    std::string chords;  // the chord chart, one bar per "|"
    std::vector<Line> lines;
};

struct Room {
    double size = 0.5, damping = 0.3, width = 0.8, level = 0.5;
};

struct Piece {
    std::string name;
    double bpm = 100;
    int beatsPerBar = 4;
    double swing = 0.5;  // where the off-beat eighth falls within the beat
    Room room;
    std::vector<Instrument> instruments;
    std::vector<Section> sections;
    std::vector<std::string> form;  // section labels in playing order
    std::string character;          // what the piece is for, in a few words
};

// Line helpers keep the note tables short.
Line Notes(const std::string& instrument, const std::string& text, int velocity = 80, double gate = 0.92);
Line Bass(const std::string& instrument, const std::string& text, int lowestRoot, int velocity = 88);
Line Chords(const std::string& instrument, const std::string& rhythm, int low, int high, int voices, int velocity = 64,
            double strum = 0);
Line Arp(const std::string& instrument, const std::string& pattern, int low, int high, int voices, int velocity = 70,
         bool ring = true);
Line Drums(const std::string& instrument, const std::string& rows, int velocity = 90);
Line Once(Line line, int atBar);
Line Transposed(Line line, int semitones);

struct Event {
    enum Kind { NoteOff, Control, Program, NoteOn };  // at equal times: notes end before new ones start
    double time = 0;                                  // seconds from the start of the loop
    Kind kind = NoteOn;
    int channel = 0;
    int a = 0, b = 0;  // key and velocity, controller and value, bank and program
    int order = 0;     // keeps equal events in the order they were written
};

struct SectionSpan {
    std::string label;
    int bars = 0;
    double start = 0, seconds = 0;
};

// A note as the score plays it, for reading the music back: which line played it and when.
struct PlayedNote {
    int section = 0;            // index into Score::sections
    int line = 0;               // index into that section's lines
    double start = 0, end = 0;  // beats from the start of the loop
    int key = 0;
};

struct Score {
    std::vector<Event> events;          // sorted by time
    std::vector<PlayedNote> notes;      // every note, line by line
    std::vector<SectionSpan> sections;  // in playing order
    double seconds = 0;                 // the loop's length
};

// A chord symbol as pitch classes from its root, and the bass's pitch class ("G/B" -> B).
struct ChordShape {
    int root = 0;
    int bass = 0;
    std::vector<int> tones;                    // pitch classes, root first, each 0..11
    int third = -1, fifth = -1, seventh = -1;  // pitch classes of those degrees, -1 when absent
};
ChordShape ParseChord(const std::string& symbol);

// MIDI key of "C4" (60), "F#3", "Bb2"; throws on anything else.
int ParsePitch(const std::string& token);

// The voicing of `chord` with `voices` notes in [low, high] that moves least from `previous`.
std::vector<int> VoiceChord(const ChordShape& chord, int voices, int low, int high, const std::vector<int>& previous);

// Throws std::runtime_error naming the piece, section and line when the note data is malformed.
Score BuildScore(const Piece& piece);

// Every composed piece, and one by its track name (throws when there is none).
const std::vector<Piece>& Pieces();
const Piece& FindPiece(const std::string& name);

// "Intro:2 A:8 B:8 A':8", the form written into each track so that a listener can find it.
std::string FormText(const Score& score);

}  // namespace assetgen::music
