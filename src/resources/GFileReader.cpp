/*
 * Holds a file or a memory block whole and walks through it with one offset. Reads that need bytes
 * first ask take whether they fit; the number readers share readBigEndian, while the string and
 * buffer readers copy straight from the data. The error outlasts later reads, so callers can run a
 * series of them and test hasError afterwards.
 */
#include "resources/GFileReader.h"

#include <cstring>

#include "gfx/CCFileUtils.h"

GFileReader::GFileReader() = default;

GFileReader::~GFileReader() { delete[] m_data; }

// Leaves the offset and the error as they were; load and loadFromMemory reset them through clear
// first. Handing in the current buffer again does not free it.
void GFileReader::setData(unsigned char* data, uint32_t length) {
    if (data != m_data) delete[] m_data;
    m_data = data;
    m_length = data ? length : 0;
}

void GFileReader::load(const char* filename) {
    clear();
    if (!filename) return;
    auto* files = cocos2d::CCFileUtils::sharedFileUtils();
    std::string path = files->fullPathForFilename(filename);
    unsigned long size = 0;
    unsigned char* bytes = files->getFileData(path.c_str(), "rb", &size);
    // The length field is 32-bit; a larger file is refused rather than cut.
    if (bytes && size > UINT32_MAX) {
        delete[] bytes;
        return;
    }
    setData(bytes, bytes ? static_cast<uint32_t>(size) : 0);
}

void GFileReader::loadFromMemory(const void* data, uint32_t length) {
    // Frees the old buffer before the copy, so data must not point into it.
    clear();
    if (!data || length == 0) return;
    auto* copy = new unsigned char[length];
    std::memcpy(copy, data, length);
    setData(copy, length);
}

void GFileReader::clear() {
    delete[] m_data;
    m_data = nullptr;
    m_length = 0;
    m_offset = 0;
    m_error = false;
}

bool GFileReader::take(uint64_t width) {
    // Subtracting keeps a huge width from overflowing a sum; the first test keeps the subtraction
    // from wrapping when setOffset went past the end.
    if (m_offset <= m_length && width <= m_length - m_offset) return true;
    m_error = true;
    m_offset = m_length;
    return false;
}

uint64_t GFileReader::readBigEndian(unsigned width) {
    if (!take(width)) return 0;
    uint64_t value = 0;
    // Bytes 01 02 give 1 << 8 | 2 = 258; FF FE give 65534, which readShort turns into -2.
    for (unsigned i = 0; i < width; ++i) value = value << 8 | m_data[m_offset + i];
    m_offset += width;
    return value;
}

bool GFileReader::readBool() { return readBigEndian(1) != 0; }
int8_t GFileReader::readByte() { return static_cast<int8_t>(readBigEndian(1)); }
int16_t GFileReader::readShort() { return static_cast<int16_t>(readBigEndian(2)); }
int32_t GFileReader::readInt() { return static_cast<int32_t>(readBigEndian(4)); }
int64_t GFileReader::readLong() { return static_cast<int64_t>(readBigEndian(8)); }

const char* GFileReader::readString(uint16_t length) {
    std::memset(m_stringBuffer, 0, sizeof m_stringBuffer);
    if (!take(length)) return m_stringBuffer;
    // A length of 300 keeps 255 bytes and a terminating zero, while the offset moves by 300.
    size_t kept = length < kStringBufferSize - 1 ? length : kStringBufferSize - 1;
    if (kept) std::memcpy(m_stringBuffer, m_data + m_offset, kept);
    m_offset += length;
    return m_stringBuffer;
}

int32_t GFileReader::readImageBuffer(void* destination, int32_t length) {
    if (length <= 0 || !destination) return length;
    if (!take(static_cast<uint64_t>(length))) {
        // The return value is the same as on success, so only hasError shows the failure.
        std::memset(destination, 0, static_cast<size_t>(length));
        return length;
    }
    std::memcpy(destination, m_data + m_offset, static_cast<size_t>(length));
    m_offset += static_cast<uint64_t>(length);
    return length;
}

void GFileReader::skip(uint64_t count) {
    if (take(count)) m_offset += count;
}

void GFileReader::back(uint64_t count) {
    if (count > m_offset) {
        m_error = true;
        m_offset = 0;
        return;
    }
    m_offset -= count;
}
