// Whole-file reader of the game's big-endian data files ("full/*.dat", the map files).
// The files come from a downloadable root, so every read is bounded: a read that does not fit
// in what is left yields zeros, moves the offset to the end and sets a sticky error that the
// callers' count loops check.
#pragma once
#include <cstdint>
#include <string>

#include "core/CCObject.h"

class GTexturePNG;

class GFileReader : public cocos2d::CCObject {
public:
    // Longest string readString keeps; longer ones are cut, the offset still moves past them.
    static constexpr unsigned kStringBufferSize = 256;

    GFileReader();
    ~GFileReader() override;

    virtual uint64_t getOffset() const { return m_offset; }
    virtual void setOffset(uint64_t offset) { m_offset = offset; }
    virtual unsigned char* getData() const { return m_data; }
    // Takes ownership of a buffer made with new[] of length bytes; the old one is freed.
    virtual void setData(unsigned char* data, uint32_t length);

    // Resolved through the resource search paths. A missing file leaves the reader empty.
    void load(const char* filename);
    // Copies the bytes; for data that did not come from a file.
    void loadFromMemory(const void* data, uint32_t length);
    void clear();

    bool readBool();
    int8_t readByte();
    int16_t readShort();
    int32_t readInt();
    int64_t readLong();
    // Valid until the next readString.
    const char* readString(uint16_t length);
    // Copies length bytes into destination when both are set; returns length.
    int32_t readImageBuffer(void* destination, int32_t length);
    // The length bytes at the offset decoded as an image (format from the data) into a texture
    // whose upload is deferred; one reference the caller owns, or null. The offset does not move.
    GTexturePNG* readPNGImage(uint32_t length);
    void skip(uint64_t count);
    void back(uint64_t count);

    uint32_t getLength() const { return m_length; }
    uint64_t remaining() const { return m_offset < m_length ? m_length - m_offset : 0; }
    // Set by the first read past the end; cleared by load, loadFromMemory, clear and clearError.
    bool hasError() const { return m_error; }
    void clearError() { m_error = false; }

private:
    // True when width bytes are left; otherwise marks the error and moves to the end.
    bool take(uint64_t width);
    uint64_t readBigEndian(unsigned width);

    uint32_t m_length = 0;
    uint64_t m_offset = 0;
    unsigned char* m_data = nullptr;
    char m_stringBuffer[kStringBufferSize] = {};
    bool m_error = false;
};
