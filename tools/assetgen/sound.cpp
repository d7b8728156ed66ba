#include "sound.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

namespace {

constexpr double kTau = 6.283185307179586;

void Put16(std::string& out, int v) {
    out += char(v & 255);
    out += char((v >> 8) & 255);
}
void Put32(std::string& out, unsigned v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 255);
}

// Envelope: linear attack, then exponential decay with the given time constant.
double Env(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

struct Mixer {
    Audio audio;
    explicit Mixer(double seconds, int rate = 22050, int channels = 1) {
        audio.rate = rate;
        audio.channels = channels;
        audio.samples.assign(std::size_t(seconds * rate) * channels, 0.f);
    }
    std::size_t Frames() const { return audio.samples.size() / audio.channels; }
    // Adds a voice; with `wrap` a note that runs past the end continues at the start (seamless loops).
    template <typename F>
    void Add(double start, double length, F voice, double pan = 0, bool wrap = false) {
        std::size_t first = std::size_t(start * audio.rate);
        std::size_t count = std::size_t(length * audio.rate);
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t f = first + i;
            if (f >= Frames()) {
                if (!wrap) break;
                f %= Frames();
            }
            double v = voice(double(i) / audio.rate);
            if (audio.channels == 1) {
                audio.samples[f] += float(v);
            } else {
                audio.samples[f * 2] += float(v * (1 - pan) * 0.5 * 1.4);
                audio.samples[f * 2 + 1] += float(v * (1 + pan) * 0.5 * 1.4);
            }
        }
    }
    Audio Finish(double peak = 0.8) {
        float m = 0;
        for (float s : audio.samples) m = std::max(m, std::fabs(s));
        if (m > 0)
            for (float& s : audio.samples) s = float(s / m * peak);
        return audio;
    }
};

double Noise(Rng& rng) { return rng.Uniform() * 2 - 1; }

// A struck wooden bar: a few damped partials.
auto WoodTap(double freq, double decay) {
    return [=](double t) {
        return Env(t, 0.001, decay) * (std::sin(kTau * freq * t) + 0.5 * std::sin(kTau * freq * 2.9 * t) * std::exp(-t / (decay * 0.4)) +
                                       0.25 * std::sin(kTau * freq * 4.1 * t) * std::exp(-t / (decay * 0.2)));
    };
}

auto Bell(double freq, double decay) {
    return [=](double t) {
        return Env(t, 0.002, decay) * (std::sin(kTau * freq * t) + 0.6 * std::sin(kTau * freq * 2.76 * t) * std::exp(-t / decay) +
                                       0.35 * std::sin(kTau * freq * 5.4 * t) * std::exp(-t / (decay * 0.5)));
    };
}

auto Blip(double freq, double decay) {
    return [=](double t) { return Env(t, 0.003, decay) * std::sin(kTau * freq * t + 0.5 * std::sin(kTau * freq * 0.5 * t)); };
}

double NoteFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace

void WriteWav(const std::string& file, const Audio& audio) {
    std::string out = "RIFF";
    unsigned dataBytes = unsigned(audio.samples.size() * 2);
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, audio.channels);
    Put32(out, audio.rate);
    Put32(out, audio.rate * audio.channels * 2);
    Put16(out, audio.channels * 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : audio.samples) Put16(out, int(std::lround(std::clamp(s, -1.f, 1.f) * 32767)));
    std::ofstream f(file, std::ios::binary);
    f << out;
    if (!f) throw std::runtime_error("cannot write " + file);
}

