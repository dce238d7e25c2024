// SHA-256 of bytes and of files, as lower-case hex: how the update check tells a program archive
// it downloaded itself from one that merely lies under the same name.
#pragma once
#include <cstddef>
#include <string>

namespace sha256 {

std::string hexOf(const void* data, size_t size);
// "" when the file cannot be read.
std::string hexOfFile(const std::string& path);

}  // namespace sha256
