/*
 * Turns a composition written as short text patterns into a time-ordered list of MIDI-style
 * events, with the notes and section spans recorded beside them. The free functions at the top
 * describe one line of music each; a Builder then assigns channels, walks the form section by
 * section, reads the chord chart, and turns each line into notes measured in beats. Only when
 * notes are emitted do beats become seconds, with swing, gate, strum and small random shifts
 * applied. Channels and the loop's total length must be known before the first section is built.
 * Faults in the text are thrown as runtime errors that name the place.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "manifest.h"

namespace assetgen::music {

// The base the other line makers build on: Bass, Chords and Drums start from it, and Arp comes to
// it by way of Chords, so a field set here reaches them unless they overwrite it. `gate` is the
// share of a note's written length that sounds.
Line Notes(const std::string& instrument, const std::string& text, int velocity, double gate) {
    Line l;
    l.instrument = instrument;
    l.style = Style::Notes;
    l.text = text;
    l.velocity = velocity;
    l.gate = gate;
    return l;
}

// `lowestRoot` is the bottom of the octave in which BassKey places roots, not a limit on the keys
// played.
Line Bass(const std::string& instrument, const std::string& text, int lowestRoot, int velocity) {
    Line l = Notes(instrument, text, velocity, 0.9);
    l.style = Style::Bass;
    l.low = lowestRoot;
    return l;
}

// `strum` is in seconds and is multiplied by the number of chord notes lying below each note, so
// 0.02 spreads a four-note chord over 0.06 seconds.
Line Chords(const std::string& instrument, const std::string& rhythm, int low, int high, int voices, int velocity,
            double strum) {
    Line l = Notes(instrument, rhythm, velocity, 0.96);
    l.style = Style::Chords;
    l.low = low;
    l.high = high;
    l.voices = voices;
    l.strum = strum;
    return l;
}

// The pattern's digits index into a voicing chosen as for Chords, which is why it takes the same
// register and voice count. With `ring` a note lasts until its chord ends instead of for its own
// step.
Line Arp(const std::string& instrument, const std::string& pattern, int low, int high, int voices, int velocity,
         bool ring) {
    Line l = Chords(instrument, pattern, low, high, voices, velocity);
    l.style = Style::Arp;
    l.ring = ring;
    l.gate = 0.9;
    return l;
}

Line Drums(const std::string& instrument, const std::string& rows, int velocity) {
    Line l = Notes(instrument, rows, velocity);
    l.style = Style::Drums;
    return l;
}

// Adds to any shift already there, so nested calls add up. The line is taken by value, and the
// caller's own stays as it was.
Line Transposed(Line line, int semitones) {
    line.transpose += semitones;
    return line;
}

// `atBar` counts from zero within the section.
Line Once(Line line, int atBar) {
    line.once = true;
    line.atBar = atBar;
    return line;
}

namespace {

// Only makes the error; the caller has to throw it.
std::runtime_error Fault(const std::string& where, const std::string& what) {
    return std::runtime_error(where + ": " + what);
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// Bars of tokens; an empty last bar (a text ending in "|") is no bar.
std::vector<std::vector<std::string>> SplitBars(const std::string& text) {
    std::vector<std::vector<std::string>> bars;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        auto bar = text.find('|', start);
        std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        auto words = SplitWords(part);
        // An empty bar in the middle is kept so that callers can report it by number: "a | | b"
        // gives three bars, the second empty. Empty bars at the end are dropped below.
        if (!words.empty() || bar != std::string::npos) bars.push_back(words);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    while (!bars.empty() && bars.back().empty()) bars.pop_back();
    return bars;
}

// The remainder of a negative number is negative in C++, so 12 is added and the remainder taken
// again: -3 gives 9.
int Mod12(int v) { return ((v % 12) + 12) % 12; }

// The numbers are General MIDI percussion keys. The error carries no place; DrumsOf catches it and
// adds one.
int DrumKey(const std::string& name) {
    static const std::map<std::string, int> keys = {
        {"kick", 36},    {"kick2", 35},   {"snare", 38},   {"snare2", 40},  {"rim", 37},     {"clap", 39},
        {"hat", 42},     {"pedal", 44},   {"ohat", 46},    {"ride", 51},    {"bell", 53},    {"crash", 49},
        {"splash", 55},  {"tamb", 54},    {"cowbell", 56}, {"shaker", 70},  {"cabasa", 69},  {"floortom", 41},
        {"tomlo", 45},   {"tommid", 47},  {"tomhi", 50},   {"bongohi", 60}, {"bongolo", 61}, {"congamute", 62},
        {"congahi", 63}, {"congalo", 64}, {"claves", 75},  {"woodhi", 76},  {"woodlo", 77},  {"triangle", 81},
        {"mutetri", 80}, {"chimes", 84},
    };
    auto it = keys.find(name);
    if (it == keys.end()) throw std::runtime_error("unknown drum \"" + name + "\"");
    return it->second;
}

// A span holds from `start` up to but not including `end`. Chart lays the spans end to end from
// beat 0, with no gaps between them.
struct ChordSpan {
    double start = 0, end = 0;  // beats from the section's start
    ChordShape shape;
};

// Holds the state of one build: the score being filled, the channel of each instrument and the
// running event number. It keeps a reference to the piece, which must outlive it, and it is good
// for one Build, since that moves the score out.
struct Builder {
    const Piece& piece;
    Score score;
    std::map<std::string, int> channelOf;
    // Numbers the events as they are added, to settle ties when they are sorted.
    int order = 0;
    // Length of the whole form, which Emit compares against to recognise notes that reach the
    // loop's end.
    double loopBeats = 0;

    explicit Builder(const Piece& p) : piece(p) {}

    double SecondsPerBeat() const { return 60.0 / piece.bpm; }

    // Beats from the start of the loop to seconds, with the off-beat eighths swung.
    double TimeOf(double beat) const {
        // The small tolerance lets a beat of 2.9999999999 count as 3. The fraction then comes out
        // slightly negative, so it is set to 0.
        double whole = std::floor(beat + 1e-9), f = beat - whole;
        if (f < 0) f = 0;
        double s = piece.swing;
        // The first half of the beat is stretched or squeezed to `s` of its length and the second
        // half fills the rest. With swing 0.5 nothing moves; with 2/3, beat 1.5 sounds at 1.667
        // and beat 1.25 at 1.333.
        double warped = f < 0.5 ? f * (s / 0.5) : s + (f - 0.5) * ((1 - s) / 0.5);
        return (whole + warped) * SecondsPerBeat();
    }

    void Add(double time, Event::Kind kind, int channel, int a, int b) {
        Event e;
        e.time = time;
        e.kind = kind;
        e.channel = channel;
        e.a = a;
        e.b = b;
        e.order = order++;
        score.events.push_back(e);
    }

    // A drum kit, marked by bank 128, gets channel 9, the General MIDI percussion channel counted
    // from zero. The others take 0 to 8 and then 10 to 15, which is where the limit of fifteen
    // comes from.
    void AssignChannels() {
        int next = 0;
        bool kit = false;
        for (const Instrument& in : piece.instruments) {
            int ch;
            if (in.bank == 128) {
                if (kit) throw Fault(piece.name, "two drum kits");
                kit = true;
                ch = 9;
            } else {
                if (next == 9) ++next;
                if (next > 15) throw Fault(piece.name, "more than fifteen instruments");
                ch = next++;
            }
            if (channelOf.count(in.name)) throw Fault(piece.name, "two instruments called " + in.name);
            channelOf[in.name] = ch;
            Add(0, Event::Program, ch, in.bank, in.program);
            // 7, 10, 91 and 93 are the standard MIDI controllers for volume, pan, reverb and
            // chorus.
            Add(0, Event::Control, ch, 7, in.volume);
            Add(0, Event::Control, ch, 10, in.pan);
            Add(0, Event::Control, ch, 91, in.reverb);
            Add(0, Event::Control, ch, 93, in.chorus);
        }
    }

    // The symbols in a bar share its beats evenly. In 4/4, "C Am | - G" gives C from 0 to 2, Am
    // from 2 to 6 and G from 6 to 8, because "-" lengthens the last span even across a bar line.
    static std::vector<ChordSpan> Chart(const Section& s, int beatsPerBar, const std::string& where) {
        std::vector<ChordSpan> spans;
        auto bars = SplitBars(s.chords);
        for (std::size_t b = 0; b < bars.size(); ++b) {
            if (bars[b].empty()) throw Fault(where, "empty bar " + std::to_string(b + 1) + " in the chord chart");
            double step = double(beatsPerBar) / bars[b].size();
            for (std::size_t i = 0; i < bars[b].size(); ++i) {
                double start = b * beatsPerBar + i * step;
                if (bars[b][i] == "-") {
                    if (spans.empty()) throw Fault(where, "the chart starts with \"-\"");
                    spans.back().end = start + step;
                    continue;
                }
                // A repeated symbol starts a new span, so "C C" makes a held chord strike again
                // halfway through the bar, while "C -" does not.
                ChordSpan span;
                span.start = start;
                span.end = start + step;
                try {
                    span.shape = ParseChord(bars[b][i]);
                } catch (const std::exception& ex) {
                    // ParseChord's error is thrown again with the section's name in front.
                    throw Fault(where, ex.what());
                }
                spans.push_back(span);
            }
        }
        return spans;
    }

    // The tolerance gives a beat that lands a rounding error short of a change to the new chord.
    // Beats past the end get the last span. An empty chart would give -1, which callers use
    // directly as an index, so BuildSection rejects one before any line is read.
    static int SpanAt(const std::vector<ChordSpan>& chart, double beat) {
        for (std::size_t i = 0; i < chart.size(); ++i)
            if (beat >= chart[i].start - 1e-9 && beat < chart[i].end - 1e-9) return int(i);
        return int(chart.size()) - 1;
    }

    // Velocity added by position in the bar: 6 on the downbeat, 2 on other beats, -3 on half beats
    // and -6 anywhere else. Beat 1.5 gets -3, and a triplet step at 1.333 gets -6.
    static int MetricAccent(double beatInBar, int beatsPerBar) {
        (void)beatsPerBar;
        if (beatInBar < 1e-6) return 6;
        double f = beatInBar - std::floor(beatInBar + 1e-9);
        if (f < 1e-6) return 2;
        if (std::fabs(f - 0.5) < 1e-6) return -3;
        return -6;
    }

    // Notes that have begun but whose end is not yet known; NotesOf writes them out when a later
    // token or the end of the text closes them.
    struct Sounding {
        std::vector<int> keys;
        double start = 0;
        int velocity = 0;
    };

    // Every note a line plays, in beats from the section's start.
    struct Note {
        double start, end;
        int key, velocity;
    };

    void Emit(const std::vector<Note>& notes, int channel, double sectionStart, double sectionEnd, double gate,
              double strumSeconds, Rng& rng, bool drums) {
        for (const Note& n : notes) {
            // Notes are cut at the section's end, so none is written to run on into the next
            // section.
            double onBeat = sectionStart + n.start, offBeat = sectionStart + std::min(n.end, sectionEnd - sectionStart);
            // Both ends go through TimeOf, so swing changes a note's length as well as its start.
            double on = TimeOf(onBeat), off = TimeOf(offBeat);
            // The gate works on the length in seconds, with a floor of 0.03 seconds so that very
            // short notes still sound. Drum hits ignore the written length and are released after
            // 0.12 seconds.
            double length = off - on;
            // A note still sounding at the loop's end is held to it: the start follows at once.
            if (drums)
                off = on + 0.12;
            else if (offBeat < loopBeats - 1e-9)
                off = on + std::max(0.03, length * gate);
            // The same delay is added to the start and the release, so the random shift and the
            // strum move a note without changing its length.
            double delay = drums ? rng.Range(0, 0.003) : rng.Range(0, 0.008);
            delay += strumSeconds;
            // The clamp starts at 1 because a MIDI note-on with velocity 0 means a release.
            int velocity = std::clamp(n.velocity + int(std::lround(rng.Range(-5, 5))), 1, 127);
            Add(on + delay, Event::NoteOn, channel, n.key, velocity);
            Add(off + delay, Event::NoteOff, channel, n.key, 0);
        }
    }

    // Splits a line's text into bars of tokens and checks that it fits its section.
    std::vector<std::vector<std::string>> LineBars(const Line& line, int sectionBars, const std::string& where) const {
        auto bars = SplitBars(line.text);
        if (bars.empty()) throw Fault(where, "an empty line");
        for (std::size_t b = 0; b < bars.size(); ++b)
            if (bars[b].empty()) throw Fault(where, "empty bar " + std::to_string(b + 1));
        // A repeating text must divide the section: 2 bars fit a section of 8, 3 do not. A line
        // played once need only end inside it, so 3 bars from bar 5 just fit.
        int n = int(bars.size());
        if (line.once) {
            if (line.atBar < 0 || line.atBar + n > sectionBars) throw Fault(where, "runs past the end of its section");
        } else if (sectionBars % n != 0) {
            throw Fault(where, std::to_string(n) + " bars do not repeat evenly through " + std::to_string(sectionBars));
        }
        return bars;
    }

    // The bars a line plays: either once from its bar, or repeated through the section.
    template <typename F>
    void ForEachBar(const Line& line, int sectionBars, const std::vector<std::vector<std::string>>& bars,
                    F each) const {
        // The last argument passed to `each` tells whether this is the final bar of the text, so
        // that held notes can be ended before the text starts over.
        int n = int(bars.size());
        if (line.once) {
            for (int b = 0; b < n; ++b) each(line.atBar + b, bars[b], b == n - 1);
        } else {
            for (int b = 0; b < sectionBars; ++b) each(b, bars[b % n], b % n == n - 1);
        }
    }

    // Strips the marks off the token and sums them: "5!!" becomes "5" with +28, and one "!" with
    // one "'" cancel out.
    static void SplitMarks(std::string& token, int& accent) {
        accent = 0;
        while (!token.empty() && (token.back() == '!' || token.back() == '\'')) {
            accent += token.back() == '!' ? 14 : -14;
            token.pop_back();
        }
    }

    // Handles both Notes and Bass lines. Each token other than "-" first ends what is sounding,
    // and then starts new notes or, for ".", leaves silence.
    std::vector<Note> NotesOf(const Line& line, int sectionBars, const std::vector<std::vector<std::string>>& bars,
                              const std::vector<ChordSpan>& chart, const std::string& where) {
        const int bpb = piece.beatsPerBar;
        std::vector<Note> out;
        Sounding current;
        // The last bass key played, or -1 before the first. It is kept across rests and repeats so
        // that ">" knows which side it comes from.
        int lastBass = -1;
        auto close = [&](double at) {
            for (int k : current.keys) out.push_back({current.start, at, k, current.velocity});
            current.keys.clear();
        };
        ForEachBar(line, sectionBars, bars, [&](int bar, const std::vector<std::string>& tokens, bool lastOfText) {
            double step = double(bpb) / tokens.size();
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                double beat = bar * bpb + i * step;
                std::string token = tokens[i];
                // A hold simply leaves the notes open, so their end moves on to the next token.
                // After a rest, or at the start of the text, there is nothing to hold and the line
                // is refused.
                if (token == "-") {
                    if (current.keys.empty())
                        throw Fault(where, "\"-\" holds nothing in bar " + std::to_string(bar + 1));
                    continue;
                }
                close(beat);
                if (token == ".") continue;
                int accent;
                SplitMarks(token, accent);
                current.start = beat;
                current.velocity = line.velocity + accent + MetricAccent(beat - bar * bpb, bpb);
                try {
                    if (line.style == Style::Notes) {
                        // "+" joins notes struck together: "C4+E4" opens two keys with one start
                        // and one velocity.
                        std::stringstream parts(token);
                        std::string p;
                        while (std::getline(parts, p, '+')) current.keys.push_back(ParsePitch(p));
                    } else {
                        current.keys.push_back(BassKey(token, chart, beat, lastBass, line.low));
                        lastBass = current.keys.back();
                    }
                } catch (const std::runtime_error& ex) {
                    throw Fault(where, std::string(ex.what()) + " in bar " + std::to_string(bar + 1));
                }
            }
            // A repeated line starts afresh at each repeat; the last bar of the text ends it.
            if (lastOfText) close((bar + 1) * bpb);
        });
        close(double(sectionBars * bpb));
        return out;
    }

    // A bass step's key: roots sit in the octave from `low` up; ">" leads into the next chord.
    static int BassKey(const std::string& token, const std::vector<ChordSpan>& chart, double beat, int lastBass,
                       int low) {
        // The result may lie outside the octave from `low`: high degrees rise above it, and a
        // comma or ">" can go below it.
        int span = SpanAt(chart, beat);
        const ChordShape& c = chart[span].shape;
        // Finds the lowest key of a pitch class at or above `low`: with low 28, class 0 gives 36
        // and class 4 gives 28 itself.
        auto place = [&](int pc) { return low + Mod12(pc - low); };
        if (token == ">") {
            // In the section's last chord there is no next one, so the step leads to that chord's
            // own bass.
            int next = std::min(span + 1, int(chart.size()) - 1);
            int target = place(chart[next].shape.bass);
            if (lastBass >= 0 && target - 12 >= low && std::abs(target - 12 - lastBass) < std::abs(target - lastBass))
                target -= 12;
            // Comes in by a semitone from the side the line is on. For a target of 36, a last key
            // of 40 gives 37 and a last key of 31 gives 35; with no last key it comes from below.
            return lastBass >= 0 && target < lastBass ? target + 1 : target - 1;
        }
        // A written pitch is played as it stands, without regard to the chart or `low`.
        if (token[0] >= 'A' && token[0] <= 'G') return ParsePitch(token);
        std::string t = token;
        int octave = 0;
        // Each trailing comma lowers the step by an octave.
        while (!t.empty() && t.back() == ',') {
            octave -= 12;
            t.pop_back();
        }
        if (t.size() != 1 || t[0] < '1' || t[0] > '8') throw std::runtime_error("bad bass step \"" + token + "\"");
        int root = place(c.root);
        int degree = t[0] - '0', key;
        switch (degree) {
            // Step 1 plays the chord's bass, which may differ from its root; the other steps count
            // up from the root.
            case 1: key = place(c.bass); break;
            case 2: key = root + 2; break;
            // A negative third, fifth or seventh means the chord has none, and a major third,
            // perfect fifth or minor seventh stands in. For root 9 and third 0 the distance is
            // Mod12(-9), 3 semitones.
            case 3: key = root + Mod12((c.third >= 0 ? c.third : c.root + 4) - c.root); break;
            case 4: key = root + 5; break;
            case 5: key = root + Mod12((c.fifth >= 0 ? c.fifth : c.root + 7) - c.root); break;
            case 6: key = root + 9; break;
            case 7: key = root + Mod12((c.seventh >= 0 ? c.seventh : c.root + 10) - c.root); break;
            default: key = root + 12; break;
        }
        return key + octave;
    }
    // `voicing` is both the chord now sounding and the one handed to VoiceChord as the previous
    // voicing for the next. It belongs to the caller and carries over between sections.
    std::vector<Note> ChordsOf(const Line& line, int sectionBars, const std::vector<std::vector<std::string>>& bars,
                               const std::vector<ChordSpan>& chart, const std::string& where,
                               std::vector<int>& voicing) {
        const int bpb = piece.beatsPerBar;
        std::vector<Note> out;
        bool sounding = false;
        double start = 0;
        int velocity = 0, span = -1;
        // Reads the keys from `voicing`, so it must run before `strike` replaces them; otherwise
        // the old chord would be written out with the new chord's notes.
        auto close = [&](double at) {
            if (sounding)
                for (int k : voicing) out.push_back({start, at, k, velocity});
            sounding = false;
        };
        auto strike = [&](double beat, int v) {
            span = SpanAt(chart, beat);
            try {
                voicing = VoiceChord(chart[span].shape, line.voices, line.low, line.high, voicing);
            } catch (const std::runtime_error& ex) {
                throw Fault(where, ex.what());
            }
            start = beat;
            velocity = v;
            sounding = true;
        };
        ForEachBar(line, sectionBars, bars, [&](int bar, const std::vector<std::string>& tokens, bool lastOfText) {
            double step = double(bpb) / tokens.size();
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                double beat = bar * bpb + i * step;
                const std::string& t = tokens[i];
                if (t == "-") {
                    if (!sounding) throw Fault(where, "\"-\" holds nothing in bar " + std::to_string(bar + 1));
                    // A held chord follows the chart: it changes where the chart does.
                    for (double b = beat; b < beat + step - 1e-9;) {
                        // Steps from one chart span to the next through the held time. At each new
                        // span the old chord ends and the new one is struck at the change,
                        // slightly softer and without a metric accent.
                        int here = SpanAt(chart, b);
                        if (here != span) {
                            close(chart[here].start);
                            strike(chart[here].start, line.velocity - 4);
                        }
                        b = std::min(beat + step, chart[here].end);
                    }
                    continue;
                }
                close(beat);
                if (t == ".") continue;
                if (t != "x" && t != "X") throw Fault(where, "bad chord rhythm \"" + t + "\"");
                strike(beat, line.velocity + (t == "X" ? 14 : 0) + MetricAccent(beat - bar * bpb, bpb));
                // The chart may change within the struck note's own length.
                double end = beat + step;
                // A single "x" filling a 4/4 bar over "C G" thus gives C for beats 0 to 2 and G
                // for 2 to 4. A change exactly at the step's end is left to the next token.
                for (int here = SpanAt(chart, beat); here + 1 < int(chart.size()) && chart[here].end < end - 1e-9;) {
                    ++here;
                    close(chart[here].start);
                    strike(chart[here].start, line.velocity - 4);
                }
            }
            if (lastOfText) close((bar + 1) * bpb);
        });
        close(double(sectionBars * bpb));
        return out;
    }

    // Notes are written out at once with a provisional end, which a later "-" may extend or a
    // repeat of the same key may shorten.
    std::vector<Note> ArpOf(const Line& line, int sectionBars, const std::vector<std::vector<std::string>>& bars,
                            const std::vector<ChordSpan>& chart, const std::string& where, std::vector<int>& voicing) {
        const int bpb = piece.beatsPerBar;
        std::vector<Note> out;
        // The chord is voiced once for each span entered, so the digits keep meaning the same keys
        // until the chart changes. Starting at -1 forces a voicing on the first note.
        int voicedSpan = -1;
        std::map<int, std::size_t> ringing;  // key -> index in out of the note still sounding
        ForEachBar(line, sectionBars, bars, [&](int bar, const std::vector<std::string>& tokens, bool) {
            double step = double(bpb) / tokens.size();
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                double beat = bar * bpb + i * step;
                const std::string& t = tokens[i];
                if (t == "-") {
                    // Ringing notes already last to the end of their chord, so a hold adds nothing
                    // to them. Before the first note it is ignored.
                    if (!out.empty() && !line.ring) out.back().end = beat + step;
                    continue;
                }
                if (t == ".") continue;
                int accent;
                std::string token = t;
                SplitMarks(token, accent);
                if (token.size() != 1 || token[0] < '0' || token[0] > '9')
                    throw Fault(where, "bad arpeggio step \"" + t + "\"");
                int span = SpanAt(chart, beat);
                if (span != voicedSpan) {
                    try {
                        voicing = VoiceChord(chart[span].shape, line.voices, line.low, line.high, voicing);
                    } catch (const std::runtime_error& ex) {
                        throw Fault(where, ex.what());
                    }
                    voicedSpan = span;
                }
                int index = token[0] - '0';
                // Digits past the top voice wrap around an octave higher: with keys 60, 64 and 67,
                // digit 4 gives 64 + 12 = 76.
                int key = voicing[index % voicing.size()] + 12 * int(index / voicing.size());
                double end = line.ring ? std::min(chart[span].end, double(sectionBars * bpb)) : beat + step;
                // A key struck again while it still rings is cut at the new strike; otherwise the
                // older note's release would come later and silence the new one.
                if (auto it = ringing.find(key); it != ringing.end() && out[it->second].end > beat)
                    out[it->second].end = beat;
                ringing[key] = out.size();
                out.push_back({beat, end, key, line.velocity + accent + MetricAccent(beat - bar * bpb, bpb)});
            }
        });
        return out;
    }

    // Rows are separated by ";", and each starts with a drum name. Rows are checked and repeated
    // on their own, so a one-bar hat can run under a four-bar kick.
    std::vector<Note> DrumsOf(const Line& line, int sectionBars, const std::string& where) {
        const int bpb = piece.beatsPerBar;
        std::vector<Note> out;
        std::stringstream rows(line.text);
        std::string row;
        while (std::getline(rows, row, ';')) {
            auto words = SplitWords(row);
            if (words.empty()) continue;
            int key;
            try {
                key = DrumKey(words[0]);
            } catch (const std::runtime_error& ex) {
                throw Fault(where, ex.what());
            }
            std::string pattern;
            // The words are joined, so spaces inside a pattern are only for reading and do not
            // count as steps.
            for (std::size_t i = 1; i < words.size(); ++i) pattern += words[i];
            // Each character is one step; "|" ends a bar.
            std::vector<std::vector<std::string>> bars(1);
            for (char c : pattern) {
                if (c == '|')
                    bars.emplace_back();
                else
                    bars.back().push_back(std::string(1, c));
            }
            while (!bars.empty() && bars.back().empty()) bars.pop_back();
            Line shaped = line;
            shaped.text = pattern;
            int n = int(bars.size());
            if (n == 0 || std::any_of(bars.begin(), bars.end(), [](const auto& b) { return b.empty(); }))
                throw Fault(where, "an empty drum bar");
            // Hits fall on an even grid: a bar of 4/4 has 4, 8 or 16 steps, never 15.
            for (const auto& b : bars)
                if (std::set<std::size_t>{1, 2, 3, 4, 6, 8}.count(b.size() / bpb) == 0 || b.size() % bpb != 0)
                    throw Fault(where, "the " + words[0] + " row has a bar of " + std::to_string(b.size()) + " steps");
            if (line.once ? line.atBar + n > sectionBars : sectionBars % n != 0)
                throw Fault(where, "the " + words[0] + " row does not fit its section");
            ForEachBar(shaped, sectionBars, bars, [&](int bar, const std::vector<std::string>& tokens, bool) {
                double step = double(bpb) / tokens.size();
                for (std::size_t i = 0; i < tokens.size(); ++i) {
                    char c = tokens[i][0];
                    if (c == '.') continue;
                    // A negative result marks an unknown character, so "o" needs a line velocity
                    // of at least 35. Values above 127 are allowed here and clamped in Emit.
                    int v = c == 'X'   ? line.velocity + 25
                            : c == 'x' ? line.velocity
                            : c == 'o' ? line.velocity - 35
                                       : -1;
                    if (v < 0) throw Fault(where, std::string("bad drum hit '") + c + "'");
                    double beat = bar * bpb + i * step;
                    out.push_back({beat, beat + step, key, v});
                }
            });
        }
        return out;
    }

    // `startBeat` counts from the start of the loop, while the notes the line readers return count
    // from the section's start.
    void BuildSection(const Section& s, double startBeat, std::map<std::string, std::vector<int>>& voicings) {
        const std::string where = piece.name + ", section " + s.label;
        auto chart = Chart(s, piece.beatsPerBar, where);
        auto chartBars = SplitBars(s.chords);
        int sectionBars = int(chartBars.size());
        if (sectionBars == 0) throw Fault(where, "no chord chart");
        SectionSpan span;
        span.label = s.label;
        span.bars = sectionBars;
        span.start = TimeOf(startBeat);
        // Taken as a difference of two converted times, so it agrees with where the next section
        // begins.
        span.seconds = TimeOf(startBeat + sectionBars * piece.beatsPerBar) - span.start;
        score.sections.push_back(span);
        for (std::size_t li = 0; li < s.lines.size(); ++li) {
            const Line& line = s.lines[li];
            const std::string lw = where + ", line " + std::to_string(li + 1) + " (" + line.instrument + ")";
            auto ch = channelOf.find(line.instrument);
            if (ch == channelOf.end()) throw Fault(lw, "no such instrument");
            // Channel 9 goes to the drum kit alone, so it is enough to tell drums from other
            // instruments.
            bool drums = ch->second == 9;
            if (drums != (line.style == Style::Drums)) throw Fault(lw, "drum rows belong to the drum kit");
            // The seed depends on the section, the line and the starting beat. A rebuild gives the
            // same performance, while a section that comes back later in the form gets different
            // small shifts.
            Rng rng(StableHash(where + "#" + std::to_string(li) + "@" + std::to_string(int(startBeat))));
            std::vector<Note> notes;
            if (line.style == Style::Drums) {
                notes = DrumsOf(line, sectionBars, lw);
            } else {
                auto bars = LineBars(line, sectionBars, lw);
                if (line.style == Style::Notes || line.style == Style::Bass) {
                    notes = NotesOf(line, sectionBars, bars, chart, lw);
                } else {
                    if (line.voices < 1 || line.low >= line.high)
                        throw Fault(lw, "a voicing needs voices and a register");
                    // Keyed by instrument and line position, so when another section has the same
                    // instrument in the same place, its first chord is voiced from the last one
                    // played there.
                    auto& voicing = voicings[line.instrument + "/" + std::to_string(li)];
                    notes = line.style == Style::Chords ? ChordsOf(line, sectionBars, bars, chart, lw, voicing)
                                                        : ArpOf(line, sectionBars, bars, chart, lw, voicing);
                }
            }
            for (Note& n : notes) {
                // Transposing comes after voicing, so `low` and `high` bound the untransposed
                // chord and the stored voicing stays unshifted.
                n.key += line.transpose;
                if (n.key < 0 || n.key > 127) throw Fault(lw, "a note outside the keyboard");
                // These records keep the written beats, before swing, gate, strum and random
                // shifts.
                score.notes.push_back(
                    {int(score.sections.size()) - 1, int(li), startBeat + n.start, startBeat + n.end, n.key});
            }
            double sectionEnd = startBeat + sectionBars * piece.beatsPerBar;
            if (line.style == Style::Chords && line.strum > 0) {
                // Each struck chord spreads upwards from its lowest note.
                for (const Note& n : notes) {
                    // Counts the lower notes of the same strike. Comparing starts exactly works
                    // because the notes of one strike are copies of one value.
                    int below = 0;
                    for (const Note& o : notes)
                        if (o.start == n.start && o.key < n.key) ++below;
                    Emit({n}, ch->second, startBeat, sectionEnd, line.gate, below * line.strum, rng, false);
                }
            } else {
                Emit(notes, ch->second, startBeat, sectionEnd, line.gate, 0, rng, drums);
            }
        }
    }

    Score Build() {
        if (piece.bpm <= 0 || piece.beatsPerBar < 2) throw Fault(piece.name, "no tempo or metre");
        if (piece.form.empty()) throw Fault(piece.name, "no form");
        // Must come before the sections, which look up their channels here. It also adds the
        // set-up events at time 0.
        AssignChannels();
        for (const std::string& label : piece.form)
            for (const Section& s : piece.sections)
                if (s.label == label) loopBeats += double(SplitBars(s.chords).size()) * piece.beatsPerBar;
        double beat = 0;
        std::map<std::string, std::vector<int>> voicings;
        for (const std::string& label : piece.form) {
            auto s = std::find_if(piece.sections.begin(), piece.sections.end(),
                                  [&](const Section& x) { return x.label == label; });
            // The sum above passes over a label with no section, so the mistake is reported here.
            if (s == piece.sections.end()) throw Fault(piece.name, "the form names no section " + label);
            BuildSection(*s, beat, voicings);
            beat += double(SplitBars(s->chords).size()) * piece.beatsPerBar;
        }
        // Events a little past the end (a strum, a late note) belong to the loop's next turn: the
        // renderer folds what sounds after the end back over the start.
        score.seconds = TimeOf(beat);
        // Events at the same time go in the order of their kinds, then in the order they were
        // added. As no two share an `order`, the result is the same on each run.
        std::sort(score.events.begin(), score.events.end(), [](const Event& x, const Event& y) {
            if (x.time != y.time) return x.time < y.time;
            if (x.kind != y.kind) return x.kind < y.kind;
            return x.order < y.order;
        });
        // `score` is a member, so without the move it would be copied.
        return std::move(score);
    }
};

}  // namespace

Score BuildScore(const Piece& piece) { return Builder(piece).Build(); }

// Takes the first piece with that name and throws if there is none, so callers need no check for a
// missing result.
const Piece& FindPiece(const std::string& name) {
    for (const Piece& p : Pieces())
        if (p.name == name) return p;
    throw std::runtime_error("no composition called " + name);
}

// Gives text such as "A:8 B:4", each label with its number of bars in playing order, or an empty
// string for a score without sections.
std::string FormText(const Score& score) {
    std::string out;
    for (const SectionSpan& s : score.sections) {
        if (!out.empty()) out += ' ';
        out += s.label + ":" + std::to_string(s.bars);
    }
    return out;
}

}  // namespace assetgen::music
