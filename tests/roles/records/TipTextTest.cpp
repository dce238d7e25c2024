/*
 * Runs tables of format strings through formatTipNumbers and formatTipTexts and compares each
 * result with the exact text expected. Both take the values in list order and leave a conversion
 * standing in the output when they do not fill it. The first table covers numbers and the second
 * covers strings, and each row is independent of the others.
 */
#include <gtest/gtest.h>

#include "roles/TipText.h"

namespace {

TEST(TipText, FillsOnlyNumberConversionsFromTheNumbersGiven) {
    struct Case {
        const char* name;
        const char* format;
        std::vector<TipNumber> numbers;
        const char* expect;
    };
    // A conversion that is kept uses up no number: in "%n%d" with 5 the %n stays and the 5 goes to
    // %d, giving "%n5". The wide value must survive a plain %d, where a 32-bit int would turn
    // 4294967295 into -1.
    const std::vector<Case> cases = {
        {"one integer", "Gained %d coins", {TipNumber::of(60)}, "Gained 60 coins"},
        {"signed and old", "%+d (was %d)", {TipNumber::of(-3), TipNumber::of(10)}, "-3 (was 10)"},
        {"length modifiers", "%ld/%lld/%hd", {TipNumber::of(1), TipNumber::of(2), TipNumber::of(3)}, "1/2/3"},
        {"width and zero pad", "[%05d]", {TipNumber::of(42)}, "[00042]"},
        {"decimal", "train %.1f", {TipNumber::ofDecimal(12.5)}, "train 12.5"},
        {"percent sign", "100%% sure: %d", {TipNumber::of(7)}, "100% sure: 7"},
        {"wide value", "%d", {TipNumber::of(4294967295LL)}, "4294967295"},
        {"string conversion kept", "%s has %d", {TipNumber::of(5)}, "%s has 5"},
        {"write conversion kept", "%n%d", {TipNumber::of(5)}, "%n5"},
        {"more conversions than numbers", "%d and %d", {TipNumber::of(1)}, "1 and %d"},
        {"no numbers", "%d", {}, "%d"},
        {"huge width kept", "%999999999d!", {TipNumber::of(1)}, "%999999999d!"},
        {"huge precision kept", "%.500f", {TipNumber::ofDecimal(1)}, "%.500f"},
        {"trailing percent", "50%", {TipNumber::of(1)}, "50%"},
        {"plain text", "no numbers here", {TipNumber::of(1)}, "no numbers here"},
        {"empty", "", {TipNumber::of(1)}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(formatTipNumbers(c.format, c.numbers), c.expect) << c.name;
}

TEST(TipText, FillsTextsOnlyIntoPlainTextAndIntegerConversions) {
    struct Case {
        const char* name;
        const char* format;
        std::vector<std::string> texts;
        const char* expect;
    };
    // Inserted text is not scanned again, so "100%s %n" comes out as written. "%10s|%s" with one
    // text keeps the first conversion and puts "a" in the second.
    const std::vector<Case> cases = {
        {"summon name", "%s's %s", {"Ann", "wolf"}, "Ann's wolf"},
        {"cart title", "%s cart (level %d)", {"Wolves", "30"}, "Wolves cart (level 30)"},
        {"long integers", "%ld-%lld", {"1", "2"}, "1-2"},
        {"texts are not formats", "%s", {"100%s %n"}, "100%s %n"},
        {"write conversion kept", "%n%s", {"x"}, "%nx"},
        {"width kept", "%10s|%s", {"a"}, "%10s|a"},
        {"more conversions than texts", "%s and %s", {"one"}, "one and %s"},
        {"percent sign", "%% %s", {"off"}, "% off"},
        {"trailing percent", "%", {"a"}, "%"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatTipTexts(c.format, c.texts), c.expect) << c.name;
}

}  // namespace
