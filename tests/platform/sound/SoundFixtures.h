/*
 * Builds RIFF/WAVE files in memory. Put16 and Put32 write little-endian integers. Chunk wraps a
 * body with its tag and size, Fmt builds a "fmt " chunk, and Riff puts "WAVE" and the chunks under
 * a RIFF header. Tests may then change single bytes to make malformed files. WriteFile and
 * ReadFile move bytes to and from disk.
 */
#pragma once
// Small .wav files built byte by byte for the sound tests.

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace soundfixtures {

using Bytes = std::vector<std::uint8_t>;

inline void Put32(Bytes& out, std::uint32_t v)
{
    // The least significant byte comes first: 22050 (0x5622) is written as 22 56 00 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void Put16(Bytes& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A chunk with its pad byte when the body is odd.
inline Bytes Chunk(const char* tag, const Bytes& body)
{
    // The size field counts the body but not the pad byte. A 3-byte body gives size 3 and 4 + 4 +
    // 3 + 1 = 12 bytes in all.
    Bytes out(tag, tag + 4);
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 != 0)
        out.push_back(0);
    return out;
}

inline Bytes Fmt(int format, int channels, int rate, int bits, int blockAlign = -1)
{
    Bytes body;
    Put16(body, static_cast<std::uint16_t>(format));
    Put16(body, static_cast<std::uint16_t>(channels));
    Put32(body, static_cast<std::uint32_t>(rate));
    // By default the block align is channels * bits / 8, so 2 channels at 16 bits give 4 and a
    // byte rate of 22050 * 4 = 88200. An explicit blockAlign lets a test write an inconsistent
    // value.
    const int align = blockAlign >= 0 ? blockAlign : channels * bits / 8;
    Put32(body, static_cast<std::uint32_t>(rate * align));
    Put16(body, static_cast<std::uint16_t>(align));
    Put16(body, static_cast<std::uint16_t>(bits));
    return Chunk("fmt ", body);
}

inline Bytes Riff(std::initializer_list<Bytes> chunks)
{
    Bytes body = { 'W', 'A', 'V', 'E' };
    for (const Bytes& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    Bytes out = { 'R', 'I', 'F', 'F' };
    // The RIFF size covers "WAVE" and every chunk, but not the 8-byte RIFF header itself.
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Sample bytes that differ from one another, so a test sees which ones arrived.
inline Bytes Samples(std::size_t count)
{
    Bytes out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(static_cast<std::uint8_t>(i * 7 + 1));
    return out;
}

inline void WriteFile(const std::string& path, const Bytes& bytes)
{
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A path that cannot be opened yields an empty vector.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace soundfixtures
