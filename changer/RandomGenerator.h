#pragma once
// PCG32: 64-bit state, 32-bit output.

#include <cstdint>

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed);

    std::uint32_t Next();
    // Uniform in [0, bound), bound >= 1, without modulo bias.
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t state_ = 0;
};
