#pragma once
// Sound effects, and the writing and reading of every sound file: 16-bit WAV, or Ogg Vorbis with
// a fixed stream serial number, so that the bytes never vary.
#include <string>
#include <vector>

namespace assetgen {

struct Audio {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;  // interleaved, -1..1
    double Seconds() const { return double(samples.size()) / channels / rate; }
};

void WriteWav(const std::string& file, const Audio& audio);
// `comments` are "KEY=value" lines written into the stream's comment header.
void WriteOgg(const std::string& file, const Audio& audio, float quality, unsigned serial,
              const std::vector<std::string>& comments = {});

Audio MakeEffect(const std::string& name);

// Decodes an Ogg Vorbis file; throws std::runtime_error when it is not one.
Audio ReadOgg(const std::string& file);

// The value of a "KEY=value" comment in an Ogg Vorbis file, "" when it has none.
std::string OggComment(const std::string& file, const std::string& key);

}  // namespace assetgen
