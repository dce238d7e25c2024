/*
 * Checks text byte by byte: one function swaps three characters for longer UTF-8 sequences and
 * copies the rest, the other accepts or rejects an image name.
 */
#include "ui/RichTextSupport.h"

namespace richtext {

std::string neutraliseMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<': out += "\xEF\xBC\x9C"; break;  // U+FF1C
            case '>': out += "\xEF\xBC\x9E"; break;  // U+FF1E
            case '|': out += "\xEF\xBD\x9C"; break;  // U+FF5C
            default: out += c;
        }
    }
    return out;
}

bool isSafeImageName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '/' || name.back() == '/') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.' || c == '/';
        if (!ok) return false;
    }
    // Checks the name part by part: "icon/../a" fails at "..", "a//b" fails at its empty middle
    // part, and "a..b" passes because only a whole part of ".." is refused.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part.empty() || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace richtext