void WriteOgg(const std::string& file, const Audio& audio, float quality, unsigned serial) {
    std::ofstream f(file, std::ios::binary);
    if (!f) throw std::runtime_error("cannot write " + file);
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, audio.channels, audio.rate, quality)) throw std::runtime_error("vorbis setup failed");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, int(serial & 0x7fffffff));
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page og;
    auto writePage = [&](const ogg_page& p) {
        f.write(reinterpret_cast<const char*>(p.header), p.header_len);
        f.write(reinterpret_cast<const char*>(p.body), p.body_len);
    };
    while (ogg_stream_flush(&os, &og)) writePage(og);
    std::size_t frames = audio.samples.size() / audio.channels, pos = 0;
    bool eos = false;
    while (!eos) {
        std::size_t n = std::min<std::size_t>(1024, frames - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            for (std::size_t i = 0; i < n; ++i)
                for (int c = 0; c < audio.channels; ++c) buffer[c][i] = audio.samples[(pos + i) * audio.channels + c];
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    writePage(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&os, &og)) {
                writePage(og);
                if (ogg_page_eos(&og)) eos = true;
            }
            eos = true;
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    if (!f) throw std::runtime_error("cannot write " + file);
}

Audio ReadOgg(const std::string& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) throw std::runtime_error("not an Ogg Vorbis file: " + file);
    vorbis_info* vi = ov_info(&vf, -1);
    Audio audio;
    audio.rate = int(vi->rate);
    audio.channels = vi->channels;
    char buf[8192];
    int section = 0;
    while (true) {
        long got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (got < 0) {
            ov_clear(&vf);
            throw std::runtime_error("damaged Ogg Vorbis stream: " + file);
        }
        if (got == 0) break;
        for (long i = 0; i + 1 < got; i += 2) {
            short s = short((unsigned char)buf[i] | ((unsigned char)buf[i + 1] << 8));
            audio.samples.push_back(s / 32768.f);
        }
    }
    ov_clear(&vf);
    return audio;
}

