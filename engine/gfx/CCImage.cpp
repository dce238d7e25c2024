#include "gfx/CCImage.h"

#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <jpeglib.h>
#include <png.h>

#include "gfx/CCFileUtils.h"

namespace cocos2d {

namespace {

struct PngSource {
    const unsigned char* data;
    size_t length;
    size_t offset;
};

void pngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (src->length - src->offset < count) png_error(png, "truncated data");
    std::memcpy(out, src->data + src->offset, count);
    src->offset += count;
}

void pngError(png_structp png, png_const_charp message) {
    auto* why = static_cast<std::string*>(png_get_error_ptr(png));
    if (why) *why = message ? message : "png error";
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void jpegSilence(j_common_ptr, int) {}

bool endsWithNoCase(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

void pngWriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void pngFlush(png_structp) {}

}  // namespace

bool CCImage::fail(const char* why) {
    m_error = why;
    m_data.clear();
    m_width = m_height = 0;
    m_hasAlpha = m_premultiplied = false;
    return false;
}

CCImage::EImageFormat CCImage::detectFormat(const unsigned char* data, size_t length) {
    if (!data) return kFmtUnKnown;
    if (length >= 8 && png_sig_cmp(const_cast<png_bytep>(data), 0, 8) == 0) return kFmtPng;
    if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return kFmtJpg;
    return kFmtUnKnown;
}

bool CCImage::initWithImageFile(const char* path, EImageFormat format) {
    if (!path) return fail("no path");
    std::vector<unsigned char> bytes = CCFileUtils::sharedFileUtils()->readFile(path);
    if (bytes.empty()) return fail("cannot read file");
    return initWithImageData(bytes.data(), static_cast<int>(bytes.size()), format);
}

bool CCImage::initWithImageFileThreadSafe(const char* fullPath, EImageFormat format) {
    if (!fullPath) return fail("no path");
    // The file in one read: its size first, then one block.
    std::FILE* in = std::fopen(fullPath, "rb");
    if (!in) return fail("cannot open file");
    long length = -1;
    if (std::fseek(in, 0, SEEK_END) == 0) length = std::ftell(in);
    const bool sized = length > 0 && static_cast<unsigned long>(length) <= CCFileUtils::kMaxFileBytes &&
                       std::fseek(in, 0, SEEK_SET) == 0;
    // Left uninitialised: the read fills it whole or the image fails.
    std::unique_ptr<unsigned char[]> bytes;
    if (sized) {
        bytes.reset(new (std::nothrow) unsigned char[static_cast<size_t>(length)]);
        if (bytes && std::fread(bytes.get(), 1, static_cast<size_t>(length), in) != static_cast<size_t>(length)) {
            bytes.reset();
        }
    }
    std::fclose(in);
    if (length == 0) return fail("empty file");
    if (!bytes) return fail("cannot read file");
    return initWithImageData(bytes.get(), static_cast<int>(length), format);
}

bool CCImage::initWithImageData(void* data, int length, EImageFormat format, int width, int height,
                                int bitsPerComponent) {
    m_error.clear();
    if (!data || length <= 0) return fail("no data");
    auto* bytes = static_cast<const unsigned char*>(data);
    if (format == kFmtRawData) {
        if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || bitsPerComponent != 8)
            return fail("bad raw image size");
        size_t need = size_t(width) * size_t(height) * 4;
        if (size_t(length) < need) return fail("raw data shorter than its size");
        m_data.assign(bytes, need);
        m_width = static_cast<unsigned short>(width);
        m_height = static_cast<unsigned short>(height);
        m_bitsPerComponent = 8;
        m_hasAlpha = true;
        m_premultiplied = false;
        return true;
    }
    switch (detectFormat(bytes, size_t(length))) {
        case kFmtPng: return decodePng(bytes, size_t(length));
        case kFmtJpg: return decodeJpeg(bytes, size_t(length));
        default: return fail("unknown image format");
    }
}

namespace {

// c * a / 255 rounded down for each colour, without a division: (t + 1 + (t >> 8)) >> 8 is
// t / 255 for every product of two bytes. Red and blue share one 32-bit word (16 bits each, no
// carry between them); opaque and clear pixels, most of a sheet, take a shortcut.
inline void premultiplyPixels(unsigned char* p, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, p += 4) {
        const uint32_t a = p[3];
        if (a == 255) continue;
        if (a == 0) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        const uint32_t lanes = uint32_t(p[0]) | (uint32_t(p[2]) << 16);
        uint32_t rb = lanes * a;
        rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        uint32_t g = uint32_t(p[1]) * a;
        g = (g + 1 + (g >> 8)) >> 8;
        p[0] = static_cast<unsigned char>(rb);
        p[1] = static_cast<unsigned char>(g);
        p[2] = static_cast<unsigned char>(rb >> 16);
    }
}

// Four pixels at a time where SSE2 is there (every x86-64): a group all opaque is left, a group
// all clear becomes zeros, any other is multiplied in 16-bit lanes by the same formula, the
// alpha lane by 255 (which gives the alpha back), so the bytes are the one-pixel loop's.
void premultiplyAlpha(unsigned char* p, size_t pixels) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(int(0xFF000000u));
    const __m128i one = _mm_set1_epi16(1), alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const auto scale = [&](__m128i half) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(half, 0xFF), 0xFF);
        const __m128i by = _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLane);
        const __m128i t = _mm_mullo_epi16(half, by);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
    };
    size_t i = 0;
    for (; i + 4 <= pixels; i += 4, p += 16) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i alpha = _mm_and_si128(px, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), zero);
            continue;
        }
        const __m128i low = scale(_mm_unpacklo_epi8(px, zero)), high = scale(_mm_unpackhi_epi8(px, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(low, high));
    }
    premultiplyPixels(p, pixels - i);
