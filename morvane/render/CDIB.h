// A user picture read from a .bmp file. The whole file is checked before anything is decoded:
// signature, header kind (OS/2 core, Windows 3 and the V2-V5 headers), colour table, bit fields,
// pixel offset and every row against the file's length, and size limits. The picture is kept
// decoded as an owned image, so drawing reads nothing from the file again.
#pragma once

#include "platform/Dc.h"
#include "platform/Image.h"

#include <cstdint>
#include <span>
#include <string>

namespace morvane::render {

class CDIB {
public:
    static constexpr std::size_t MaxFileSize = 64u << 20;
    static constexpr int MaxSide = 16384;

    static constexpr const char* ReadErrorText = "Error al leer el fichero .bmp";
    static constexpr const char* SignatureErrorText = "Tipo del fichero no válido. Debe ser BM";

    CDIB() = default;

    // Reads a whole .bmp file. False, with ErrorMessage() holding the text for the user, when the
    // file is not a picture we can show; the object then stays empty.
    bool Read(std::span<const std::uint8_t> file);
    // The same from a file on disk; a file that cannot be read whole gives the read error.
    bool ReadFile(const std::string& path);
    const std::string& ErrorMessage() const { return error_; }

    bool IsEmpty() const { return picture_.IsEmpty(); }
    int BitCount() const { return bitCount_; }
    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }
    const platform::Image& Picture() const { return picture_; }

    // The whole picture stretched into x, y, width, height with the context's stretch mode.
    // Nothing for an empty picture or a zero or negative size.
    void Draw(platform::Dc& dc, int x, int y, int width, int height) const;
    // As Draw, but every destination pixel becomes itself AND the picture's pixel: white leaves
    // it, black blackens it, colours tint it.
    void DrawTransparent(platform::Dc& dc, int x, int y, int width, int height) const;

private:
    bool Fail(const char* text);

    platform::Image picture_;
    int bitCount_ = 0;
    std::string error_;
};

} // namespace morvane::render
