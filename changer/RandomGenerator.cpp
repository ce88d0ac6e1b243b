#include "changer/RandomGenerator.h"

namespace {
constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
constexpr std::uint64_t Increment = 1442695040888963407ULL;
}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    Next();
    state_ += seed;
    Next();
}

std::uint32_t RandomGenerator::Next() {
    std::uint64_t old = state_;
    state_ = old * Multiplier + Increment;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    auto rotation = static_cast<std::uint32_t>(old >> 59);
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

std::uint32_t RandomGenerator::Below(std::uint32_t bound) {
    // Rejecting the 2^32 mod bound lowest draws removes the bias towards low values.
    std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
    for (;;) {
        std::uint32_t draw = Next();
        if (draw >= threshold) return draw % bound;
    }
}
