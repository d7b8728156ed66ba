/*
 * Builds sound effects from small formulas and moves audio between memory, WAV and Ogg Vorbis.
 * Samples are interleaved floats throughout, so channel c of frame i sits at i * channels + c.
 * MakeEffect picks a recipe by name, sums its voices into a Mixer and returns the result scaled to
 * a chosen peak. The two writers and ReadOgg meet only in that sample layout, and OggComment reads
 * back a tag that WriteOgg stored as "key=value".
 */
#include "sound.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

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

// Writes the low byte first, as WAV needs. Masking keeps negative samples in two's complement, so
// -1 becomes FF FF.
void Put16(std::string& out, int v) {
    out += char(v & 255);
    out += char((v >> 8) & 255);
}
void Put32(std::string& out, unsigned v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 255);
}

// Envelope: linear attack, then exponential decay with the given time constant.
double Env(double t, double attack, double decay) {
    // The peak of 1 falls exactly at t == attack; one decay constant later the level is about
    // 0.37. With a zero attack the division is never reached.
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A buffer whose length is fixed at construction and into which voices are summed. Finish rescales
// the buffer in place, so it belongs after the last Add.
struct Mixer {
    Audio audio;
    explicit Mixer(double seconds, int rate = 22050, int channels = 1) {
        audio.rate = rate;
        audio.channels = channels;
        // The frame count is truncated before it is multiplied by the channels, so the buffer
        // holds whole frames: 0.09 s at 22050 Hz gives 1984.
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
            // The voice gets seconds since its own start, so a wrapped note carries on its decay.
            // It is called once per sample in rising order, which voices that keep state (noise,
            // filters) depend on.
            double v = voice(double(i) / audio.rate);
            if (audio.channels == 1) {
                audio.samples[f] += float(v);
            } else {
                // Pan runs from -1 (left) to 1 (right). At 0 both sides get 0.7 of the voice; at
                // -1 the left gets 1.4 and the right nothing.
                audio.samples[f * 2] += float(v * (1 - pan) * 0.5 * 1.4);
                audio.samples[f * 2 + 1] += float(v * (1 + pan) * 0.5 * 1.4);
            }
        }
    }
    // Scales so that the loudest sample lands on `peak`; voice levels within an effect therefore
    // matter only relative to each other. Silence is left as it is, which avoids dividing by zero.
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
    // The upper partials are damped twice, by Env and by their own factor, so they fade in about
    // 0.29 and 0.17 of `decay`. With a decay of 0.05 s that is roughly 14 ms and 8 ms, leaving the
    // fundamental to ring on.
    return [=](double t) {
        return Env(t, 0.001, decay) *
               (std::sin(kTau * freq * t) + 0.5 * std::sin(kTau * freq * 2.9 * t) * std::exp(-t / (decay * 0.4)) +
                0.25 * std::sin(kTau * freq * 4.1 * t) * std::exp(-t / (decay * 0.2)));
    };
}

// Partials at non-integer ratios give the metallic tone. Counting Env, the second fades in half of
// `decay` and the third in a third of it.
auto Bell(double freq, double decay) {
    return [=](double t) {
        return Env(t, 0.002, decay) *
               (std::sin(kTau * freq * t) + 0.6 * std::sin(kTau * freq * 2.76 * t) * std::exp(-t / decay) +
                0.35 * std::sin(kTau * freq * 5.4 * t) * std::exp(-t / (decay * 0.5)));
    };
}

// A sine whose phase is swayed by another at half its frequency, which adds side tones half the
// pitch away: 1320 Hz gains 660 and 1980 Hz.
auto Blip(double freq, double decay) {
    return [=](double t) {
        return Env(t, 0.003, decay) * std::sin(kTau * freq * t + 0.5 * std::sin(kTau * freq * 0.5 * t));
    };
}

// Equal temperament around key 69 at 440 Hz; twelve keys double the frequency, so 81 gives 880 Hz.
double NoteFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace

void WriteWav(const std::string& file, const Audio& audio) {
    std::string out = "RIFF";
    unsigned dataBytes = unsigned(audio.samples.size() * 2);
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36. One mono second at 22050 Hz has 44100 data bytes, so 44136 is
    // written.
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
    // Clamping comes before scaling, so an overshoot is flattened at full scale instead of
    // wrapping round to the opposite sign.
    for (float s : audio.samples) Put16(out, int(std::lround(std::clamp(s, -1.f, 1.f) * 32767)));
    std::ofstream f(file, std::ios::binary);
    f << out;
    if (!f) throw std::runtime_error("cannot write " + file);
}

void WriteOgg(const std::string& file, const Audio& audio, float quality, unsigned serial,
              const std::vector<std::string>& comments) {
    std::ofstream f(file, std::ios::binary);
    if (!f) throw std::runtime_error("cannot write " + file);
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, audio.channels, audio.rate, quality))
        throw std::runtime_error("vorbis setup failed");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    for (const std::string& c : comments) vorbis_comment_add(&vc, c.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The mask drops the top bit so that the serial stays non-negative as an int.
    ogg_stream_init(&os, int(serial & 0x7fffffff));
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &commentPacket, &codebooks);
    // Vorbis requires these three packets first and in this order. The flush that follows closes
    // their last page, so audio starts on a fresh one.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &commentPacket);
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
        // Feeds up to 1024 frames a pass, then a pass of zero that tells the encoder the input has
        // ended. 2500 frames go in as 1024, 1024, 452 and 0.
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
        // One write may complete several blocks or none, so each stage is drained before more
        // input is given: blocks to packets, packets to pages.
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
        // After the end signal, whatever is still buffered is flushed out, and the loop ends even
        // if no page carried the end mark.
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
    // The total only presizes the buffer and may be negative when unknown. The loop grows the
    // buffer if more arrives, and the last resize trims it to what was decoded.
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0) audio.samples.resize(std::size_t(total) * std::size_t(audio.channels));
    std::size_t at = 0;
    int section = 0;
    while (true) {
        float** pcm = nullptr;
        // `got` counts frames per channel and may be below 4096. `pcm` points to one array per
        // channel, owned by the decoder, so the samples are copied out before the next read.
        long got = ov_read_float(&vf, &pcm, 4096, &section);
        if (got < 0) {
            ov_clear(&vf);
            throw std::runtime_error("damaged Ogg Vorbis stream: " + file);
        }
        if (got == 0) break;
        if (audio.samples.size() < at + std::size_t(got) * audio.channels)
            audio.samples.resize(at + std::size_t(got) * audio.channels);
        // As the game hears it: 16-bit samples.
        float* out = audio.samples.data() + at;
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < audio.channels; ++c) {
                // Adding half towards the sample's sign makes the int cast round to nearest. 0.5
                // becomes 16383.5, then 16384, and returns as 0.5; full scale returns as
                // 32767/32768, just under 1.
                const float v = std::clamp(pcm[c][i], -1.f, 1.f) * 32767.f;
                *out++ = float(int(v + (v < 0 ? -0.5f : 0.5f))) / 32768.f;
            }
        at += std::size_t(got) * audio.channels;
    }
    audio.samples.resize(at);
    ov_clear(&vf);
    return audio;
}

// Returns an empty string both when the file cannot be opened and when the key is absent. Keys
// match case-sensitively, and the last of several equal keys wins.
std::string OggComment(const std::string& file, const std::string& key) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return "";
    std::string value;
    vorbis_comment* vc = ov_comment(&vf, -1);
    for (int i = 0; vc && i < vc->comments; ++i) {
        std::string c(vc->user_comments[i], std::size_t(vc->comment_lengths[i]));
        // Including "=" in the test keeps a key from matching a longer one that begins with it.
        if (c.rfind(key + "=", 0) == 0) value = c.substr(key.size() + 1);
    }
    ov_clear(&vf);
    return value;
}