Audio MakeEffect(const std::string& name) {
    Rng rng(StableHash(name));
    if (name == "buttonMO") {
        Mixer m(0.09);
        m.Add(0, 0.09, Blip(1320, 0.02));
        return m.Finish(0.5);
    }
    if (name == "buttonclick") {
        Mixer m(0.1);
        Rng n(7);
        m.Add(0, 0.1, [&](double t) { return Env(t, 0.0005, 0.008) * Noise(n) * 0.7 + Env(t, 0.001, 0.02) * std::sin(kTau * 1900 * t); });
        return m.Finish(0.7);
    }
    if (name == "bell_positive_25") {
        Mixer m(0.9);
        m.Add(0, 0.9, Bell(1046.5, 0.25));
        m.Add(0.08, 0.8, Bell(1568, 0.2));
        return m.Finish();
    }
    if (name == "coins_falling_01") {
        Mixer m(1.6);
        double t = 0, gap = 0.05;
        for (int i = 0; i < 18 && t < 1.3; ++i) {
            double f = rng.Range(2600, 4200);
            m.Add(t, 0.3, Bell(f, rng.Range(0.04, 0.09)));
            t += gap * rng.Range(0.7, 1.5);
            gap *= 1.12;
        }
        return m.Finish(0.7);
    }
    if (name == "message_10") {
        Mixer m(0.2);
        m.Add(0, 0.1, Blip(988, 0.03));
        m.Add(0.07, 0.13, Blip(1319, 0.04));
        return m.Finish(0.6);
    }
    if (name == "message_28") {
        Mixer m(0.45);
        m.Add(0, 0.45, [](double t) { return Env(t, 0.002, 0.09) * std::sin(kTau * (600 + 900 * std::min(t, 0.05) / 0.05) * t); });
        m.Add(0.06, 0.39, Bell(1175, 0.1));
        return m.Finish(0.7);
    }
    if (name == "message_36") {
        Mixer m(0.9);
        const int notes[] = {72, 76, 79};
        for (int i = 0; i < 3; ++i) m.Add(i * 0.12, 0.9 - i * 0.12, Bell(NoteFreq(notes[i]), 0.22));
        return m.Finish();
    }
    if (name == "wood_meter_01" || name == "wood_meter_02") {
        double len = name == "wood_meter_01" ? 1.0 : 0.7;
        Mixer m(len);
        for (double t = 0; t < len - 0.05; t += 0.055) m.Add(t, 0.06, WoodTap(rng.Range(700, 760), 0.012));
        return m.Finish(0.7);
    }
    if (name == "wood_negative") {
        Mixer m(0.3);
        m.Add(0, 0.3, WoodTap(190, 0.06));
        return m.Finish();
    }
    if (name == "wood_negative_04") {
        Mixer m(0.7);
        m.Add(0, 0.35, WoodTap(260, 0.07));
        m.Add(0.2, 0.5, WoodTap(175, 0.09));
        return m.Finish();
    }
    if (name == "wood_positive") {
        Mixer m(0.3);
        m.Add(0, 0.3, WoodTap(820, 0.05));
        return m.Finish();
    }
    if (name == "wood_positive_60") {
        Mixer m(0.8);
        const int notes[] = {67, 71, 74, 79};
        for (int i = 0; i < 4; ++i) m.Add(i * 0.08, 0.5, WoodTap(NoteFreq(notes[i]), 0.12));
        return m.Finish();
    }
    if (name == "wood_positive_timer") {
        Mixer m(0.4);
        m.Add(0, 0.2, WoodTap(980, 0.03));
        m.Add(0.12, 0.28, Blip(1568, 0.06));
        return m.Finish(0.7);
    }
    if (name == "Win") {
        Mixer m(3.6);
        const int notes[] = {60, 64, 67, 72};
        for (int i = 0; i < 4; ++i) {
            m.Add(i * 0.18, 1.0, Bell(NoteFreq(notes[i]), 0.35), (i - 1.5) * 0.3);
            m.Add(i * 0.18, 0.2, WoodTap(NoteFreq(notes[i] + 12), 0.05));
        }
        for (int n : {60, 64, 67, 72, 76})
            m.Add(0.8, 2.8, [f = NoteFreq(n)](double t) {
                return Env(t, 0.02, 0.9) * (std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2 * f * t)) * (1 + 0.1 * std::sin(kTau * 5 * t));
            });
        return m.Finish();
    }
    if (name == "phone_ring") {
        Mixer m(1.2);
        m.Add(0, 1.2, [](double t) {
            double gate = t < 1.1 ? (std::sin(kTau * 20 * t) > 0 ? 1.0 : 0.15) : 0.0;
            return gate * std::min(1.0, (1.2 - t) * 20) * (std::sin(kTau * 440 * t) + std::sin(kTau * 480 * t) + 0.3 * std::sin(kTau * 1320 * t));
        });
        return m.Finish(0.6);
    }
    if (name == "slider01") {
        Mixer m(0.5);
        double lp = 0;
        m.Add(0, 0.5, [&](double t) {
            double cutoff = 0.05 + 0.35 * std::sin(M_PI * t / 0.5);
            lp += cutoff * (Noise(rng) - lp);
            return lp * std::sin(M_PI * t / 0.5);
        });
        return m.Finish(0.6);
    }
    throw std::runtime_error("no recipe for the sound " + name);
}

namespace {

struct TrackStyle {
    double bpm;
    int root;            // MIDI note of the key
    bool minor;
    int bars;
    double brightness;   // 0 soft pad .. 1 bright pluck
    bool drums;
    bool rain;
};

TrackStyle StyleOf(const std::string& t) {
    if (t == "DANCE-RADIO-HIT") return {122, 57, true, 16, 1.0, true, false};
    if (t == "DAYBREAK") return {96, 62, false, 12, 0.8, false, false};
    if (t == "GETTING_BUSY") return {116, 60, false, 16, 0.9, true, false};
    if (t == "INTIMATE-WALK") return {72, 65, false, 10, 0.3, false, false};
    if (t == "LIBRARY") return {66, 57, true, 8, 0.2, false, false};
    if (t == "MUSEUM") return {70, 55, true, 8, 0.4, false, false};
    if (t == "OUTSIDE_DAY") return {104, 67, false, 12, 0.9, true, false};
    if (t == "OUTSIDE_NIGHT") return {80, 62, true, 10, 0.4, false, false};
    if (t == "OUTSIDE_NIGHT_RAIN") return {74, 60, true, 10, 0.3, false, true};
    if (t == "PARK") return {100, 65, false, 12, 0.8, false, false};
    if (t == "Title01") return {88, 60, false, 12, 0.6, false, false};
    if (t == "apartment") return {78, 63, false, 10, 0.5, false, false};
    throw std::runtime_error("no recipe for the music " + t);
}

}  // namespace

