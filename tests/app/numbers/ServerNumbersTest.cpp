// The arithmetic every reaction uses on the server's numbers, at the ends of each type's range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "app/ServerNumbers.h"

namespace {

using namespace servernum;
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

TEST(ServerNumbers, ConversionsClampToTheTargetsRange) {
    // 2147483648 is 2^31, one more than an int32_t holds, and -2147483904 is the next float below
    // -2^31, since floats are 256 apart there.
    EXPECT_EQ(clampTo<int>(2147483648.0f), kMax32);
    EXPECT_EQ(clampTo<int>(-2147483904.0f), kMin32);
    EXPECT_EQ(clampTo<int>(-2147483648.0), kMin32);
    EXPECT_EQ(clampTo<int>(-12.7), -12) << "in range it truncates as a cast does";
    // NaN compares false with either bound, so comparisons alone would not place it; the result is
    // fixed at 0.
    EXPECT_EQ(clampTo<int>(std::nan("")), 0);
    EXPECT_EQ(clampTo<int>(std::numeric_limits<float>::infinity()), kMax32);
    EXPECT_EQ(clampTo<int16_t>(kMax64), std::numeric_limits<int16_t>::max());
    EXPECT_EQ(clampTo<int16_t>(kMin64), std::numeric_limits<int16_t>::min());
    EXPECT_EQ(clampTo<uint32_t>(-1), 0u);
    // Converted to a signed type this value would become -1, so the bounds must be compared with
    // regard to signedness for the maximum to come out.
    EXPECT_EQ(clampTo<int32_t>(std::numeric_limits<uint64_t>::max()), kMax32);
    EXPECT_EQ(clampTo<size_t>(int64_t{7}), 7u);
    EXPECT_EQ(clampTo<float>(1e300), std::numeric_limits<float>::max());
}

TEST(ServerNumbers, SumsDifferencesAndProductsSaturate) {
    EXPECT_EQ(saturatingSub(kMin64, int64_t{1}), kMin64);
    EXPECT_EQ(saturatingSub(kMax64, int64_t{-1}), kMax64);
    EXPECT_EQ(saturatingSub(int64_t{5}, int64_t{7}), -2);
    EXPECT_EQ(saturatingAdd(kMax32, 1), kMax32);
    EXPECT_EQ(saturatingAdd(kMin32, -1), kMin32);
    EXPECT_EQ(saturatingMul(kMax32, 2), kMax32);
    EXPECT_EQ(saturatingMul(kMax32, -2), kMin32);
    // 2^20 times 2^20 is 2^40, whose low 32 bits are all zero: a wrapping product would give 0.
    EXPECT_EQ(saturatingMul(uint32_t{1} << 20, uint32_t{1} << 20), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(saturatingNegate(kMin32), kMax32);
    // The order is the negated y, so a larger y gets a lower order. Negating -2^31 gives 2^31,
    // which is clamped to the maximum.
    EXPECT_EQ(zOrderForY(-2147483648.0f), kMax32);
    EXPECT_EQ(zOrderForY(2147483648.0f), kMin32);
    EXPECT_EQ(zOrderForY(300.5f), -300);
}

TEST(ServerNumbers, IndexesAreCheckedAgainstTheSize) {
    EXPECT_FALSE(indexIn(-1, 3));
    EXPECT_FALSE(indexIn(3, 3));
    EXPECT_TRUE(indexIn(int8_t{2}, 3));
    EXPECT_FALSE(indexIn(kMax64, 3));
    // With a size of 0 no index is valid, not even 0.
    EXPECT_FALSE(indexIn(0u, 0));
}

}  // namespace
