#include "speech.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "compositions.h"
#include "loudness.h"
#include "music_render.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// Story pages play the voice over music at full volume: a line sits a little above the
// tracks' -18 LUFS, with room below full scale. The encoder's ripples raise a line's peaks by
// up to a third of a decibel, so the limit leaves a whole one below -1 dBTP.
constexpr double kLineLufs = -16.0;
constexpr double kLinePeak = -2.0;

std::vector<std::string> Words(const std::string& list, const std::string& what) {
    std::vector<std::string> out;
    std::istringstream in(list);
    std::string w;
    while (in >> w) {
        // Only plain words reach the synthesiser's program as names to look for.
        for (char& c : w) {
            if (!std::isalpha(static_cast<unsigned char>(c)) && c != '\'')
                throw std::runtime_error(what + " lists \"" + w + "\", which is not a word");
            c = char(std::tolower(static_cast<unsigned char>(c)));
        }
        out.push_back(w);
    }
    return out;
}

// A Scheme string literal holding `text` exactly.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string QuotedList(const std::vector<std::string>& words) {
    std::string out = "'(";
    for (const std::string& w : words) out += Quoted(w) + " ";
    return out + ")";
}

// The start of the synthesiser's program: the voice, and a hook that runs after Festival has
// placed its accents and before the voice model reads them, so that each line's own stressed
// words are accented.
const char* const kProgramStart = R"SCM(
(voice_cmu_us_slt_arctic_hts)
(define (quill-syllables w) (item.relation.daughters w 'SylStructure))
(define (quill-stressed w)
  (let ((found nil))
    (mapcar (lambda (s) (if (and (not found) (string-equal "1" (item.feat s "stress"))) (set! found s)))
            (quill-syllables w))
    (if found found (car (quill-syllables w)))))
(define (quill-accent utt w)
  (let ((syl (quill-stressed w)))
    (if (not (string-equal "1" (item.feat syl "accented")))
        (begin
          (if (not (item.relation syl 'Intonation)) (utt.relation.append utt 'Intonation syl))
          (item.relation.append_daughter (item.relation syl 'Intonation) 'Intonation
                                         (utt.relation.append utt 'IntEvent (list "H*")))))))
(define quill-stress nil)
(define (quill-prosody utt)
  (mapcar (lambda (w) (if (member_string (downcase (item.name w)) quill-stress) (quill-accent utt w)))
          (utt.relation.items utt 'Word))
  utt)
(set! hts_synth_pre_hooks (list quill-prosody))
)SCM";

// One line of the program: its pace and stressed words, then the words spoken into `wav`.
// Festival reads the pace afresh for every line, and a line comes out the same whether it is
// spoken alone or after others.
std::string ProgramLine(const Delivery& line, const std::string& wav) {
    std::ostringstream p;
    p << "(set! hts_engine_params (append cmu_us_slt_arctic_hts::hts_engine_params (list (list \"-r\" " << line.pace
      << "))))\n"
      << "(set! quill-stress " << QuotedList(line.stress) << ")\n"
      << "(utt.save.wave (utt.synth (Utterance Text " << Quoted(line.text) << ")) " << Quoted(wav) << " 'riff)\n";
    return p.str();
}

// Runs Festival on a program file, with no shell and an environment of its own: a home without
// files keeps a user's settings out, and its temporary files go to our folder.
void RunFestival(const fs::path& program, const fs::path& folder) {
    std::vector<std::string> env = {"HOME=/nonexistent", "LC_ALL=C", "TMPDIR=" + folder.string()};
    if (const char* path = std::getenv("PATH")) env.push_back(std::string("PATH=") + path);
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {"festival", "--batch", program.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const fs::path log = folder / "festival.log";
    const std::string logName = log.string();
    // Other threads may be speaking too: between fork and exec the child only makes calls that
    // are safe there.
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start festival");
    if (pid == 0) {
        int out = open(logName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        execvpe("festival", argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        throw std::runtime_error(
            "festival is not installed (Debian packages festival and festvox-us-slt-hts; "
            "scripts/install-deps.sh installs them)");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream in(log);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        throw std::runtime_error("festival failed: " + text.substr(0, 400));
    }
}

unsigned Le(const std::string& s, std::size_t at, int bytes) {
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | (unsigned char)s[at + i];
    return v;
}

Audio ReadPcmWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), {});
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("festival wrote no WAV file");
    Audio a;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= s.size();) {
        std::string id = s.substr(at, 4);
        std::size_t size = Le(s, at + 4, 4);
        std::size_t body = at + 8, end = std::min(s.size(), body + size);
        if (id == "fmt " && size >= 16) {
            a.channels = int(Le(s, body + 2, 2));
            a.rate = int(Le(s, body + 4, 4));
            bits = int(Le(s, body + 14, 2));
        } else if (id == "data") {
            if (bits != 16 || a.channels != 1) throw std::runtime_error("festival wrote an unexpected WAV format");
            for (std::size_t i = body; i + 1 < end; i += 2) a.samples.push_back(short(Le(s, i, 2)) / 32768.f);
        }
        at = body + size + (size & 1);
    }
    if (a.samples.empty()) throw std::runtime_error("festival spoke nothing");
    return a;
}

// Cuts the silence the synthesiser leaves around a line down to a breath, with short fades, so
// that the screens waiting on a line wait only for the voice.
void TrimToVoice(Audio& a) {
    const float threshold = 0.004f;  // about -48 dBFS
    const long n = long(a.samples.size());
    long first = 0, last = n - 1;
    while (first < n && std::fabs(a.samples[first]) < threshold) ++first;
    while (last > first && std::fabs(a.samples[last]) < threshold) --last;
    first = std::max(0L, first - long(0.03 * a.rate));
    last = std::min(n - 1, last + long(0.08 * a.rate));
    a.samples = std::vector<float>(a.samples.begin() + first, a.samples.begin() + last + 1);
    const long fade = std::min(long(a.samples.size() / 2), long(0.008 * a.rate));
    for (long i = 0; i < fade; ++i) {
        float g = float(0.5 - 0.5 * std::cos(M_PI * double(i) / fade));
        a.samples[i] *= g;
        a.samples[a.samples.size() - 1 - i] *= g;
    }
}

}  // namespace

Delivery DeliveryOf(const std::string& text, const std::string& pace, const std::string& stress,
                    const std::string& lift) {
    Delivery d;
    d.text = text;
    if (d.text.empty()) throw std::runtime_error("a spoken line without words");
    for (char c : d.text)
        if (static_cast<unsigned char>(c) < 32) throw std::runtime_error("a spoken line with a control character");
    if (!pace.empty()) {
        char* end = nullptr;
        d.pace = std::strtod(pace.c_str(), &end);
        if (*end != '\0' || !(d.pace >= 0.5 && d.pace <= 2.0))
            throw std::runtime_error("pace \"" + pace + "\" is not 0.5 to 2");
    }
    if (!lift.empty()) {
        char* end = nullptr;
        d.lift = std::strtod(lift.c_str(), &end);
        if (*end != '\0' || !(d.lift >= -4 && d.lift <= 4))
            throw std::runtime_error("lift \"" + lift + "\" is not -4 to 4");
    }
    d.stress = Words(stress, "stress");
    return d;
}

Audio Resampled(const Audio& a, double semitones) {
    const double step = std::pow(2.0, semitones / 12);
    if (step == 1.0) return a;
    // Windowed-sinc interpolation; reading faster than the rate, the kernel widens so that
    // nothing above the new Nyquist frequency folds back.
    const double cutoff = std::min(1.0, 1.0 / step);
    const int taps = 24;
    Audio out;
    out.rate = a.rate;
    out.channels = 1;
    const long n = long(a.samples.size());
    const long frames = long(double(n) / step);
    out.samples.resize(std::size_t(frames));
    for (long i = 0; i < frames; ++i) {
        const double x = i * step;
        const long centre = long(std::floor(x));
        double sum = 0, weight = 0;
        for (long k = centre - taps + 1; k <= centre + taps; ++k) {
            if (k < 0 || k >= n) continue;
            const double t = (x - k) * cutoff;
            const double sinc = std::fabs(t) < 1e-9 ? 1.0 : std::sin(M_PI * t) / (M_PI * t);
            const double u = (x - k) / taps;
            const double window = std::fabs(u) >= 1 ? 0.0 : 0.5 + 0.5 * std::cos(M_PI * u);
            sum += a.samples[k] * sinc * window;
            weight += sinc * window;
        }
        out.samples[i] = float(weight != 0 ? sum / weight : 0);
    }
    return out;
}

namespace {

// What a line sounds like before it is levelled, by the delivery that made it.
std::string Key(const Delivery& d) {
    std::ostringstream k;
    k << d.text << '\n' << d.pace << '\n' << d.lift;
    for (const std::string& w : d.stress) k << '\n' << w;
    return k.str();
}

std::mutex spokenLock;
std::map<std::string, Audio> spoken;

// Starting Festival and loading the voice takes a second or two; each line after that takes a
// fraction of it. So the lines are spoken in one run, each slower by its lift, then read faster
// to raise them.
std::vector<Audio> SpeakTogether(const std::vector<Delivery>& lines) {
    fs::path folder = fs::temp_directory_path() / "quillmere-voice-XXXXXX";
    std::string pattern = folder.string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the voice");
    folder = pattern;
    try {
        const fs::path program = folder / "lines.scm";
        {
            std::ofstream out(program);
            out << kProgramStart;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                Delivery slower = lines[i];
                slower.pace = lines[i].pace / std::pow(2.0, lines[i].lift / 12);
                out << ProgramLine(slower, (folder / ("line" + std::to_string(i) + ".wav")).string());
            }
        }
        RunFestival(program, folder);
        std::vector<Audio> out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Audio a = Resampled(ReadPcmWav(folder / ("line" + std::to_string(i) + ".wav")), lines[i].lift);
            TrimToVoice(a);
            out.push_back(std::move(a));
        }
        fs::remove_all(folder);
        return out;
    } catch (...) {
        fs::remove_all(folder);
        throw;
    }
}

}  // namespace

void SpeakAhead(const std::vector<Delivery>& lines) {
    std::vector<Delivery> todo;
    {
        std::lock_guard<std::mutex> lock(spokenLock);
        for (const Delivery& d : lines)
            if (!spoken.count(Key(d))) todo.push_back(d);
    }
    if (todo.empty()) return;
    std::vector<Audio> made = SpeakTogether(todo);
    std::lock_guard<std::mutex> lock(spokenLock);
    for (std::size_t i = 0; i < todo.size(); ++i) spoken[Key(todo[i])] = std::move(made[i]);
}

Audio Speak(const Delivery& line) {
    {
        std::lock_guard<std::mutex> lock(spokenLock);
        auto it = spoken.find(Key(line));
        if (it != spoken.end()) return it->second;
    }
    return SpeakTogether({line}).front();
}

Audio MakeSpokenLine(const Delivery& line) {
    Audio a = Speak(line);
    NormaliseLine(a, kLineLufs, kLinePeak);
    return a;
}

namespace {

// A short piece played once, folded to one channel.
Audio MonoRender(const music::Piece& piece, int rate) {
    const Audio stereo = RenderScore(piece, music::BuildScore(piece), false, rate);
    Audio mono;
    mono.rate = rate;
    mono.channels = 1;
    for (std::size_t i = 0; i + 1 < stereo.samples.size(); i += 2)
        mono.samples.push_back(0.5f * (stereo.samples[i] + stereo.samples[i + 1]));
    return mono;
}

// Where the voice stops: its last sample above about -40 dBFS, before the breath of room.
std::size_t LastVoiced(const Audio& voice) {
    std::size_t last = voice.samples.size();
    while (last > 0 && std::fabs(voice.samples[last - 1]) < 0.01f) --last;
    return last;
}

}  // namespace

Audio MakeVictoryLine(const Delivery& line) {
    Audio voice = Speak(line);
    NormaliseLine(voice, kLineLufs, kLinePeak);
    const int rate = voice.rate;
    // The harp's run leads her in; the bells sound as her last word ends and ring for under a
    // second, so that the hub, which waits for the line, moves on soon after she has spoken.
    const std::size_t lead = std::size_t(0.45 * rate), ring = std::size_t(0.8 * rate);
    const std::size_t spoken = lead + LastVoiced(voice), length = spoken + ring;
    Audio bed = MonoRender(music::VictoryFlourish(), rate);
    bed.samples.resize(length, 0.f);
    const Audio bells = MonoRender(music::VictoryBells(), rate);
    for (std::size_t i = 0; i < bells.samples.size() && spoken + i < length; ++i)
        bed.samples[spoken + i] += bells.samples[i];
    // Kept well under the voice.
    NormaliseLine(bed, -27.0, -6.0);
    Audio out = bed;
    for (std::size_t i = 0; i < voice.samples.size() && lead + i < length; ++i)
        out.samples[lead + i] += voice.samples[i];
    // The bells fade over the last half of their ring.
    const std::size_t fade = ring / 2;
    for (std::size_t i = 0; i < fade; ++i)
        out.samples[length - 1 - i] *= float(0.5 - 0.5 * std::cos(M_PI * double(i) / double(fade)));
    NormaliseLine(out, kLineLufs, kLinePeak);
    return out;
}

}  // namespace assetgen
