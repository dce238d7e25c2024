// zlib inflation for the ".ccz" container and gzip files.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace cocos2d {

class ZipUtils {
public:
    // Largest output any inflation may produce; a bigger one is refused (a bomb or a bad header).
    static constexpr size_t kMaxInflatedBytes = 256u * 1024 * 1024;

    // Each returns the inflated length and sets *out to new[]-allocated bytes (freed with
    // delete[]), or returns a negative value and leaves *out null.
    static int ccInflateMemory(const unsigned char* in, unsigned int inLength, unsigned char** out);
    static int ccInflateGZipFile(const char* path, unsigned char** out);
    static int ccInflateCCZFile(const char* path, unsigned char** out);
    static int ccInflateCCZBuffer(const unsigned char* in, unsigned int inLength, unsigned char** out);

    static bool isCCZBuffer(const unsigned char* in, size_t length);
    static bool isGZipBuffer(const unsigned char* in, size_t length);

    // The same as vectors, for callers that prefer ownership in the type; false on failure.
    static bool inflate(const unsigned char* in, size_t inLength, std::vector<unsigned char>* out,
                        size_t expected = 0);
    static bool inflateCCZ(const unsigned char* in, size_t inLength, std::vector<unsigned char>* out);
    // Writes the container around already-deflated bytes; used by fixture writers and tests.
    static std::vector<unsigned char> makeCCZ(const unsigned char* raw, size_t length);
};

}  // namespace cocos2d
