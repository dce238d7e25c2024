// Java's strings as the game's UTF-8 texts and back. JNI's own UTF functions speak "modified
// UTF-8" (a zero byte as two bytes, a character past U+FFFF as two three-byte halves), which is
// not the UTF-8 the game, its files and the server use.
#pragma once
#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// The text of a Java string; std::nullopt for a null one. A lone surrogate becomes U+FFFD.
inline std::optional<std::string> utf8OfJava(JNIEnv* env, jstring text) {
    if (!env || !text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length > 0 ? length : 0));
    if (!units.empty()) env->GetStringRegion(text, 0, length, units.data());
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return std::nullopt;
    }
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A new Java string of the text, or null (the exception cleared) when Java could not make one.
// Bytes that are not UTF-8 become U+FFFD each.
inline jstring javaOfUtf8(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    std::vector<jchar> units;
    units.reserve(text.size());
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const auto continuation = [&](size_t at) { return at < text.size() && (byte(at) & 0xC0) == 0x80; };
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        uint32_t c = 0xFFFD;
        size_t used = 1;
        if (lead < 0x80) {
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF && continuation(i + 1)) {
            c = (lead & 0x1Fu) << 6 | (byte(i + 1) & 0x3Fu);
            used = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF && continuation(i + 1) && continuation(i + 2)) {
            const uint32_t v = (lead & 0x0Fu) << 12 | (byte(i + 1) & 0x3Fu) << 6 | (byte(i + 2) & 0x3Fu);
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
                c = v;
                used = 3;
            }
        } else if (lead >= 0xF0 && lead <= 0xF4 && continuation(i + 1) && continuation(i + 2) && continuation(i + 3)) {
            const uint32_t v = (lead & 0x07u) << 18 | (byte(i + 1) & 0x3Fu) << 12 | (byte(i + 2) & 0x3Fu) << 6 |
                               (byte(i + 3) & 0x3Fu);
            if (v >= 0x10000 && v <= 0x10FFFF) {
                c = v;
                used = 4;
            }
        }
        if (c >= 0x10000) {
            units.push_back(static_cast<jchar>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(c));
        }
        i += used;
    }
    if (units.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    const jchar none = 0;
    jstring made = env->NewString(units.empty() ? &none : units.data(), static_cast<jsize>(units.size()));
    if (!made && env->ExceptionCheck()) env->ExceptionClear();
    return made;
}

}  // namespace shell
