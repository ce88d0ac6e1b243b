#include <gtest/gtest.h>

#include <set>

#include "changer/RandomGenerator.h"

namespace {

TEST(RandomGenerator, DrawsStayInRange) {
    RandomGenerator random(12345);
    for (std::uint32_t bound : {1u, 2u, 5u, 7u, 4000000000u}) {
        for (int i = 0; i < 1000; ++i) EXPECT_LT(random.Below(bound), bound);
    }
}

TEST(RandomGenerator, SameSeedSameDraws) {
    RandomGenerator first(86399999), second(86399999), other(86399998);
    bool differs = false;
    for (int i = 0; i < 10; ++i) {
        std::uint32_t draw = first.Next();
        EXPECT_EQ(draw, second.Next());
        differs = differs || draw != other.Next();
    }
    EXPECT_TRUE(differs) << "neighbouring seeds give other draws";
}

// With a bound of 3 * 2^30, taking a draw modulo the bound would make the
// values below 2^30 twice as likely as the others: half of all draws.
TEST(RandomGenerator, NoModuloBias) {
    RandomGenerator random(7);
    const std::uint32_t bound = 3u << 30;
    const int draws = 60000;
    int low = 0;
    for (int i = 0; i < draws; ++i) low += random.Below(bound) < (1u << 30);
    EXPECT_NEAR(static_cast<double>(low) / draws, 1.0 / 3, 0.01);
}

}  // namespace
