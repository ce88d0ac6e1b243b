#pragma once
// A small pseudo-random generator (PCG32: 64-bit state, 32-bit output)
// with unbiased draws from a range.

#include <cstdint>

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed);

    std::uint32_t Next();
    // Uniform in 0 to bound - 1 (bound at least 1), without modulo bias.
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t state_ = 0;
};
