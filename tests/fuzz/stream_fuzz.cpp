// The byte stream readers (16-bit strings, lines, little-endian values, raw bytes), driven by
// the input itself: each byte read as an opcode picks the next read, so every reader meets
// every kind of short or odd data, over each kind of stream: memory, growing buffer, embedded
// file and disk file. The section reader of the data files reads the same bytes as text.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/base/globals.h"
#include "framework/base/text_helpers.h"
#include "platform/fake/fake_embedded.h"
#include "platform/fake/fake_system.h"
#include "platform/stream.h"
#include "platform/system.h"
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

// The section reader of the data files: "[NAME]" headers, each followed by its lines.
void ReadSections(platform::Stream& stream) {
    platform::fake::FakeSystem system;  // fresh, so recorded notices do not pile up
    platform::SetSystem(&system);
    ErrorsInGame = 0;
    ErrorLogEnabled = 0;
    std::string header = stream.ReadLine();
    while (!stream.Eof()) {
        try {
            // A wrong header is a fatal report (a throw without a window).
            CheckSectionHeader("SECTION", header);
        } catch (const std::runtime_error&) {
        }
        ReadStreamSection(stream, header);
        std::string second;
        ReadLinePair(stream, second);
    }
    platform::SetSystem(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::MemoryStream memory(data, size);
    Drive(memory);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    platform::BufferStream buffer(bytes);
    Drive(buffer);
    platform::MemoryStream sections(data, size);
    ReadSections(sections);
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
