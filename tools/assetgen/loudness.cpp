/*
 * Measures audio and brings it to a wanted level. Normalise takes a reading, applies plain gain
 * when the peak allows it, and otherwise scales and limits a fresh copy, correcting gain and
 * ceiling from each new reading until both targets hold. The two public normalisers differ in the
 * loudness figure they steer by and in whether LimitPeaks treats the track as a circle. Samples
 * are interleaved, so a frame is one sample per channel.
 */
#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

// Silence gives -200 instead of minus infinity, which keeps later arithmetic finite.
double Db(double linear) { return linear > 0 ? 20 * std::log10(linear) : -200; }
double Linear(double db) { return std::pow(10.0, db / 20); }

void Scale(Audio& a, double gain) {
    for (float& s : a.samples) s = float(s * gain);
}

}  // namespace

Loudness MeasureLoudness(const Audio& audio) {
    Loudness out;
    const std::size_t frames = audio.samples.size() / audio.channels;
    if (frames == 0) return out;
    std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> st(
        ebur128_init(unsigned(audio.channels), unsigned(audio.rate),
                     EBUR128_MODE_I | EBUR128_MODE_S | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* s) { ebur128_destroy(&s); });
    if (!st) throw std::runtime_error("libebur128 cannot measure this audio");
    if (audio.channels == 2) {
        ebur128_set_channel(st.get(), 0, EBUR128_LEFT);
        ebur128_set_channel(st.get(), 1, EBUR128_RIGHT);
    }
    // The loudest window of 3 s, or of the whole line when it is shorter, stepped by 100 ms.
    const std::size_t step = std::size_t(audio.rate) / 10;
    // Whole 100 ms steps, held between 100 and 3000: 2.35 s at 44100 Hz is 103635 / 4410 = 23
    // steps, a window of 2300 ms.
    const unsigned long windowMs = std::max<unsigned long>(100, std::min<unsigned long>(3000, frames / step * 100));
    ebur128_set_max_window(st.get(), 3000);
    std::size_t fed = 0;
    double loudest = -HUGE_VAL;
    while (fed < frames) {
        std::size_t n = std::min(step, frames - fed);
        ebur128_add_frames_float(st.get(), audio.samples.data() + fed * audio.channels, n);
        fed += n;
        // Waits until a full window has been fed, so no reading includes the empty time before the
        // start.
        if (fed * 1000 >= windowMs * std::size_t(audio.rate)) {
            double l;
            if (ebur128_loudness_window(st.get(), windowMs, &l) == EBUR128_SUCCESS) loudest = std::max(loudest, l);
        }
    }
    double integrated;
    // Silence passes no gate and reads minus infinity; the default of -70 then stays, which
    // Normalise refuses as silent.
    if (ebur128_loudness_global(st.get(), &integrated) == EBUR128_SUCCESS && std::isfinite(integrated))
        out.integrated = integrated;
    if (std::isfinite(loudest)) out.shortTermMax = loudest;
    double tp = 0, sp = 0;
    for (int c = 0; c < audio.channels; ++c) {
        double v;
        if (ebur128_true_peak(st.get(), unsigned(c), &v) == EBUR128_SUCCESS) tp = std::max(tp, v);
    }
    for (float s : audio.samples) sp = std::max(sp, double(std::fabs(s)));
    out.truePeak = Db(tp);
    out.samplePeak = Db(sp);
    return out;
}

Seam MeasureSeam(const Audio& a) {
    Seam out;
    const int ch = a.channels;
    const std::size_t frames = a.samples.size() / std::size_t(ch);
    if (frames < 2) return out;
    // A histogram finds the percentile without sorting millions of steps.
    std::vector<std::size_t> count(65536);
    std::size_t steps = 0;
    for (std::size_t i = 0; i + 1 < frames; ++i)
        for (int c = 0; c < ch; ++c, ++steps)
            ++count[std::min<std::size_t>(
                65535, std::lround(std::fabs(a.samples[(i + 1) * ch + c] - a.samples[i * ch + c]) * 32768))];
    // The rank is below the number of steps, so the scan ends inside the table. For 10000 steps it
    // is 9990, and the first bucket whose running total passes it holds the 9991st smallest step.
    std::size_t below = 0, rank = steps * 999 / 1000, units = 0;
    while (below + count[units] <= rank) below += count[units++];
    out.usualStep = double(units) / 32768;
    for (int c = 0; c < ch; ++c)
        out.step = std::max(out.step, double(std::fabs(a.samples[std::size_t(c)] - a.samples[(frames - 1) * ch + c])));
    const std::size_t window = std::min(frames, std::size_t(a.rate / 20));
    auto rms = [&](std::size_t first) {
        double sum = 0;
        for (std::size_t i = first * ch; i < (first + window) * ch; ++i) sum += double(a.samples[i]) * a.samples[i];
        // The factor is 10, not 20, because the mean is of squares; the tiny term keeps silence at
        // -200 dB.
        return 10 * std::log10(sum / double(window * ch) + 1e-20);
    };
    out.firstDb = rms(0);
    out.lastDb = rms(frames - window);
    return out;
}

