// Runs a fuzz target without libFuzzer: every corpus file once and, when asked with
// -mutations=N (as the unit tests do), the empty input and N deterministic mutations of the
// seeds (byte flips, truncations, insertions, ...), so the normal and the sanitizer builds
// exercise the readers on bad input on every test run. Without it only the files given run, so
// replaying one input replays exactly that input.
// Files named "regress-*" reproduce a fixed fault and are replayed as they stand only: a small
// change to one can turn it into a legal but huge input (a picture at the size limit).
//
//   <target> [-mutations=N] [-seed=S] corpus_dir_or_file...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Run(const std::vector<std::uint8_t>& input) {
    // A copy of exactly the input's size, so reading one byte too far is caught by ASan.
    std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[input.size() ? input.size() : 1]);
    std::copy(input.begin(), input.end(), copy.get());
    LLVMFuzzerTestOneInput(copy.get(), input.size());
}

// Values that tend to sit on edges: sizes, lengths, signs.
constexpr std::uint8_t kInteresting[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x10, 0x40};

void MutateOnce(std::vector<std::uint8_t>& bytes, std::mt19937& rng) {
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
    switch (rng() % 7) {
        case 0:  // flip one bit
            if (!bytes.empty()) bytes[pick(bytes.size())] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
            break;
        case 1:  // a random byte
            if (!bytes.empty()) bytes[pick(bytes.size())] = static_cast<std::uint8_t>(rng());
            break;
        case 2:  // an edge value
            if (!bytes.empty()) bytes[pick(bytes.size())] = kInteresting[pick(std::size(kInteresting))];
            break;
        case 3:  // cut the end off
            bytes.resize(pick(bytes.size() + 1));
            break;
        case 4: {  // insert a few random bytes
            const std::size_t at = pick(bytes.size() + 1);
            const std::size_t n = 1 + pick(8);
            std::vector<std::uint8_t> extra(n);
            for (auto& b : extra) b = static_cast<std::uint8_t>(rng());
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
            break;
        }
        case 5: {  // remove a run
            if (bytes.empty()) break;
            const std::size_t at = pick(bytes.size());
            const std::size_t n = std::min(bytes.size() - at, 1 + pick(16));
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
            break;
        }
        default: {  // repeat a run
            if (bytes.empty()) break;
            const std::size_t at = pick(bytes.size());
            const std::size_t n = std::min(bytes.size() - at, 1 + pick(32));
            std::vector<std::uint8_t> run(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                          bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
            break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    long mutations = 0;
    unsigned long seed = 20261217;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-mutations=", 0) == 0) {
            mutations = std::strtol(arg.c_str() + 11, nullptr, 10);
        } else if (arg.rfind("-seed=", 0) == 0) {
            seed = std::strtoul(arg.c_str() + 6, nullptr, 10);
        } else if (fs::is_directory(arg)) {
            for (const auto& entry : fs::directory_iterator(arg)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
        } else if (fs::is_regular_file(arg)) {
            files.push_back(arg);
        } else {
            std::fprintf(stderr, "no such corpus: %s\n", arg.c_str());
            return 2;
        }
    }
    // Directory order differs between file systems; the run must not.
    std::sort(files.begin(), files.end());

    std::vector<std::vector<std::uint8_t>> seeds;
    for (const auto& file : files) {
        std::vector<std::uint8_t> input = ReadFile(file);
        Run(input);
        if (file.filename().string().rfind("regress-", 0) != 0) seeds.push_back(std::move(input));
    }
    if (mutations > 0) Run({});

    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
    for (long i = 0; i < mutations && !seeds.empty(); ++i) {
        std::vector<std::uint8_t> input = seeds[rng() % seeds.size()];
        const unsigned steps = 1 + rng() % 4;
        for (unsigned s = 0; s < steps; ++s) MutateOnce(input, rng);
        Run(input);
    }
    std::printf("%zu inputs and %ld mutations of %zu seeds ran\n", files.size(), seeds.empty() ? 0 : mutations,
                seeds.size());
    return 0;
}
