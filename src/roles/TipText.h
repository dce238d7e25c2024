// Tip lines whose format comes from the tip table, a resource that can arrive in a downloaded
// package: only number conversions are filled, so a stray "%s" or "%n" in a table text reads
// nothing it was not given.
#pragma once
#include <string>
#include <vector>

struct TipNumber {
    bool decimal = false;
    long long integer = 0;
    double real = 0;

    static TipNumber of(long long v) { return TipNumber{false, v, static_cast<double>(v)}; }
    // The integer reading is the decimal's whole part when it fits, else 0.
    static TipNumber ofDecimal(double v) {
        const bool fits = v > -9.2e18 && v < 9.2e18;
        return TipNumber{true, fits ? static_cast<long long>(v) : 0, v};
    }
};

// Fills %d/%i/%u/%x/%o (any length modifier) and %f/%e/%g, with flags, a width and a precision
// of at most two digits, from `numbers` in order; "%%" is one '%'. Any other conversion, one
// past the last number, or a longer width is kept as it is written.
std::string formatTipNumbers(const std::string& format, const std::vector<TipNumber>& numbers);

// Fills "%s" and the plain integer conversions (%d, %i, %ld, %lld) from `texts` in order, each
// taken as written; "%%" is one '%'. Anything else, or one past the last text, stays as written,
// so a table text cannot read beyond what it was given.
std::string formatTipTexts(const std::string& format, const std::vector<std::string>& texts);
