#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace td {

/// A SplitMix64 generator. It is our own so that a seed gives the same run with any standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// From 0 up to, but not including, 1.
    double unit() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

    double real(double a, double b) { return a + (b - a) * unit(); }
    /// A whole number between the bounds, each rounded down and included.
    double whole(double a, double b);

private:
    std::uint64_t state_;
};

// Draws from the world's one generator. Bounds may come in either order.

double random_real(double limit);
double random_real(double a, double b);
int random_int(int a, int b);
/// As `random_int`, for amounts that are kept as doubles.
double random_whole(double a, double b);
bool one_in(int chances);
/// Whether `percent` exceeds a draw from 0 to 99.
bool percent_chance(double percent);
int random_sign();

template <class Range>
auto pick(const Range& choices) {
    return std::data(choices)[random_int(0, static_cast<int>(std::size(choices)) - 1)];
}

template <class T>
T pick(std::initializer_list<T> choices) {
    return pick<std::initializer_list<T>>(choices);
}

}  // namespace td
