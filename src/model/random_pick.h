#pragma once

#include <array>
#include <cstdint>
#include <random>

// The suggested pick of five distinct numbers 1..35, in the order they were drawn
// (the random screen shows it sorted).
using RandomPick = std::array<std::uint8_t, 5>;

// A pick seeded from the high-resolution clock (nanoseconds, so two presses within
// one second differ).
RandomPick NewRandomPick();
// The same with a given seed, for tests and the headless renderer.
RandomPick RandomPickFrom(std::uint64_t seed);

// A uniform integer in 0..n-1 from the generator by rejection, the same on every
// standard library (the library's distributions map differently).
std::uint32_t UniformBelow(std::mt19937& engine, std::uint32_t n);
