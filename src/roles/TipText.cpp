/*
 * Fills numbers or ready-made texts into a format by scanning it once from left to right. Both
 * functions copy ordinary characters, turn "%%" into one '%' and keep an index of the next value,
 * which moves on only when a conversion is filled, so a rejected one uses up no value. Numbers go
 * through snprintf with a specifier rebuilt from checked pieces, while texts are appended
 * directly.
 */
#include "roles/TipText.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kMaxFieldDigits = 2;

// Reads up to kMaxFieldDigits digits at `pos`; false when there are more.
bool readDigits(const std::string& text, size_t& pos, std::string& out) {
    // No digits at all is a success with an empty result. On failure pos is already past the whole
    // run and out is untouched: for "%123d" the caller copies "%123", then meets 'd' as ordinary
    // text.
    const size_t start = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos - start > kMaxFieldDigits) return false;
    out = text.substr(start, pos - start);
    return true;
}

}  // namespace

std::string formatTipNumbers(const std::string& format, const std::vector<TipNumber>& numbers) {
    std::string out;
    size_t next = 0;
    size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        if (c != '%') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '%') {
            out += '%';
            pos += 2;
            continue;
        }
        const size_t start = pos++;
        std::string flags;
        while (pos < format.size() && std::strchr("-+ #0", format[pos])) flags += format[pos++];
        std::string width;
        std::string precision;
        bool hasPrecision = false;
        bool good = readDigits(format, pos, width);
        if (good && pos < format.size() && format[pos] == '.') {
            ++pos;
            hasPrecision = true;
            good = readDigits(format, pos, precision);
        }
        while (good && pos < format.size() && std::strchr("hlLqjzt", format[pos])) ++pos;
        const char conversion = pos < format.size() ? format[pos] : '\0';
        // The test for a non-null conversion is needed because strchr also finds the terminator,
        // so a format ending inside a specifier would otherwise count as an integer.
        const bool isInteger = conversion && std::strchr("diuxXo", conversion);
        const bool isReal = conversion && std::strchr("fFeEgG", conversion);
        // pos is at least one past the '%', so the scan always advances. For "%s" only the '%' is
        // copied here and the 's' follows on the next pass.
        if (!good || (!isInteger && !isReal) || next >= numbers.size() || flags.size() > 5) {
            // Not ours to fill: the text stays as written, up to where the reading stopped.
            out += format.substr(start, pos - start);
            continue;
        }
        ++pos;
        // The length modifier is dropped, since the value passed is always a long long or a
        // double: "%05hd" becomes "%05lld". A bare "." is kept because it means precision zero.
        std::string printfForm = "%" + flags + width + (hasPrecision ? "." + precision : "");
        // The longest case is the largest negative double under "%.99f": a sign, 309 digits, a
        // point and 99 decimals, 410 characters in all.
        char buffer[512];  // room for the widest double at two-digit width and precision
        const TipNumber& number = numbers[next++];
        if (conversion == 'd' || conversion == 'i') {
            printfForm += "ll";
            printfForm += conversion;
            std::snprintf(buffer, sizeof buffer, printfForm.c_str(), number.integer);
        } else if (isInteger) {
            printfForm += "ll";
            printfForm += conversion;
            std::snprintf(buffer, sizeof buffer, printfForm.c_str(), static_cast<unsigned long long>(number.integer));
        } else {
            printfForm += conversion;
            std::snprintf(buffer, sizeof buffer, printfForm.c_str(), number.real);
        }
        out += buffer;
    }
    return out;
}

std::string formatTipTexts(const std::string& format, const std::vector<std::string>& texts) {
    std::string out;
    size_t next = 0;
    size_t pos = 0;
    while (pos < format.size()) {
        if (format[pos] != '%') {
            out += format[pos++];
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '%') {
            out += '%';
            pos += 2;
            continue;
        }
        // Steps over at most two 'l's, so "%lld" reaches its 'd' while "%llld" stops on the third
        // 'l' and is left as written.
        size_t end = pos + 1;
        while (end < format.size() && format[end] == 'l' && end - pos <= 2) ++end;
        const char conversion = end < format.size() ? format[end] : '\0';
        // "%s" must follow the '%' directly, so "%ls" is not filled.
        const bool plain = conversion == 's' ? end == pos + 1 : (conversion == 'd' || conversion == 'i');
        if (!plain || next >= texts.size()) {
            out += '%';
            ++pos;
            continue;
        }
        // The text goes to the output and is never scanned again, so a '%' inside it stays
        // literal.
        out += texts[next++];
        pos = end + 1;
    }
    return out;
}