// All channels of a frame share one gain, which keeps the stereo balance. The gain is found in
// stages: wanted per frame, least wanted soon, slowly recovering, then averaged.
void LimitPeaks(Audio& audio, double ceiling, bool circular) {
    const int ch = audio.channels;
    const long n = long(audio.samples.size() / ch);
    if (n == 0) return;
    const long attack = std::max(1L, long(0.004 * audio.rate));
    const double release = 1 - std::exp(-1.0 / (0.12 * audio.rate));
    // Maps frame numbers outside the track: around a circle -1 is the last frame, otherwise it
    // becomes frame 0.
    auto at = [&](long i) {
        if (circular) return ((i % n) + n) % n;
        return std::clamp(i, 0L, n - 1);
    };
    std::vector<double> want(n);
    for (long i = 0; i < n; ++i) {
        double peak = 0;
        for (int c = 0; c < ch; ++c) peak = std::max(peak, double(std::fabs(audio.samples[i * ch + c])));
        want[i] = peak > ceiling ? ceiling / peak : 1.0;
    }
    // The least gain wanted over the next `attack` frames (a sliding minimum).
    std::vector<double> ahead(n);
    // Frame numbers whose wanted gains rise from front to back, so the front is the minimum. They
    // stay unwrapped until at() maps them, which keeps the expiry test valid past the end of a
    // circle.
    std::deque<long> window;
    for (long i = 0; i <= attack; ++i) {
        while (!window.empty() && want[at(window.back())] >= want[at(i)]) window.pop_back();
        window.push_back(i);
    }
    for (long i = 0; i < n; ++i) {
        while (window.front() < i) window.pop_front();
        ahead[i] = want[at(window.front())];
        long next = i + attack + 1;
        if (!circular && next >= n) next = n - 1;
        while (!window.empty() && want[at(window.back())] >= want[at(next)]) window.pop_back();
        window.push_back(next);
    }
    // The gain recovers slowly; around a circle the second pass starts where the first ended.
    std::vector<double> held(n);
    double g = 1;
    for (int pass = 0; pass < (circular ? 2 : 1); ++pass)
        for (long i = 0; i < n; ++i) {
            // Drops at once to what is needed, but closes the gap back to 1 with a time constant
            // of 0.12 s.
            g = std::min(ahead[i], g + (1 - g) * release);
            held[i] = g;
        }
    // A moving average over the attack smooths the step down, and never rises above what the
    // peak it prepares for allows.
    double sum = 0;
    // The average for frame i covers held gains i - attack + 1 to i. Each of them looked `attack`
    // frames ahead and so already allows for frame i, which is why their mean does too.
    for (long i = -attack + 1; i <= 0; ++i) sum += held[at(i)];
    for (long i = 0; i < n; ++i) {
        double gain = sum / attack;
        for (int c = 0; c < ch; ++c) audio.samples[i * ch + c] = float(audio.samples[i * ch + c] * gain);
        sum += held[at(i + 1)] - held[at(i - attack + 1)];
    }
}

namespace {

// Scales and limits a copy of `original` until its loudness reads `target` by `read`, with
// the true peak below `peakDbtp`.
template <typename Read>
void Normalise(Audio& audio, double target, double peakDbtp, bool circular, Read read) {
    const Loudness first = MeasureLoudness(audio);
    if (read(first) <= -69) throw std::runtime_error("cannot level silent audio");
    double gain = Linear(target - read(first));
    // Most audio needs only the gain: loudness and peaks move with it by the same decibels.
    if (first.truePeak + Db(gain) <= peakDbtp) {
        Scale(audio, gain);
        return;
    }
    // Every round starts again from this copy, so limiting is not applied on top of earlier
    // limiting.
    const Audio original = audio;
    double ceiling = Linear(peakDbtp);
    for (int round = 0; round < 8; ++round) {
        audio = original;
        Scale(audio, gain);
        LimitPeaks(audio, ceiling, circular);
        Loudness now = MeasureLoudness(audio);
        bool loudEnough = std::fabs(read(now) - target) < 0.1, peaksLow = now.truePeak <= peakDbtp;
        if (loudEnough && peaksLow) return;
        // Corrects by what is missing: a reading of -17 for a target of -16 adds 1 dB.
        gain *= Linear(target - read(now));
        // The limiter sees only samples, while a true peak can lie between them. A reading of -0.8
        // against -1 lowers the ceiling by 0.25 dB, 0.05 of it margin.
        if (!peaksLow) ceiling *= Linear(peakDbtp - now.truePeak - 0.05);
    }
    throw std::runtime_error("the loudness does not settle");
}

}  // namespace

void NormaliseLoop(Audio& audio, double lufs, double peakDbtp) {
    Normalise(audio, lufs, peakDbtp, true, [](const Loudness& l) { return l.integrated; });
}

// Steering by the loudest stretch keeps pauses in the line from pushing its level up.
void NormaliseLine(Audio& audio, double lufs, double peakDbtp) {
    Normalise(audio, lufs, peakDbtp, false, [](const Loudness& l) { return l.shortTermMax; });
}

}  // namespace assetgen
