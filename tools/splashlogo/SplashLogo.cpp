// splash_logo <out.png>: draws the publisher logo of the desktop resource root ("png/sp_logo.png"):
// a deep blue disc with a gold ring and a white diamond, on a transparent ground.
#include <png.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 320;

// The four bytes lie in the order of an RGBA PNG row, which lets main() pass a row of these
// straight to libpng.
struct Rgba {
    unsigned char r, g, b, a;
};

Rgba pixelAt(int x, int y) {
    double cx = kWidth / 2.0;
    double cy = kHeight / 2.0;
    // Measures from the pixel's centre, so columns 239 and 240 are both half a pixel from the
    // middle and the drawing is symmetric.
    double dx = x + 0.5 - cx;
    double dy = y + 0.5 - cy;
    double d = std::sqrt(dx * dx + dy * dy);
    // The shapes are tested from the inside out and the first hit wins. The diamond's tips are 70
    // from the centre, well within the disc of 110, and the ring ends at 126, short of the 160 to
    // the top edge.
    if (std::fabs(dx) + std::fabs(dy) < 70) return {255, 255, 255, 255};
    if (d < 110) return {24, 48, 120, 255};
    if (d < 126) return {222, 176, 60, 255};
    return {0, 0, 0, 0};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: splash_logo <out.png>\n");
        return 2;
    }
    FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports later errors by jumping back to this setjmp, so the clean-up below serves
    // them as well. The null tests come first because png_jmpbuf needs a valid struct.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<Rgba> row(kWidth);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) row[x] = pixelAt(x, y);
        png_write_row(png, reinterpret_cast<png_bytep>(row.data()));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what is still buffered, so a full disk may show up only here.
    return std::fclose(out) == 0 ? 0 : 1;
}
