// Shared helpers of the engine_gfx tests: temporary folders and small image writers.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gfxtest {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }  // ends in "/"
    std::string write(const std::string& relative, const std::string& bytes) const;
    std::string write(const std::string& relative, const std::vector<unsigned char>& bytes) const;

private:
    std::string m_path;
};

// 8-bit RGBA (channels 4) or RGB (channels 3) rows, top row first.
std::vector<unsigned char> encodePng(int width, int height, int channels, const std::vector<unsigned char>& pixels,
                                     bool interlaced = false);
std::vector<unsigned char> encodeJpeg(int width, int height, const std::vector<unsigned char>& rgb, int quality = 95);
std::vector<unsigned char> solid(int width, int height, int channels, std::vector<unsigned char> value);

}  // namespace gfxtest
