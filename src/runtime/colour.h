#pragma once

#include <cstdint>

namespace td {

/// A colour without opacity. The default is white, which as a tint changes nothing.
struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    /// All three run from 0 to 255; a hue of 255 is a full turn.
    static Colour from_hsv(double hue, double saturation, double value);
    double hue() const;

    /// The stored form: 24 bits, blue in the high byte.
    constexpr int packed() const { return red | green << 8 | blue << 16; }
    static constexpr Colour unpack(int bits) { return rgb(bits & 255, bits >> 8 & 255, bits >> 16 & 255); }

    static constexpr Colour rgb(int r, int g, int b) {
        return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
    }

    friend constexpr bool operator==(Colour, Colour) = default;
};

/// `from` at a share of 0, `to` at 1.
Colour mix(Colour from, Colour to, double share);

namespace colours {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour silver{192, 192, 192};
inline constexpr Colour grey{128, 128, 128};
inline constexpr Colour dark_grey{64, 64, 64};
inline constexpr Colour near_black{1, 0, 0};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour orange{255, 160, 64};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour lime{0, 255, 0};
inline constexpr Colour green{0, 128, 0};
inline constexpr Colour teal{0, 128, 128};
inline constexpr Colour cyan{0, 255, 255};
inline constexpr Colour blue{0, 0, 255};
inline constexpr Colour ink{43, 27, 61};  ///< The plum of every outline.
}  // namespace colours

}  // namespace td
