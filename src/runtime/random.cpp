/*
 * Scales draws from the world's one generator into bounded numbers, odds and signs.
 */
#include "runtime/random.h"

#include "runtime/world.h"

namespace td {

double Random::whole(double a, double b) {
    const double low = round_down(std::min(a, b));
    const double high = round_down(std::max(a, b));
    // Bounds 5.2 and 2.7 give 2 + floor(4 * unit()); unit() stays below 1, so the result is 2 to
    // 5.
    return low + std::floor((high - low + 1) * unit());
}

double random_real(double limit) { return random_real(0, limit); }
double random_real(double a, double b) { return world().random.real(a, b); }
int random_int(int a, int b) { return static_cast<int>(random_whole(a, b)); }
double random_whole(double a, double b) { return world().random.whole(a, b); }
bool one_in(int chances) { return random_int(1, chances) == 1; }
// 0.5 beats only a draw of 0, so a fraction acts as the next whole percent.
bool percent_chance(double percent) { return percent > random_int(0, 99); }
int random_sign() { return one_in(2) ? 1 : -1; }

}  // namespace td
