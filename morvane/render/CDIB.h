// A user picture read from a .bmp file: the file's bytes kept whole (the block), and the picture
// they hold decoded once into an owned image, so drawing reads nothing from the file again.
// The whole file is checked before anything is decoded: signature, header kind (OS/2 core,
// Windows 3 and the V2-V5 headers), colour table, bit fields, pixel offset and every row against
// the file's length, and size limits.
#pragma once

#include "morvane/scene/UserPicture.h"
#include "platform/drawing/Dc.h"
#include "platform/drawing/Geometry.h"
#include "platform/drawing/Image.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace morvane::render {

class CDIB : public scene::UserPicture {
public:
    static constexpr std::size_t MaxFileSize = 64u << 20;
    static constexpr int MaxSide = 16384;
    // The mark that opens a picture in an archive.
    static constexpr std::uint16_t ArchiveMark = 0x746F;

    static constexpr const char* ReadErrorText = "Error al leer el fichero .bmp";
    static constexpr const char* SignatureErrorText = "Tipo del fichero no válido. Debe ser BM";
    static constexpr const char* WriteErrorText = "Error al escribir el fichero en el disco";
    static constexpr const char* ArchiveErrorText
        = "Fichero DIB no válido.\nCargue un fichero con extensión .dib";

    CDIB() = default;
    // The picture a context has selected, as a .bmp of `bitCount` bits per pixel (1, 4, 8, 16, 24
    // or 32; any other count takes the context's own, 1 for a monochrome image and 32 otherwise).
    // Indexed pictures get a table of 2, 16 or 256 colours and every pixel its nearest entry.
    // Rows are always stored uncompressed, whatever `compress` asks. Empty when the context has
    // no picture.
    CDIB(const platform::Dc& dc, int bitCount, bool compress);

    // Reads a whole .bmp file. False, with ErrorMessage() holding the text for the user, when the
    // file is not a picture we can show; the object then stays empty.
    bool Read(std::span<const std::uint8_t> file);
    const std::string& ErrorMessage() const { return error_; }

    // The whole block, byte for byte the .bmp file. False, with the write error, when the stream
    // fails.
    bool Write(std::ostream& file);
    // The archive form: the mark, the block's length as 32 bits and the block, little-endian.
    void Serialize(std::vector<std::uint8_t>& archive) const;
    // Loads an archived picture at `at` into an empty object and moves `at` past it. A length of
    // 0 loads nothing; a wrong mark gives the archive error and leaves the object empty; a block
    // that is no picture gives the read errors.
    bool Deserialize(std::span<const std::uint8_t> archive, std::size_t& at);

    bool IsEmpty() const { return picture_.IsEmpty(); }
    int BitCount() const { return bitCount_; }
    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }
    const platform::Image& Picture() const { return picture_; }
    std::span<const std::uint8_t> Block() const { return block_; }

    // The whole picture stretched into x, y, width, height with the context's stretch mode.
    // Nothing for an empty picture or a zero or negative size.
    void Draw(platform::Dc& dc, int x, int y, int width, int height) const;
    // As Draw, but every destination pixel becomes itself AND the picture's pixel: white leaves
    // it, black blackens it, colours tint it.
    void DrawTransparent(platform::Dc& dc, int x, int y, int width, int height) const;
    // The picture unstretched with its top-left corner at the point.
    void DrawAt(platform::Dc& dc, platform::Point at) const;
    // The picture as a bitmap of its own (`into`) selected into the context; gives its size,
    // or 0 x 0 and the context unchanged for an empty picture.
    platform::Size MakeBitmap(platform::Dc& dc, platform::Image& into) const;

private:
    bool Fail(const char* text);
    bool Decode();

    std::vector<std::uint8_t> block_;
    platform::Image picture_;
    int bitCount_ = 0;
    std::string error_;
};

} // namespace morvane::render