#else
    premultiplyPixels(p, pixels);
#endif
}

}  // namespace

bool CCImage::decodePng(const unsigned char* data, size_t length) {
    std::string why;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, pngError, pngWarning);
    if (!png) return fail("png: out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return fail("png: out of memory");
    }
    PngSource src{data, length, 0};
    Pixels pixels;
    std::vector<png_bytep> rows;
    png_uint_32 w = 0, h = 0;
    bool alpha = false;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        m_error.clear();
        return fail(("png: " + why).c_str());
    }
    png_set_read_fn(png, &src, pngRead);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    int bitDepth = 0, colorType = 0;
    png_get_IHDR(png, info, &w, &h, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    // Everything becomes 8-bit RGB or RGBA.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    int channels = png_get_channels(png, info);
    alpha = channels == 4;
    size_t rowBytes = png_get_rowbytes(png, info);
    if (channels < 3 || rowBytes != size_t(w) * size_t(channels)) png_error(png, "unexpected layout");
    pixels.allocate(rowBytes * h);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels.data() + y * rowBytes;
    // Textures with alpha are drawn with premultiplied blending, as on the device: each row
    // as soon as it is read, while it is still in the cache; an interlaced file once whole.
    if (passes == 1) {
        for (png_uint_32 y = 0; y < h; ++y) {
            png_read_row(png, rows[y], nullptr);
            if (alpha) premultiplyAlpha(rows[y], w);
        }
    } else {
        png_read_image(png, rows.data());
        if (alpha) premultiplyAlpha(pixels.data(), pixels.size() / 4);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    m_data = std::move(pixels);
    m_width = static_cast<unsigned short>(w);
    m_height = static_cast<unsigned short>(h);
    m_bitsPerComponent = 8;
    m_hasAlpha = alpha;
    m_premultiplied = alpha;
    return true;
}

bool CCImage::decodeJpeg(const unsigned char* data, size_t length) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = jpegErrorExit;
    err.base.emit_message = jpegSilence;
    err.message[0] = 0;
    Pixels pixels;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::string why = std::string("jpeg: ") + err.message;
        return fail(why.c_str());
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(data), static_cast<unsigned long>(length));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width > unsigned(kMaxSide) || cinfo.image_height > unsigned(kMaxSide)) {
        jpeg_destroy_decompress(&cinfo);
        return fail("jpeg: image too large");
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return fail("jpeg: unexpected components");
    }
    size_t rowBytes = size_t(cinfo.output_width) * 3;
    pixels.allocate(rowBytes * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.data() + rowBytes * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    // libjpeg pads a truncated stream with grey and only warns; a warning here means bad data.
    bool damaged = err.base.num_warnings > 0;
    jpeg_finish_decompress(&cinfo);
    unsigned w = cinfo.output_width, h = cinfo.output_height;
    jpeg_destroy_decompress(&cinfo);
    if (damaged) return fail("jpeg: corrupt or truncated data");
    m_data = std::move(pixels);
    m_width = static_cast<unsigned short>(w);
    m_height = static_cast<unsigned short>(h);
    m_bitsPerComponent = 8;
    m_hasAlpha = false;
    m_premultiplied = false;
    return true;
}

bool CCImage::saveToFile(const char* path, bool toRGB) {
    if (!path || m_data.empty()) return false;
    std::string file(path);
    int channels = m_hasAlpha ? 4 : 3;
    if (endsWithNoCase(file, ".jpg") || endsWithNoCase(file, ".jpeg")) {
        std::FILE* f = std::fopen(path, "wb");
        if (!f) return false;
        jpeg_compress_struct cinfo;
        JpegError err;
        cinfo.err = jpeg_std_error(&err.base);
        err.base.error_exit = jpegErrorExit;
        std::vector<unsigned char> row(size_t(m_width) * 3);
        if (setjmp(err.jump)) {
            jpeg_destroy_compress(&cinfo);
            std::fclose(f);
            return false;
        }
        jpeg_create_compress(&cinfo);
        jpeg_stdio_dest(&cinfo, f);
        cinfo.image_width = m_width;
        cinfo.image_height = m_height;
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, 90, TRUE);
        jpeg_start_compress(&cinfo, TRUE);
        for (unsigned y = 0; y < m_height; ++y) {
            const unsigned char* src = m_data.data() + size_t(y) * m_width * channels;
            for (unsigned x = 0; x < m_width; ++x) std::memcpy(&row[x * 3], src + x * channels, 3);
            JSAMPROW r = row.data();
            jpeg_write_scanlines(&cinfo, &r, 1);
        }
        jpeg_finish_compress(&cinfo);
        jpeg_destroy_compress(&cinfo);
        return std::fclose(f) == 0;
    }

    int outChannels = (m_hasAlpha && !toRGB) ? 4 : 3;
    std::vector<unsigned char> encoded;
    std::string why;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<unsigned char> row(size_t(m_width) * outChannels);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &encoded, pngWriteToVector, pngFlush);
    png_set_IHDR(png, info, m_width, m_height, 8, outChannels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (unsigned y = 0; y < m_height; ++y) {
        const unsigned char* src = m_data.data() + size_t(y) * m_width * channels;
        for (unsigned x = 0; x < m_width; ++x) std::memcpy(&row[x * outChannels], src + x * channels, outChannels);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = std::fwrite(encoded.data(), 1, encoded.size(), f) == encoded.size();
    return (std::fclose(f) == 0) && ok;
}

}  // namespace cocos2d
