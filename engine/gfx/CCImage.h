// A decoded picture: PNG (libpng) or JPEG (libjpeg), from a file or from bytes.
#pragma once
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "core/CCObject.h"

namespace cocos2d {

class CCImage : public CCObject {
public:
    enum EImageFormat { kFmtJpg = 0, kFmtPng, kFmtTiff, kFmtWebp, kFmtRawData, kFmtUnKnown };

    // Sides above this are refused before any allocation.
    static constexpr int kMaxSide = 16384;

    CCImage() = default;
    ~CCImage() override = default;

    // Resolved through the file utilities. The format given is a hint; the data decides.
    bool initWithImageFile(const char* path, EImageFormat format = kFmtPng);
    // Takes a full path and touches no shared state, so workers may call it.
    bool initWithImageFileThreadSafe(const char* fullPath, EImageFormat format = kFmtPng);
    // kFmtRawData takes width × height RGBA pixels of 8 bits per component.
    bool initWithImageData(void* data, int length, EImageFormat format = kFmtUnKnown, int width = 0,
                           int height = 0, int bitsPerComponent = 8);

    unsigned char* getData() { return m_data.empty() ? nullptr : m_data.data(); }
    int getDataLen() const { return static_cast<int>(m_data.size()); }
    bool hasAlpha() const { return m_hasAlpha; }
    bool isPremultipliedAlpha() const { return m_premultiplied; }
    unsigned short getWidth() const { return m_width; }
    unsigned short getHeight() const { return m_height; }
    int getBitsPerComponent() const { return m_bitsPerComponent; }
    // The reason of the last failed init, for logs and tests.
    const std::string& lastError() const { return m_error; }

    // PNG when the path ends in ".png" (any case), JPEG for ".jpg"/".jpeg".
    bool saveToFile(const char* path, bool toRGB = true);

    static EImageFormat detectFormat(const unsigned char* data, size_t length);

private:
    bool decodePng(const unsigned char* data, size_t length);
    bool decodeJpeg(const unsigned char* data, size_t length);
    bool fail(const char* why);

    // Left unzeroed: the decoders write every byte of a picture they keep. (A vector would also
    // construct it byte by byte in builds without optimisation, which the sanitizer builds are.)
    class Pixels {
    public:
        void allocate(size_t size) {
            m_bytes = std::make_unique_for_overwrite<unsigned char[]>(size);
            m_size = size;
        }
        void assign(const unsigned char* from, size_t size) {
            allocate(size);
            std::memcpy(m_bytes.get(), from, size);
        }
        void clear() {
            m_bytes.reset();
            m_size = 0;
        }
        unsigned char* data() { return m_bytes.get(); }
        const unsigned char* data() const { return m_bytes.get(); }
        size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }

    private:
        std::unique_ptr<unsigned char[]> m_bytes;
        size_t m_size = 0;
    };

    Pixels m_data;  // RGBA when it has alpha, RGB otherwise
    unsigned short m_width = 0;
    unsigned short m_height = 0;
    int m_bitsPerComponent = 0;
    bool m_hasAlpha = false;
    bool m_premultiplied = false;
    std::string m_error;
};

}  // namespace cocos2d
