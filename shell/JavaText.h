// Java's strings as the game's UTF-8 texts and back. JNI's own UTF functions speak "modified
// UTF-8" (a zero byte as two bytes, a character past U+FFFF as two three-byte halves), which is
// not the UTF-8 the game, its files and the server use.
#pragma once
#include <jni.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// The text of a Java string; std::nullopt for a null one. A lone surrogate becomes U+FFFD.
inline std::optional<std::string> utf8OfJava(JNIEnv* env, jstring text) {
    if (!env || !text) return std::nullopt;
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        return std::nullopt;
    }
    std::string modified(chars);
    env->ReleaseStringUTFChars(text, chars);
    // Only a zero (C0 80) and the surrogate halves (ED A0..BF xx) differ from UTF-8.
    if (!std::memchr(modified.data(), 0xC0, modified.size()) && !std::memchr(modified.data(), 0xED, modified.size())) {
        return modified;
    }
    const auto at = [&](size_t i) { return i < modified.size() ? static_cast<unsigned char>(modified[i]) : 0u; };
    const auto half = [&](size_t i, unsigned lo, unsigned hi) {
        return at(i) == 0xED && at(i + 1) >= lo && at(i + 1) <= hi && (at(i + 2) & 0xC0) == 0x80;
    };
    std::string out;
    out.reserve(modified.size());
    for (size_t i = 0; i < modified.size();) {
        if (at(i) == 0xC0 && at(i + 1) == 0x80) {
            out += '\0';
            i += 2;
        } else if (half(i, 0xA0, 0xAF) && half(i + 3, 0xB0, 0xBF)) {
            const uint32_t high = (at(i + 1) & 0x0Fu) << 6 | (at(i + 2) & 0x3Fu);
            const uint32_t low = (at(i + 4) & 0x0Fu) << 6 | (at(i + 5) & 0x3Fu);
            const uint32_t c = 0x10000 + (high << 10) + low;
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
            i += 6;
        } else if (half(i, 0xA0, 0xBF)) {
            out += "\xEF\xBF\xBD";
            i += 3;
        } else {
            out += modified[i++];
        }
    }
    return out;
}

// A new Java string of the text, or null (the exception cleared) when Java could not make one.
// Bytes that are not UTF-8 become U+FFFD each.
inline jstring javaOfUtf8(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return c > 0 && static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        jstring made = env->NewStringUTF(text.c_str());
        if (!made && env->ExceptionCheck()) env->ExceptionClear();
        return made;
    }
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
