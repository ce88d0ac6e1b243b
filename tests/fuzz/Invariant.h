#pragma once
// What a fuzz target asserts: a broken invariant names itself and stops the
// run, so that libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

inline void CheckInvariant(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

#define CHECK(condition) CheckInvariant(condition, #condition)
