#include "music_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "loudness.h"
#include "manifest.h"

namespace assetgen {

const char* const kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

namespace {

// How long notes and the room ring on after the last event.
constexpr double kTailSeconds = 5.0;

struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};

void Quiet(int, const char*, void*) {}

// The synthesiser's own messages would fill the build log; its failures come back as results.
void SilenceSynthLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, Quiet, nullptr);
}

// Keeps a key sounding while any line holds it: two lines on one channel may share a key.
class Channels {
public:
    explicit Channels(fluid_synth_t* synth) : synth_(synth) {}
    void On(int ch, int key, int velocity) {
        int& n = held_[{ch, key}];
        if (n > 0) fluid_synth_noteoff(synth_, ch, key);
        ++n;
        fluid_synth_noteon(synth_, ch, key, velocity);
    }
    void Off(int ch, int key) {
        int& n = held_[{ch, key}];
        if (n == 0) return;
        if (--n == 0) fluid_synth_noteoff(synth_, ch, key);
    }

private:
    fluid_synth_t* synth_;
    std::map<std::pair<int, int>, int> held_;
};

// FluidSynth shares a sound font's samples between synthesisers while any of them holds it.
// One synthesiser kept for the whole run holds it, so every track after the first loads in a
// fraction of a second instead of reading 140 MB again.
void KeepSoundFontLoaded() {
    static std::once_flag once;
    std::call_once(once, [] {
        SilenceSynthLog();
        fluid_settings_t* settings = new_fluid_settings();
        fluid_synth_t* keeper = new_fluid_synth(settings);
        if (keeper) fluid_synth_sfload(keeper, kSoundFont, 0);
    });
}

}  // namespace

Audio RenderScore(const music::Piece& piece, const music::Score& score, bool loop, int rate) {
    if (!std::filesystem::exists(kSoundFont))
        throw std::runtime_error(
            std::string("the sound font ") + kSoundFont +
            " is missing (Debian package fluid-soundfont-gm; scripts/install-deps.sh installs it)");
    KeepSoundFontLoaded();
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_t* s = settings.get();
    fluid_settings_setnum(s, "synth.sample-rate", rate);
    fluid_settings_setnum(s, "synth.gain", 0.3);
    fluid_settings_setint(s, "synth.polyphony", 512);
    fluid_settings_setint(s, "synth.cpu-cores", 1);
    fluid_settings_setint(s, "synth.reverb.active", 1);
    fluid_settings_setint(s, "synth.chorus.active", 1);
    fluid_settings_setnum(s, "synth.reverb.room-size", piece.room.size);
    fluid_settings_setnum(s, "synth.reverb.damp", piece.room.damping);
    fluid_settings_setnum(s, "synth.reverb.width", piece.room.width * 100);
    fluid_settings_setnum(s, "synth.reverb.level", piece.room.level);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(s));
    if (!synth) throw std::runtime_error("FluidSynth cannot start");
    int font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
    if (font == FLUID_FAILED) throw std::runtime_error(std::string("FluidSynth cannot load ") + kSoundFont);

    const long loopFrames = std::lround(score.seconds * rate);
    double last = score.seconds;
    for (const music::Event& e : score.events) last = std::max(last, e.time);
    const long total = std::lround(last * rate) + long(kTailSeconds * rate);
    std::vector<float> left(total), right(total);
    long done = 0;
    auto renderTo = [&](long frame) {
        while (done < frame) {
            int n = int(std::min<long>(frame - done, 4096));
            fluid_synth_write_float(synth.get(), n, left.data() + done, 0, 1, right.data() + done, 0, 1);
            done += n;
        }
    };
    Channels channels(synth.get());
    for (const music::Event& e : score.events) {
        renderTo(std::lround(e.time * rate));
        switch (e.kind) {
            case music::Event::Program:
                if (fluid_synth_program_select(synth.get(), e.channel, font, e.a, e.b) != FLUID_OK)
                    throw std::runtime_error(piece.name + ": the sound font has no preset " + std::to_string(e.a) +
                                             ":" + std::to_string(e.b));
                break;
            case music::Event::Control: fluid_synth_cc(synth.get(), e.channel, e.a, e.b); break;
            case music::Event::NoteOn: channels.On(e.channel, e.a, e.b); break;
            case music::Event::NoteOff: channels.Off(e.channel, e.a); break;
        }
    }
    renderTo(total);

    Audio out;
    out.rate = rate;
    out.channels = 2;
    long frames = loop ? loopFrames : total;
    if (!loop) {
        // Without a loop the ringing ends where it falls below hearing.
        while (frames > 1 && std::fabs(left[frames - 1]) < 1e-5f && std::fabs(right[frames - 1]) < 1e-5f) --frames;
    }
    out.samples.resize(std::size_t(frames) * 2);
    for (long i = 0; i < frames; ++i) {
        out.samples[i * 2] = left[i];
        out.samples[i * 2 + 1] = right[i];
    }
    if (loop)
        for (long i = loopFrames; i < total; ++i) {
            long to = (i - loopFrames) % loopFrames;
            out.samples[to * 2] += left[i];
            out.samples[to * 2 + 1] += right[i];
        }
    return out;
}

