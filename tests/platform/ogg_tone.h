/*
 * Encodes a generated tone in memory and returns the finished Ogg stream as a string of bytes.
 * Samples go to the encoder in pieces, drain turns the blocks that are ready into packets, and
 * flush appends completed pages to the output. The libvorbis and libogg objects are cleared in the
 * reverse order of their setup, since the later ones depend on the earlier.
 */
#pragma once
// A tone encoded with libvorbis, for the sound tests: `frames` frames at `rate`, every channel
// the same sine wave, with `noise` (0..1) of a fixed hiss over it (which makes the file larger,
// many pages instead of a few).
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <string>

inline std::string OggTone(int channels, int rate, int frames, double hz, float amplitude = 0.5f, float noise = 0.0f) {
    // A fixed seed makes the hiss repeat exactly from call to call.
    unsigned hiss = 12345;
    vorbis_info info;
    vorbis_info_init(&info);
    EXPECT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.3f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::string out;
    ogg_page page;
    // With all set, a partly filled page is forced out; otherwise pages come out only once enough
    // data has gathered.
    auto flush = [&](bool all) {
        while ((all ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
            out.append(reinterpret_cast<char*>(page.header), page.header_len);
            out.append(reinterpret_cast<char*>(page.body), page.body_len);
        }
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Vorbis requires the audio to begin on a fresh page after the three headers.
    flush(true);
    ogg_packet packet;
    const auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                flush(false);
            }
        }
    };
    constexpr int kPiece = 4096;
    for (int done = 0; done < frames; done += kPiece) {
        const int n = std::min(kPiece, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(done + i) / rate;
            hiss = hiss * 1103515245u + 12345u;
            // The 15-bit value 0 to 32767 maps to -1 up to just under 1, then is scaled by noise.
            const float grain = noise * (static_cast<float>((hiss >> 16) & 0x7FFF) / 16384.0f - 1.0f);
            for (int c = 0; c < channels; ++c) {
                buffer[c][i] = amplitude * static_cast<float>(std::sin(2 * 3.14159265358979 * hz * t)) + grain;
            }
        }
        vorbis_analysis_wrote(&dsp, n);
        drain();
    }
    // Writing zero frames marks the end of the input, so the drain after it gets the encoder's
    // remaining blocks.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    flush(true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
