// The anchors several benchmarks set the client beside: libpng and zlib used plainly.
#pragma once
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <csetjmp>
#include <vector>

namespace benchbare {

// Decodes a PNG file with libpng alone, 16-bit and palette images expanded to 8-bit channels, into
// pixels; false when libpng fails. width receives the image width.
inline bool decodePngFile(const char* file, std::vector<unsigned char>& pixels, uint32_t* width = nullptr) {
    FILE* f = std::fopen(file, "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_read_update_info(png, info);
    const size_t row = png_get_rowbytes(png, info);
    pixels.resize(row * h);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels.data() + y * row;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    if (width) *width = w;
    return true;
}

// A zlib frame's body is its raw length (4 bytes) and the stream: uncompress it into out.
template <class Frame>
inline void uncompressBodies(const std::vector<Frame>& frames, std::vector<char>& body, char* out) {
    for (const Frame& f : frames) {
        body = f.body;
        uLongf outLen = f.rawLength;
        uncompress(reinterpret_cast<Bytef*>(out), &outLen, reinterpret_cast<const Bytef*>(body.data() + 4),
                   uLong(body.size() - 4));
    }
}

}  // namespace benchbare