Audio MakeEffect(const std::string& name) {
    // The name is the only seed, so the recipes that draw from `rng` depend on the order of their
    // draws: adding or moving one changes the sound.
    Rng rng(StableHash(name));
    if (name == "buttonMO") {
        Mixer m(0.09);
        m.Add(0, 0.09, Blip(1320, 0.02));
        return m.Finish(0.5);
    }
    if (name == "buttonclick") {
        Mixer m(0.1);
        Rng n(7);
        // The generator is captured by reference so that it advances from sample to sample.
        m.Add(0, 0.1, [&](double t) {
            return Env(t, 0.0005, 0.008) * Noise(n) * 0.7 + Env(t, 0.001, 0.02) * std::sin(kTau * 1900 * t);
        });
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
        // The gap grows by 12% per coin, before random jitter, so the coins thin out. Starting
        // none at 1.3 s or later leaves room for the 0.3 s bell within 1.6 s.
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
        m.Add(0, 0.45, [](double t) {
            return Env(t, 0.002, 0.09) * std::sin(kTau * (600 + 900 * std::min(t, 0.05) / 0.05) * t);
        });
        m.Add(0.06, 0.39, Bell(1175, 0.1));
        return m.Finish(0.7);
    }
    if (name == "message_36") {
        Mixer m(0.9);
        const int notes[] = {72, 76, 79};
        // Each note starts 0.12 s after the one before and is shortened by as much, so all three
        // end at 0.9 s; the last starts at 0.24 and lasts 0.66.
        for (int i = 0; i < 3; ++i) m.Add(i * 0.12, 0.9 - i * 0.12, Bell(NoteFreq(notes[i]), 0.22));
        return m.Finish();
    }
    if (name == "wood_meter_01" || name == "wood_meter_02") {
        double len = name == "wood_meter_01" ? 1.0 : 0.7;
        Mixer m(len);
        // Stopping 0.05 s before the end leaves the last tap room to finish: the 1.0 s version
        // gets 18 taps, the last at 0.935 s, and the 0.7 s version 12.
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
        // A rising arpeggio, each bell doubled by a wood tap an octave up. The held chord below
        // enters at 0.8 s, after the last note starts at 0.54, and fills the remaining 2.8 s.
        for (int i = 0; i < 4; ++i) {
            m.Add(i * 0.18, 1.0, Bell(NoteFreq(notes[i]), 0.35), (i - 1.5) * 0.3);
            m.Add(i * 0.18, 0.2, WoodTap(NoteFreq(notes[i] + 12), 0.05));
        }
        for (int n : {60, 64, 67, 72, 76})
            m.Add(0.8, 2.8, [f = NoteFreq(n)](double t) {
                return Env(t, 0.02, 0.9) * (std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2 * f * t)) *
                       (1 + 0.1 * std::sin(kTau * 5 * t));
            });
        return m.Finish();
    }
    if (name == "phone_ring") {
        Mixer m(1.2);
        m.Add(0, 1.2, [](double t) {
            // The 20 Hz sine switches the tone between full and 0.15 every 25 ms, which makes the
            // ring's rattle; from 1.1 s on it is silent.
            double gate = t < 1.1 ? (std::sin(kTau * 20 * t) > 0 ? 1.0 : 0.15) : 0.0;
            return gate * std::min(1.0, (1.2 - t) * 20) *
                   (std::sin(kTau * 440 * t) + std::sin(kTau * 480 * t) + 0.3 * std::sin(kTau * 1320 * t));
        });
        return m.Finish(0.6);
    }
    if (name == "slider01") {
        Mixer m(0.5);
        double lp = 0;
        // Noise through a one-pole low-pass whose coefficient opens from 0.05 to 0.40 at the
        // middle and closes again, giving a swish. `lp` holds the filter's state between samples,
        // so it must live outside the lambda.
        m.Add(0, 0.5, [&](double t) {
            double cutoff = 0.05 + 0.35 * std::sin(M_PI * t / 0.5);
            lp += cutoff * (Noise(rng) - lp);
            return lp * std::sin(M_PI * t / 0.5);
        });
        return m.Finish(0.6);
    }
    // An unknown name stops with an error instead of yielding a silent effect.
    throw std::runtime_error("no recipe for the sound " + name);
}

}  // namespace assetgen
