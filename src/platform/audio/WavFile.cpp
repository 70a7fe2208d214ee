/*
 * Turns clips into WAV bytes and back, taking numbers apart byte by byte in little-endian order so
 * that the machine's own byte order does not matter. EncodeWav writes a fixed 44-byte header and
 * then the 16-bit samples; WriteWavFile puts those bytes in a file. DecodeWav first walks the
 * chunks, keeping the format fields and a view of the sample data, and only then judges and
 * converts them. Its rejections go through Fail, which passes on the reason and returns an empty
 * optional.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
// Low half first: 44100 is 0xAC44 and goes out as 44 AC 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Does no bounds check: the caller must know that at + 1 is inside the span.
std::uint32_t Get16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}
std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) {
    return Get16(b, at) | Get16(b, at + 2) << 16;
}
bool TagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

std::optional<AudioClip> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
    const std::span<const std::int16_t> samples = clip.data();
    const auto channels = static_cast<std::uint32_t>(clip.channels());
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8, plus the
    // samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, channels);
    Put32(out, AudioClip::kFrequency);
    Put32(out, AudioClip::kFrequency * channels * 2);  // bytes per second
    Put16(out, channels * 2);                          // bytes per frame
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t s : samples)
        Put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(s)));
    return out;
}

std::optional<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string name,
                                   std::string* error) {
    // The length test comes first so that the tag reads stay within the buffer. The RIFF size at
    // offset 4 is not looked at.
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE"))
        return Fail(error, "not a RIFF/WAVE file");

    std::uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Get32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compares with the bytes left, since adding size to body could wrap where size_t has 32
        // bits. The loop condition keeps the subtraction from going below zero.
        if (size > bytes.size() - body) return Fail(error, "a chunk runs past the end of the file");
        if (TagIs(bytes, at, "fmt ")) {
            // The bits field read below ends 16 bytes into the body. A longer chunk is accepted
            // and its extra bytes are skipped.
            if (size < 16) return Fail(error, "the format chunk is too short");
            format = Get16(bytes, body);
            channels = Get16(bytes, body + 2);
            rate = Get32(bytes, body + 4);
            bits = Get16(bytes, body + 14);
            haveFormat = true;
        } else if (TagIs(bytes, at, "data")) {
            data = bytes.subspan(body, size);
            haveData = true;
        }
        // A 5-byte body starting at 44 puts the next chunk at 50.
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    if (!haveFormat) return Fail(error, "no format chunk");
    // Goes by the flag, not the length, so an empty data chunk passes here.
    if (!haveData) return Fail(error, "no data chunk");
    if (channels != 1 && channels != 2)
        return Fail(error, fmt::format("{} channels (mono or stereo only)", channels));
    if (rate != AudioClip::kFrequency) return Fail(error, fmt::format("{} Hz (44100 Hz only)", rate));

    if (format == kFormatPcm && bits == 16) {
        // An odd last byte is dropped: 7 bytes give 3 samples.
        std::vector<std::int16_t> samples(data.size() / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(Get16(data, 2 * i)));
        return AudioClip::FromInt16(std::move(name), samples, static_cast<int>(channels));
    }
    if (format == kFormatFloat && bits == 32) {
        std::vector<float> samples(data.size() / 4);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Get32 settles the byte order; memcpy then carries the bit pattern into the float
            // without breaking the aliasing rules.
            const std::uint32_t raw = Get32(data, 4 * i);
            std::memcpy(&samples[i], &raw, sizeof(float));
        }
        return AudioClip::FromInterleaved(std::move(name), samples, static_cast<int>(channels));
    }
    return Fail(error, fmt::format("format {} with {} bits (16-bit PCM or 32-bit float only)", format, bits));
}

bool WriteWavFile(const AudioClip& clip, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodeWav(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails only at that point shows in
    // the test below.
    if (file) file.close();
    if (!file) {
        Log::Warning("Could not write the sound '{}' to {}: {}", clip.name(), path, std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace platform
