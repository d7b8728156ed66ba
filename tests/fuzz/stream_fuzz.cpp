// The byte stream readers (16-bit strings, lines, little-endian values, raw bytes), driven by
// the input itself: each byte read as an opcode picks the next read, so every reader meets
// every kind of short or odd data, over each kind of stream: memory, growing buffer, embedded
// file and disk file.
#include <cstdint>
#include <string>

#include "platform/fake/fake_embedded.h"
#include "platform/stream.h"
#include "scratch_folder.h"

namespace {

void Drive(platform::Stream& stream) {
    // Each step consumes at least the opcode byte, so the loop ends; the cap bounds the work.
    for (int step = 0; step < 4096 && !stream.Eof(); ++step) {
        switch (stream.ReadByte() % 9) {
            case 0: stream.ReadShort(); break;
            case 1: stream.ReadInt(); break;
            case 2: stream.ReadFloat(); break;
            case 3: stream.ReadDouble(); break;
            case 4: stream.ReadString16(); break;
            case 5: stream.ReadLine(); break;
            case 6: stream.ReadBytes(stream.ReadByte()); break;
            case 7: {
                // A seek anywhere, including outside the stream (refused); forward only, so the
                // loop still ends.
                const std::int64_t target = stream.Pos() + static_cast<std::int8_t>(stream.ReadByte());
                if (target > stream.Pos()) stream.Seek(target);
                break;
            }
            default: stream.ReadByte(); break;
        }
    }
    // Reading on past the end yields zeros and never fails.
    stream.ReadString16();
    stream.ReadLine();
    stream.ReadInt();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::MemoryStream memory(data, size);
    Drive(memory);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    platform::BufferStream buffer(bytes);
    Drive(buffer);
    // Opened by path, as the loaders open their files.
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/Fuzz.bin", bytes);
    if (auto embedded = platform::OpenReadStream("littleendian::incbin::Data/Fuzz.bin")) {
        Drive(*embedded);
    }
    if (auto disk = platform::OpenReadStream(fuzz::ScratchFolder::Write("Fuzz.bin", data, size))) {
        Drive(*disk);
    }
    return 0;
}