Audio MakeMusic(const std::string& track) {
    TrackStyle s = StyleOf(track);
    Rng rng(StableHash(track));
    double beat = 60.0 / s.bpm, bar = beat * 4;
    double length = bar * s.bars;
    Mixer m(length, 32000, 2);
    const int majorScale[] = {0, 2, 4, 5, 7, 9, 11};
    const int minorScale[] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = s.minor ? minorScale : majorScale;
    // Four-chord progression (scale degrees), chosen per track.
    const int progressions[4][4] = {{0, 5, 3, 4}, {0, 3, 4, 3}, {0, 4, 5, 3}, {5, 3, 0, 4}};
    const int* prog = progressions[rng.Next() % 4];
    auto degree = [&](int d) { return s.root + scale[((d % 7) + 7) % 7] + 12 * ((d < 0 ? d - 6 : d) / 7); };
    auto pad = [](double f, double len) {
        return [=](double t) {
            double e = std::min(1.0, t / 0.3) * std::min(1.0, std::max(0.0, (len - t) / 0.4));
            return e * 0.18 * (std::sin(kTau * f * t) + 0.4 * std::sin(kTau * f * 2.003 * t) + 0.2 * std::sin(kTau * f * 3.01 * t));
        };
    };
    auto pluck = [](double f, double decay) {
        return [=](double t) {
            return Env(t, 0.004, decay) * 0.35 * (std::sin(kTau * f * t) + 0.5 * std::sin(kTau * 2 * f * t) * std::exp(-t / (decay * 0.5)));
        };
    };
    int melodyDegree = 7;
    for (int b = 0; b < s.bars; ++b) {
        int chord = prog[b % 4];
        double t0 = b * bar;
        for (int k = 0; k < 3; ++k) m.Add(t0, bar + 0.5, pad(NoteFreq(degree(chord + 2 * k) - 12), bar + 0.5), (k - 1) * 0.4, true);
        m.Add(t0, bar, pluck(NoteFreq(degree(chord) - 24), 0.5), 0, true);
        m.Add(t0 + 2 * beat, bar, pluck(NoteFreq(degree(chord) - 24), 0.5), 0, true);
        // Melody: eighth-note steps through the scale, leaning on chord tones.
        for (int e = 0; e < 8; ++e) {
            if (rng.Uniform() < 0.3 - 0.1 * s.brightness) continue;
            int step = int(rng.Next() % 5) - 2;
            melodyDegree = std::clamp(melodyDegree + step, 3, 13);
            if (e % 4 == 0) melodyDegree = chord + 7 + 2 * int(rng.Next() % 3);
            double decay = 0.15 + 0.5 * (1 - s.brightness);
            m.Add(t0 + e * beat / 2, 1.5, pluck(NoteFreq(degree(melodyDegree)), decay), 0.25, true);
        }
        if (s.drums) {
            for (int q = 0; q < 4; ++q) {
                m.Add(t0 + q * beat, 0.25, [](double t) { return Env(t, 0.001, 0.08) * std::sin(kTau * (50 + 90 * std::exp(-t / 0.03)) * t); }, 0, true);
                Rng hat(StableHash(track) + b * 4 + q);
                m.Add(t0 + q * beat + beat / 2, 0.05, [hat](double t) mutable { return Env(t, 0.0005, 0.012) * 0.25 * Noise(hat); }, 0.3, true);
            }
        }
    }
    if (s.rain) {
        Rng r(99);
        double lp = 0;
        m.Add(0, length, [&](double) {
            lp += 0.3 * (Noise(r) - lp);
            return lp * 0.05;
        });
    }
    return m.Finish(0.7);
}