namespace {

// Rain on the street: filtered noise that swells and eases, with scattered drops. It is made
// a little longer than the loop and the overhang is cross-faded into the start, so that it
// joins itself without a seam.
void AddRain(Audio& a, double level, unsigned long long seed) {
    const long n = long(a.samples.size() / 2);
    const long overlap = a.rate;  // one second
    Rng rng(seed);
    std::vector<float> l(n + overlap), r(n + overlap);
    double lpL = 0, lpR = 0, hpL = 0, hpR = 0, slow = 0;
    for (long i = 0; i < n + overlap; ++i) {
        double wl = rng.Uniform() * 2 - 1, wr = rng.Uniform() * 2 - 1;
        lpL += 0.35 * (wl - lpL);
        lpR += 0.35 * (wr - lpR);
        hpL = 0.97 * hpL + 0.03 * lpL;
        hpR = 0.97 * hpR + 0.03 * lpR;
        slow += 0.00002 * ((rng.Uniform() * 2 - 1) - slow);
        double swell = 0.8 + 2.0 * slow;
        l[i] = float((lpL - hpL) * swell);
        r[i] = float((lpR - hpR) * swell);
    }
    // Drops: short bright ticks, a few dozen a second.
    for (long i = 0; i < n + overlap; i += long(a.rate * rng.Range(0.005, 0.06))) {
        double f = rng.Range(2500, 6000), amp = rng.Range(0.05, 0.35), pan = rng.Uniform();
        long len = long(a.rate * 0.012);
        for (long k = 0; k < len && i + k < n + overlap; ++k) {
            double t = double(k) / a.rate;
            double v = amp * std::exp(-t / 0.002) * std::sin(6.283185307179586 * f * t);
            l[i + k] += float(v * (1 - pan));
            r[i + k] += float(v * pan);
        }
    }
    for (long i = 0; i < overlap; ++i) {
        double x = double(i) / overlap;
        double in = std::sin(x * M_PI / 2), out = std::cos(x * M_PI / 2);  // equal power for noise
        l[i] = float(l[i] * in + l[n + i] * out);
        r[i] = float(r[i] * in + r[n + i] * out);
    }
    for (long i = 0; i < n; ++i) {
        a.samples[i * 2] += float(l[i] * level);
        a.samples[i * 2 + 1] += float(r[i] * level);
    }
}

// How far before the first bar the loop is best joined: within the last beat, the point whose
// 50 ms either side are closest in level.
long SteadyLead(const Audio& a, double beatSeconds) {
    const long n = long(a.samples.size() / 2), window = a.rate / 20, step = a.rate / 200;
    auto energy = [&](long from) {
        double sum = 0;
        for (long i = from; i < from + window; ++i) {
            long f = ((i % n) + n) % n;
            sum += double(a.samples[f * 2]) * a.samples[f * 2] + double(a.samples[f * 2 + 1]) * a.samples[f * 2 + 1];
        }
        return 10 * std::log10(sum / window + 1e-20);
    };
    long best = 0;
    double bestJump = 1e9;
    for (long lead = 0; lead <= long(beatSeconds * a.rate); lead += step) {
        const double jump = std::fabs(energy(n - lead) - energy(n - lead - window));
        if (jump < bestJump - 0.05) bestJump = jump, best = lead;
    }
    return best;
}

}  // namespace

Track MakeTrack(const std::string& name) {
    const music::Piece& piece = music::FindPiece(name);
    music::Score score = music::BuildScore(piece);
    Track t;
    t.audio = RenderScore(piece, score, true);
    if (name == "OUTSIDE_NIGHT_RAIN") {
        double rms = 0;
        for (float s : t.audio.samples) rms += double(s) * s;
        rms = std::sqrt(rms / double(t.audio.samples.size()));
        AddRain(t.audio, rms * 0.9, StableHash(name));
    }
    const long lead = SteadyLead(t.audio, 60.0 / piece.bpm);
    std::rotate(t.audio.samples.begin(), t.audio.samples.end() - lead * 2, t.audio.samples.end());
    t.lead = double(lead) / t.audio.rate;
    // One level for every track, with room below full scale for the decoder's ripples.
    NormaliseLoop(t.audio, -18.0, -1.6);
    t.form = music::FormText(score);
    return t;
}

}  // namespace assetgen
