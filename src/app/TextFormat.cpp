/*
 * Builds strings from patterns in two ways: formatText hands the pattern to vsnprintf, while
 * fillNumbers and fillParts walk it character by character and insert values from a list, taking
 * the next one at each place they recognise.
 */
#include "app/TextFormat.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

std::string formatText(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    va_list again;
    // The measuring call uses up args, so the printing call needs its own copy.
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, pattern, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        // One extra for the terminating zero, cut off again below: "%d-%d" with 12 and 7 measures
        // 4, prints into 5 and ends as "12-7".
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), pattern, again);
        text.resize(static_cast<size_t>(length));
    }
    va_end(again);
    return text;
}

std::string fillNumbers(const char* format, std::initializer_list<long long> numbers) {
    std::string out;
    if (!format) return out;
    const long long* next = numbers.begin();
    for (const char* p = format; *p; ++p) {
        if (p[0] != '%') {
            out += *p;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            ++p;
            continue;
        }
        size_t length = 0;
        if (p[1] == 'd') length = 1;
        else if (p[1] == 'l' && p[2] == 'd') length = 2;
        else if (p[1] == 'l' && p[2] == 'l' && p[3] == 'd') length = 3;
        // "%5d" or "%s" lands here: the percent sign is copied, the rest follows as plain
        // characters, and no number is used up.
        if (length == 0) {
            out += *p;
            continue;
        }
        if (next != numbers.end()) out += std::to_string(*next++);
        p += length;
    }
    return out;
}

std::string fillParts(const char* format, const std::vector<std::string>& parts) {
    std::string out;
    if (!format) return out;
    size_t next = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            ++p;
            continue;
        }
        // Flags, width and precision, then the length letters and the conversion itself.
        const char* q = p + 1;
        while (*q && std::strchr("-+ #0123456789.", *q)) ++q;
        while (*q == 'l' || *q == 'h') ++q;
        // For "%5.2f" q stops at f and the part goes in unchanged, without width or precision. A
        // space counts as a flag, so "50% off" would take a part at "% o"; a plain percent sign is
        // written "%%". The *q test is needed because strchr also finds the terminating zero.
        if (*q && std::strchr("diuxXoscfeEgGp", *q)) {
            if (next < parts.size()) out += parts[next];
            ++next;
            p = q;
        } else {
            out += *p;
        }
    }
    return out;
}
