/*
 * Turns the bytes of a RIFF WAVE file into a SoundPcm, checking every size it reads against the
 * bytes that exist. LoadWavFile reads the whole file into memory, up to MaxWavFileBytes, and hands
 * it to ParseWav. ParseWav walks the chunks within the RIFF length, takes one fmt chunk and one
 * data chunk, and keeps only whole frames of the data.
 */
#include "platform/sound/SoundWav.h"

#include <fstream>
#include <iterator>

namespace platform {
namespace {

// Reads little-endian; the caller must make sure that at + 3 lies within bytes.
std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16
        | std::uint32_t(bytes[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Compares the first four characters of the literal; the fifth is its terminator.
bool Tag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5])
{
    for (std::size_t i = 0; i < 4; ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i]))
            return false;
    }
    return true;
}

constexpr std::uint16_t WaveFormatPcm = 1;

} // namespace

std::optional<SoundPcm> ParseWav(std::span<const std::uint8_t> file)
{
    // The first 12 bytes hold "RIFF", its size and "WAVE". The size cap bounds what one file can
    // make the player hold.
    if (file.size() < 12 || file.size() > MaxWavFileBytes || !Tag(file, 0, "RIFF") || !Tag(file, 8, "WAVE"))
        return std::nullopt;
    // The RIFF size counts from byte 8, so a size of 36 ends the RIFF at byte 44. Bytes past that
    // end are ignored, and a size claiming more than the file holds refuses it.
    const std::uint64_t riffEnd = std::uint64_t(Read32(file, 4)) + 8;
    if (riffEnd > file.size() || riffEnd < 12)
        return std::nullopt;
    const std::span<const std::uint8_t> riff = file.first(static_cast<std::size_t>(riffEnd));

    std::optional<SoundPcm> sound;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    // Each chunk is a four-byte tag, a four-byte size and then the body; chunks with unknown tags
    // are skipped.
    for (std::size_t at = 12; at < riff.size();) {
        if (riff.size() - at < 8)
            return std::nullopt;
        const std::uint32_t size = Read32(riff, at + 4);
        // The bound is written as riff.size() - at - 8, so a huge size cannot overflow a sum.
        if (size > riff.size() - at - 8)
            return std::nullopt;
        const std::span<const std::uint8_t> body = riff.subspan(at + 8, size);
        if (Tag(riff, at, "fmt ")) {
            // A second fmt chunk refuses the file. The body must have 16 bytes, since the reads
            // below go up to byte 15.
            if (sound || size < 16)
                return std::nullopt;
            const std::uint16_t format = Read16(body, 0);
            const std::uint16_t channels = Read16(body, 2);
            const std::uint32_t rate = Read32(body, 4);
            const std::uint16_t blockAlign = Read16(body, 12);
            const std::uint16_t bits = Read16(body, 14);
            // blockAlign must equal the frame size the rest of the code assumes; for example, 2
            // channels of 16 bits give 4.
            if (format != WaveFormatPcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16)
                || rate < 1000 || rate > 192000 || blockAlign != channels * bits / 8)
                return std::nullopt;
            sound = SoundPcm { static_cast<int>(rate), channels, bits, {} };
        } else if (Tag(riff, at, "data")) {
            if (haveData)
                return std::nullopt;
            // Only the span is kept. A data chunk that comes before fmt is accepted, since frames
            // are counted after the loop.
            data = body;
            haveData = true;
        }
        // Chunks are padded to an even length; the pad byte of the last one may be missing.
        at += 8 + std::size_t(size) + (size & 1);
    }
    if (!sound || !haveData)
        return std::nullopt;
    // A trailing partial frame is cut: 10 bytes of 16-bit stereo give 2 frames, so 8 bytes are
    // kept.
    const std::size_t frames = data.size() / std::size_t(sound->FrameBytes());
    // A data chunk with no whole frame refuses the file rather than giving a silent sound.
    if (frames == 0)
        return std::nullopt;
    sound->Data.assign(
        data.begin(), data.begin() + static_cast<std::ptrdiff_t>(frames * sound->FrameBytes()));
    return sound;
}

std::optional<SoundPcm> LoadWavFile(const std::string& path)
{
    // Binary mode, so no line-end translation alters the samples.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    // The size is checked before allocating, so a file over the cap is refused without being read.
    // A failed tellg gives −1.
    if (length < 0 || static_cast<std::uint64_t>(length) > MaxWavFileBytes)
        return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    // A short read refuses the file.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), length))
        return std::nullopt;
    return ParseWav(bytes);
}

} // namespace platform
