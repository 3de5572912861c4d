/*
 * Converts between channels and hue and blends colours, clamping and rounding each channel it
 * computes.
 */
#include "runtime/colour.h"

#include "runtime/numbers.h"

namespace td {
namespace {

int channel(double level) { return whole(std::clamp(level, 0.0, 255.0) + 0.5); }

}  // namespace

Colour Colour::from_hsv(double hue, double saturation, double value) {
    const double sextant = (hue / 255 - std::floor(hue / 255)) * 6;
    const auto level = [&](double offset) {
        // Pure red has sextant 0: offset 5 gives a clamped 0 and so full red, while 3 and 1 give 1
        // and so no green or blue.
        const double k = std::fmod(offset + sextant, 6);
        return channel(value * (1 - saturation / 255 * clamp01(std::min(k, 4 - k))));
    };
    return rgb(level(5), level(3), level(1));
}

double Colour::hue() const {
    const int high = std::max({red, green, blue});
    const double spread = high - std::min({red, green, blue});
    if (spread == 0) return 0;

    double sextant = 4 + (red - green) / spread;
    if (high == green) sextant = 2 + (blue - red) / spread;
    // Tested last, so red wins ties; the 6 keeps the sum positive, as for magenta: 6 - 1 = 5.
    if (high == red) sextant = 6 + (green - blue) / spread;
    return std::fmod(sextant, 6) / 6 * 255;
}

Colour mix(Colour from, Colour to, double share) {
    const auto between = [t = clamp01(share)](double a, double b) { return channel(a + (b - a) * t); };
    return Colour::rgb(between(from.red, to.red), between(from.green, to.green), between(from.blue, to.blue));
}

}  // namespace td
