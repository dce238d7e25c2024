/*
 * Supplies temp folders and in-memory PNG and JPEG files for the tests, so they need no stored
 * pictures. solid makes raw pixel rows, the encoders turn such rows into file bytes, and
 * TempDir::write puts bytes on disk and returns the full path. The encoders take tightly packed
 * rows and trust the caller that the pixel vector matches the given size.
 */
#include "GfxTestSupport.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <jpeglib.h>
#include <png.h>

namespace gfxtest {

// The process id keeps parallel test programs apart and the counter keeps folders within one
// program apart, as in gfx_test_4711_0 and gfx_test_4711_1. Leftovers under the same name are
// removed first, since process ids are reused.
TempDir::TempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("gfx_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    m_path = base.string() + "/";
}

TempDir::~TempDir() {
    // The error_code form does not throw on a file system error, which matters in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::write(const std::string& relative, const std::string& bytes) const {
    std::string full = m_path + relative;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    // The stream closes when the function returns, so the caller can read the file at once. Binary
    // mode keeps the bytes unchanged.
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << bytes;
    return full;
}

std::string TempDir::write(const std::string& relative, const std::vector<unsigned char>& bytes) const {
    return write(relative, std::string(bytes.begin(), bytes.end()));
}

namespace {
// libpng calls this for each block of output; the io pointer is the vector given to
// png_set_write_fn.
void appendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void flushPng(png_structp) {}
}  // namespace

std::vector<unsigned char> encodePng(int width, int height, int channels, const std::vector<unsigned char>& pixels,
                                     bool interlaced) {
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, and the caller then gets an empty vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendPng, flushPng);
    png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Adam7 gives 7 passes, a plain image 1.
    const int passes = png_set_interlace_handling(png);  // each pass takes every row again
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y)
            png_write_row(png, const_cast<png_bytep>(pixels.data() + size_t(y) * width * channels));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<unsigned char> encodeJpeg(int width, int height, const std::vector<unsigned char>& rgb, int quality) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // With a null buffer, jpeg_mem_dest allocates the memory itself, so it has to be released with
    // free after the copy.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < height; ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + size_t(y) * width * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Buffer and size are final after this call, so the copy below must come later.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<unsigned char> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// value needs at least channels entries; further ones are ignored.
std::vector<unsigned char> solid(int width, int height, int channels, std::vector<unsigned char> value) {
    std::vector<unsigned char> out;
    out.reserve(size_t(width) * height * channels);
    for (int i = 0; i < width * height; ++i) out.insert(out.end(), value.begin(), value.begin() + channels);
    return out;
}

}  // namespace gfxtest