namespace {

// The environment espeak-ng runs in. Its audio library sets up a PulseAudio client even when
// the speech goes to stdout, and the very first client on a machine names its runtime folder
// with 12 draws from the process's rand(), the same unseeded generator that espeak-ng's breath
// noise draws from: that first line came out different from every later run. With no sound
// server to look for, no folder is made and nothing is drawn. A home without files keeps the
// user's own voice data and settings out, so the lines depend only on the installed packages.
std::vector<std::string> SpeakerEnvironment() {
    std::vector<std::string> env = {"HOME=/nonexistent", "LC_ALL=C", "PULSE_SERVER=unix:/nonexistent/quillmere"};
    if (const char* path = std::getenv("PATH")) env.push_back(std::string("PATH=") + path);
    return env;
}

// Runs espeak-ng with its own argument list (no shell) and returns what it writes to stdout.
bool RunSpeaker(const std::string& text, std::string& wav) {
    // Built before the fork: the child only duplicates descriptors and executes.
    std::vector<std::string> env = SpeakerEnvironment();
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = "espeak-ng";
    std::vector<std::string> args = {program, "-v", "en-us+f3", "-s", "150", "-p", "60", "--stdout", "--", text};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipefd[2];
    if (pipe(pipefd) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        dup2(pipefd[1], 1);
        close(pipefd[0]);
        close(pipefd[1]);
        execvpe(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(pipefd[1]);
    char buf[4096];
    ssize_t got;
    while ((got = read(pipefd[0], buf, sizeof buf)) > 0) wav.append(buf, std::size_t(got));
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && wav.size() > 44;
}

}  // namespace

Audio MakeSpeech(const std::string& text, const std::string& name) {
    std::string wav;
    Audio audio;
    if (RunSpeaker(text, wav)) {
        std::size_t data = wav.find("data");
        unsigned rate = (unsigned char)wav[24] | ((unsigned char)wav[25] << 8) | ((unsigned char)wav[26] << 16);
        audio.rate = int(rate);
        audio.channels = 1;
        for (std::size_t i = data + 8; i + 1 < wav.size(); i += 2) {
            short s = short((unsigned char)wav[i] | ((unsigned char)wav[i + 1] << 8));
            audio.samples.push_back(s / 32768.f);
        }
        // A short fade at both ends keeps the line from clicking.
        std::size_t fade = std::min<std::size_t>(audio.samples.size() / 2, 200);
        for (std::size_t i = 0; i < fade; ++i) {
            audio.samples[i] *= float(i) / fade;
            audio.samples[audio.samples.size() - 1 - i] *= float(i) / fade;
        }
        return audio;
    }
    // Without a speech synthesiser, a soft hummed phrase with one syllable per word stands in.
    std::fprintf(stderr, "assetgen: espeak-ng unavailable, %s is hummed\n", name.c_str());
    int words = 1 + int(std::count(text.begin(), text.end(), ' '));
    Mixer m(0.3 + words * 0.28);
    Rng rng(StableHash(name));
    for (int w = 0; w < words; ++w) {
        double f = rng.Range(200, 260);
        m.Add(0.15 + w * 0.28, 0.25, [f](double t) {
            return std::sin(M_PI * t / 0.25) * (std::sin(kTau * f * t) + 0.5 * std::sin(kTau * 2 * f * t) + 0.3 * std::sin(kTau * 3 * f * t));
        });
    }
    return m.Finish(0.6);
}

}  // namespace assetgen
