#include "platform/render/raster.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace td::raster {
namespace {

/// What `take_work` counts for each run of pixels on a row, and for each pixel sampled between texels beyond what a
/// copied one costs, as measured on the tour's screens.
constexpr double work_a_run = 40;
constexpr double work_a_sampled_pixel = 3;

/// Where the texels of a point lie this many rows further down, the memory is asked for them ahead of time: along a
/// turned picture's row every pixel reads texels of rows of its own, in a pattern the processor can't foresee, and
/// the rows below need them next.
constexpr int rows_fetched_ahead = 4;

/// How far a point moves in the texture over `rows_fetched_ahead` rows, in 1/65536 of a texel.
struct Ahead {
    std::int64_t u = 0, v = 0;
};

/// Asks for the texel `offset` pixels into `texels` to be brought near; one off the texture asks for its nearest.
inline void fetch_ahead(const Texels& texels, std::int64_t offset) {
    __builtin_prefetch(texels.pixels + std::clamp<std::int64_t>(offset, 0, texels.height * texels.stride - 1));
}

constexpr int channel(Pixel p, int shift) { return static_cast<int>(p >> shift & 255); }
constexpr int alpha_of(Pixel p) { return static_cast<int>(p >> 24); }

/// Each channel of `p` times the same channel of `q`, over 255.
constexpr Pixel modulate(Pixel p, Pixel q) {
    return pack(times(channel(p, 16), channel(q, 16)), times(channel(p, 8), channel(q, 8)),
                times(channel(p, 0), channel(q, 0)), times(channel(p, 24), channel(q, 24)));
}

/// Premultiplied `s` over `d`: every channel keeps what `s` leaves of it.
[[gnu::always_inline]] constexpr Pixel over(Pixel d, Pixel s) {
    const int keep = 255 - alpha_of(s);
    const auto sum = [&](int shift) { return std::min(255, channel(s, shift) + times(channel(d, shift), keep)); };
    return pack(sum(16), sum(8), sum(0), sum(24));
}

/// `s` added to the colour of `d`, whose alpha stays.
[[gnu::always_inline]] constexpr Pixel added(Pixel d, Pixel s) {
    const auto sum = [&](int shift) { return std::min(255, channel(d, shift) + channel(s, shift)); };
    return pack(sum(16), sum(8), sum(0), alpha_of(d));
}

/// From `a` to `b` by `share` 256ths, rounded, two channels at a time.
inline Pixel lerp(Pixel a, Pixel b, Pixel share) {
    const Pixel keep = 256 - share, half = 0x800080;
    const Pixel rb = ((a & 0xFF00FF) * keep + (b & 0xFF00FF) * share + half) >> 8 & 0xFF00FF;
    const Pixel ag = ((a >> 8 & 0xFF00FF) * keep + (b >> 8 & 0xFF00FF) * share + half) & 0xFF00FF00;
    return rb | ag;
}

#ifdef __SSE2__
/// Both operands hold 16-bit lanes of 0..255.
inline __m128i times(__m128i x, __m128i y) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
inline __m128i alphas(__m128i wide) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
inline __m128i over(__m128i d, __m128i s) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i s_low = _mm_unpacklo_epi8(s, zero), s_high = _mm_unpackhi_epi8(s, zero);
    const __m128i low = times(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, alphas(s_low)));
    const __m128i high = times(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, alphas(s_high)));
    return _mm_adds_epu8(s, _mm_packus_epi16(low, high));
}
/// Four pixels each its own share of the way from `a` to `b`: 256ths, in 32-bit lanes of `shares`.
inline __m128i lerp(__m128i a, __m128i b, __m128i shares) {
    const __m128i zero = _mm_setzero_si128(), whole = _mm_set1_epi16(256), half = _mm_set1_epi16(128);
    const __m128i narrow = _mm_packs_epi32(shares, shares);
    const __m128i doubled = _mm_unpacklo_epi16(narrow, narrow);
    const __m128i to_low = _mm_unpacklo_epi32(doubled, doubled), to_high = _mm_unpackhi_epi32(doubled, doubled);
    const auto mix = [&](__m128i x, __m128i y, __m128i to) {
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(x, _mm_sub_epi16(whole, to)), _mm_mullo_epi16(y, to));
        return _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
    };
    return _mm_packus_epi16(mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), to_low),
                            mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), to_high));
}
inline __m128i gather(const Pixel* at, const std::int64_t (&offsets)[4]) {
    return _mm_set_epi32(static_cast<int>(at[offsets[3]]), static_cast<int>(at[offsets[2]]),
                         static_cast<int>(at[offsets[1]]), static_cast<int>(at[offsets[0]]));
}
inline __m128i shares(const std::int64_t (&at)[4]) {
    return _mm_and_si128(_mm_srli_epi32(_mm_set_epi32(static_cast<int>(at[3]), static_cast<int>(at[2]),
                                                      static_cast<int>(at[1]), static_cast<int>(at[0])),
                                        8),
                         _mm_set1_epi32(255));
}
inline __m128i modulate(__m128i p, __m128i tint_wide) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(times(_mm_unpacklo_epi8(p, zero), tint_wide), times(_mm_unpackhi_epi8(p, zero), tint_wide));
}
#endif

#ifdef __x86_64__
/// The busiest loops again, eight pixels at a time, for processors that have AVX2 (most have, but not all, so the
/// game asks at run time). Each does the same sums as its four-at-a-time twin, returns how many pixels it did, a
/// multiple of eight, and leaves the rest to the loops that follow it.
namespace avx2 {

#define AVX2 [[gnu::target("avx2")]]

bool present() {
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return has;
}

AVX2 inline __m256i load(const Pixel* at) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)); }
AVX2 inline void store(Pixel* at, __m256i pixels) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixels); }
AVX2 inline bool clear(__m256i pixels) { return _mm256_testz_si256(pixels, pixels) != 0; }

AVX2 inline __m256i times(__m256i x, __m256i y) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, y), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}
AVX2 inline __m256i alphas(__m256i wide) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(wide, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
AVX2 inline __m256i over(__m256i d, __m256i s) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
    const __m256i s_low = _mm256_unpacklo_epi8(s, zero), s_high = _mm256_unpackhi_epi8(s, zero);
    const __m256i low = times(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(full, alphas(s_low)));
    const __m256i high = times(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(full, alphas(s_high)));
    return _mm256_adds_epu8(s, _mm256_packus_epi16(low, high));
}
AVX2 inline __m256i modulate(__m256i p, __m256i tint_wide) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(times(_mm256_unpacklo_epi8(p, zero), tint_wide),
                               times(_mm256_unpackhi_epi8(p, zero), tint_wide));
}
/// 16-bit lanes `to` 256ths of the way from `x` to `y`.
AVX2 inline __m256i mix(__m256i x, __m256i y, __m256i to) {
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(x, _mm256_sub_epi16(_mm256_set1_epi16(256), to)),
                                         _mm256_mullo_epi16(y, to));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(128)), 8);
}
/// Eight pixels each its own share of the way from `a` to `b`: 256ths, in 32-bit lanes of `shares`.
AVX2 inline __m256i lerp(__m256i a, __m256i b, __m256i shares) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i doubled = _mm256_or_si256(shares, _mm256_slli_epi32(shares, 16));
    const __m256i to_low = _mm256_unpacklo_epi32(doubled, doubled), to_high = _mm256_unpackhi_epi32(doubled, doubled);
    return _mm256_packus_epi16(mix(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), to_low),
                               mix(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), to_high));
}
/// The share between texels of eight positions in 1/65536 of a texel.
AVX2 inline __m256i shares(__m256i at) { return _mm256_and_si256(_mm256_srli_epi32(at, 8), _mm256_set1_epi32(255)); }
/// `first`, and seven more `step` apart, in 32-bit lanes.
AVX2 inline __m256i ramp(std::int64_t first, std::int64_t step) {
    const __m256i k = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(first)),
                            _mm256_mullo_epi32(k, _mm256_set1_epi32(static_cast<int>(step))));
}

/// The texels at eight offsets into `at`, and those just right of them. Each texel and its neighbour are read in one
/// plain load: on some processors the gather instruction is slower than that.
AVX2 inline void pairs(const Pixel* at, const int (&offsets)[8], __m256i& left, __m256i& right) {
    const auto pair = [&](int k) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + offsets[k])); };
    const auto two = [&](int k) { return _mm_unpacklo_epi64(pair(k), pair(k + 1)); };
    // Pixels 0 and 1 beside 4 and 5, and 2 and 3 beside 6 and 7, so that taking every other texel keeps them in order.
    const __m256 first = _mm256_castsi256_ps(_mm256_set_m128i(two(4), two(0)));
    const __m256 second = _mm256_castsi256_ps(_mm256_set_m128i(two(6), two(2)));
    left = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
    right = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
}

AVX2 int blend_row(Pixel* out, const Pixel* source, int count, Pixel tint, Blend blend) {
    const bool tinted = tint != opaque_white;
    const __m256i colour_bits = _mm256_set1_epi32(0x00FFFFFF), alpha_bits = _mm256_set1_epi32(~0x00FFFFFF);
    const __m256i tint_wide = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(tint)), _mm256_setzero_si256());
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i s = load(source + i);
        if (tinted) s = modulate(s, tint_wide);
        if (clear(s)) continue;
        if (blend == Blend::additive) {
            store(out + i, _mm256_adds_epu8(load(out + i), _mm256_and_si256(s, colour_bits)));
        } else if (_mm256_testc_si256(s, alpha_bits)) {
            store(out + i, s);
        } else {
            store(out + i, over(load(out + i), s));
        }
    }
    return i;
}

AVX2 int fill_row(Pixel* out, int count, Pixel colour, Blend blend) {
    const __m256i s = _mm256_set1_epi32(static_cast<int>(colour)), zero = _mm256_setzero_si256();
    const __m256i keep = _mm256_set1_epi16(static_cast<short>(255 - alpha_of(colour)));
    const __m256i s_colour = _mm256_and_si256(s, _mm256_set1_epi32(0x00FFFFFF));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i d = load(out + i);
        if (blend == Blend::additive) {
            store(out + i, _mm256_adds_epu8(d, s_colour));
        } else {
            const __m256i low = times(_mm256_unpacklo_epi8(d, zero), keep);
            const __m256i high = times(_mm256_unpackhi_epi8(d, zero), keep);
            store(out + i, _mm256_adds_epu8(s, _mm256_packus_epi16(low, high)));
        }
    }
    return i;
}

AVX2 int lerp_rows(Pixel* out, const Pixel* a, const Pixel* b, int count, Pixel share) {
    const __m256i zero = _mm256_setzero_si256(), to = _mm256_set1_epi16(static_cast<short>(share));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i x = load(a + i), y = load(b + i);
        const __m256i low = mix(_mm256_unpacklo_epi8(x, zero), _mm256_unpacklo_epi8(y, zero), to);
        const __m256i high = mix(_mm256_unpackhi_epi8(x, zero), _mm256_unpackhi_epi8(y, zero), to);
        store(out + i, _mm256_packus_epi16(low, high));
    }
    return i;
}

/// Bilinear samples for a run whose four texels all lie within the texture, positions and offsets held in 32 bits.
AVX2 int sample_within(const Texels& texels, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv,
                       Ahead ahead, int count, Pixel* out) {
    __m256i us = ramp(u, du), vs = ramp(v, dv);
    const __m256i u_step = _mm256_set1_epi32(static_cast<int>(du * 8)),
                  v_step = _mm256_set1_epi32(static_cast<int>(dv * 8));
    const __m256i u_ahead = _mm256_set1_epi32(static_cast<int>(ahead.u)),
                  v_ahead = _mm256_set1_epi32(static_cast<int>(ahead.v));
    const __m256i stride = _mm256_set1_epi32(static_cast<int>(texels.stride));
    const Pixel* const upper = texels.pixels;
    const Pixel* const lower = upper + texels.stride;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i offsets =
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(vs, 16), stride), _mm256_srli_epi32(us, 16));
        alignas(32) int at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), offsets);
        // Every other point is enough: neighbours mostly share their lines of the cache.
        const __m256i later =
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(_mm256_add_epi32(vs, v_ahead), 16), stride),
                             _mm256_srai_epi32(_mm256_add_epi32(us, u_ahead), 16));
        alignas(32) int soon[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(soon), later);
        for (int k = 0; k < 8; k += 2) fetch_ahead(texels, soon[k]);
        __m256i a, b, c, d;
        pairs(upper, at, a, b);
        pairs(lower, at, c, d);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
        const __m256i across = shares(us);
        store(out + i, clear(any) ? any : lerp(lerp(a, b, across), lerp(c, d, across), shares(vs)));
        us = _mm256_add_epi32(us, u_step);
        vs = _mm256_add_epi32(vs, v_step);
    }
    return i;
}

/// Samples of `line`, texels already blended between two rows or columns, from `across` in steps of `step`.
AVX2 int sample_line(const Pixel* line, std::int64_t across, std::int64_t step, int count, Pixel* out) {
    __m256i at = ramp(across, step);
    const __m256i steps = _mm256_set1_epi32(static_cast<int>(step * 8));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        alignas(32) int columns[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(columns), _mm256_srli_epi32(at, 16));
        __m256i left, right;
        pairs(line, columns, left, right);
        store(out + i, lerp(left, right, shares(at)));
        at = _mm256_add_epi32(at, steps);
    }
    return i;
}

/// The corners' colours blended across a run, four pixels a step: each lane of 32 bits holds a channel in 1/65536,
/// with a half added, in the order the channels are stored, the first pixel of `start` in the low half and the
/// third in the high, the second and fourth a `step` on.
AVX2 int shade(Pixel* out, const Pixel* source, int count, __m128i start, __m128i step) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
    const __m256i alpha_lanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i one_step = _mm256_broadcastsi128_si256(step);
    const __m256i four_steps = _mm256_slli_epi32(one_step, 2);
    __m256i even = _mm256_add_epi32(_mm256_broadcastsi128_si256(start),
                                    _mm256_inserti128_si256(_mm256_setzero_si256(), _mm_add_epi32(step, step), 1));
    __m256i odd = _mm256_add_epi32(even, one_step);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m256i straight = _mm256_packs_epi32(_mm256_srai_epi32(even, 16), _mm256_srai_epi32(odd, 16));
        straight = _mm256_min_epi16(_mm256_max_epi16(straight, zero), full);
        __m256i colour = _mm256_or_si256(_mm256_andnot_si256(alpha_lanes, times(straight, alphas(straight))),
                                         _mm256_and_si256(alpha_lanes, straight));
        if (source != nullptr) {
            const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
            colour = times(colour, _mm256_cvtepu8_epi16(texels));
        }
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(colour, colour), _MM_SHUFFLE(3, 1, 2, 0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(packed));
        even = _mm256_add_epi32(even, four_steps);
        odd = _mm256_add_epi32(odd, four_steps);
    }
    return i;
}

#undef AVX2

}  // namespace avx2
#endif

/// `source` times `tint`, blended over `out`.
void blend_row(Pixel* out, const Pixel* source, int count, Pixel tint, Blend blend) {
    const bool tinted = tint != opaque_white;
    int i = 0;
#ifdef __x86_64__
    if (avx2::present()) i = avx2::blend_row(out, source, count, tint, blend);
#endif
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), colour_bits = _mm_set1_epi32(0x00FFFFFF);
    const __m128i tint_wide = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        if (tinted) s = modulate(s, tint_wide);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;  // Nothing to add, as round a glyph.
        auto* const at = reinterpret_cast<__m128i*>(out + i);
        if (blend == Blend::additive) {
            _mm_storeu_si128(at, _mm_adds_epu8(_mm_loadu_si128(at), _mm_and_si128(s, colour_bits)));
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(s, colour_bits), _mm_set1_epi32(-1))) == 0xFFFF) {
            _mm_storeu_si128(at, s);
        } else {
            _mm_storeu_si128(at, over(_mm_loadu_si128(at), s));
        }
    }
#endif
    for (; i < count; ++i) {
        const Pixel s = tinted ? modulate(source[i], tint) : source[i];
        if (s == 0) continue;
        out[i] = blend == Blend::additive ? added(out[i], s) : over(out[i], s);
    }
}

/// `colour` blended over `out`.
void fill_row(Pixel* out, int count, Pixel colour, Blend blend) {
    if (colour == 0) return;
    if (blend == Blend::normal && alpha_of(colour) == 255) {
        std::fill_n(out, count, colour);
        return;
    }
    int i = 0;
#ifdef __x86_64__
    if (avx2::present()) i = avx2::fill_row(out, count, colour, blend);
#endif
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = _mm_set1_epi32(static_cast<int>(colour));
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - alpha_of(colour)));
    const __m128i s_colour = _mm_and_si128(s, _mm_set1_epi32(0x00FFFFFF));
    for (; i + 4 <= count; i += 4) {
        auto* const at = reinterpret_cast<__m128i*>(out + i);
        const __m128i d = _mm_loadu_si128(at);
        if (blend == Blend::additive) {
            _mm_storeu_si128(at, _mm_adds_epu8(d, s_colour));
        } else {
            const __m128i low = times(_mm_unpacklo_epi8(d, zero), keep);
            const __m128i high = times(_mm_unpackhi_epi8(d, zero), keep);
            _mm_storeu_si128(at, _mm_adds_epu8(s, _mm_packus_epi16(low, high)));
        }
    }
#endif
    for (; i < count; ++i) out[i] = blend == Blend::additive ? added(out[i], colour) : over(out[i], colour);
}

std::int64_t column_of(const Texels& texels, std::int64_t u) {
    return std::clamp<std::int64_t>(u >> 16, 0, texels.width - 1);
}
const Pixel* row_of(const Texels& texels, std::int64_t v) {
    return texels.row(static_cast<int>(std::clamp<std::int64_t>(v >> 16, 0, texels.height - 1)));
}
Pixel share_of(std::int64_t at) { return static_cast<Pixel>(at >> 8 & 255); }

/// The texel under a sample point, with the texture's edges stretched outwards.
Pixel nearest(const Texels& texels, std::int64_t u, std::int64_t v) { return row_of(texels, v)[column_of(texels, u)]; }

/// The four texels around a sample point weighed by nearness, as graphics cards filter with their edges clamped.
Pixel bilinear(const Texels& texels, std::int64_t u, std::int64_t v) {
    const Pixel* const upper = row_of(texels, v);
    const Pixel* const lower = row_of(texels, v + 65536);
    const auto l = column_of(texels, u), r = column_of(texels, u + 65536);
    const Pixel a = upper[l], b = upper[r], c = lower[l], d = lower[r];
    if ((a | b | c | d) == 0) return 0;
    return lerp(lerp(a, b, share_of(u)), lerp(c, d, share_of(u)), share_of(v));
}

/// `bilinear` for a point whose four texels all lie within the texture.
Pixel bilinear_within(const Texels& texels, std::int64_t u, std::int64_t v) {
    const Pixel* const upper = texels.row(static_cast<int>(v >> 16)) + (u >> 16);
    const Pixel* const lower = upper + texels.stride;
    const Pixel a = upper[0], b = upper[1], c = lower[0], d = lower[1];
    if ((a | b | c | d) == 0) return 0;
    return lerp(lerp(a, b, share_of(u)), lerp(c, d, share_of(u)), share_of(v));
}

#ifdef __x86_64__
/// Whether every position and offset within `texels` fits the 32-bit lanes of the eight-at-a-time loops.
bool in_lanes(const Texels& texels) {
    return texels.width < 32768 && texels.height < 32768 && texels.height * texels.stride < std::int64_t{1} << 31;
}
#endif

/// Samples `count` points from (u, v) in steps of (du, dv), all of whose texels lie within the texture.
template <bool linear>
void sample_within(const Texels& texels, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv, Ahead ahead,
                   int count, Pixel* out) {
    int i = 0;
#ifdef __x86_64__
    if constexpr (linear) {
        if (avx2::present() && in_lanes(texels)) i = avx2::sample_within(texels, u, v, du, dv, ahead, count, out);
        u += du * i;
        v += dv * i;
    }
#endif
#ifdef __SSE2__
    if constexpr (linear) {
        for (; i + 4 <= count; i += 4) {
            std::int64_t us[4], vs[4], offsets[4];
            for (int k = 0; k < 4; ++k, u += du, v += dv) {
                us[k] = u;
                vs[k] = v;
                offsets[k] = (v >> 16) * texels.stride + (u >> 16);
                if (k % 2 == 0) fetch_ahead(texels, ((v + ahead.v) >> 16) * texels.stride + ((u + ahead.u) >> 16));
            }
            const Pixel* const upper = texels.pixels;
            const Pixel* const lower = upper + texels.stride;
            const __m128i a = gather(upper, offsets), b = gather(upper + 1, offsets);
            const __m128i c = gather(lower, offsets), d = gather(lower + 1, offsets);
            const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
            __m128i mixed = any;
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) != 0xFFFF) {
                const __m128i across = shares(us);
                mixed = lerp(lerp(a, b, across), lerp(c, d, across), shares(vs));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), mixed);
        }
    }
#endif
    for (; i < count; ++i, u += du, v += dv) {
        out[i] = linear ? bilinear_within(texels, u, v) : texels.row(static_cast<int>(v >> 16))[u >> 16];
    }
}

/// Samples `count` points from (u, v) in steps of (du, dv). The points whose texels all lie within the texture lie
/// together along the run, so only the ends that reach past its edges, as a turned picture's do, are clamped.
template <bool linear>
void sample_run(const Texels& texels, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv, Ahead ahead,
                int count, Pixel* out) {
    const int reach = linear ? 1 : 0;
    const auto within = [&](int i) {
        const std::int64_t at_u = u + du * i, at_v = v + dv * i;
        return at_u >= 0 && (at_u >> 16) + reach < texels.width && at_v >= 0 && (at_v >> 16) + reach < texels.height;
    };
    const auto clamped = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            out[i] = linear ? bilinear(texels, u + du * i, v + dv * i) : nearest(texels, u + du * i, v + dv * i);
        }
    };
    int from = 0, to = count;
    while (from < to && !within(from)) ++from;
    while (to > from && !within(to - 1)) --to;
    clamped(0, from);
    sample_within<linear>(texels, u + du * from, v + dv * from, du, dv, ahead, to - from, out + from);
    clamped(to, count);
}

/// `count` pixels `share` 256ths of the way from row `a` to row `b`.
void lerp_rows(Pixel* out, const Pixel* a, const Pixel* b, int count, Pixel share) {
    int i = 0;
#ifdef __x86_64__
    if (avx2::present()) i = avx2::lerp_rows(out, a, b, count, share);
#endif
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i to = _mm_set1_epi16(static_cast<short>(share));
    const __m128i from = _mm_set1_epi16(static_cast<short>(256 - share));
    const auto mix = [&](__m128i x, __m128i y) {
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(x, from), _mm_mullo_epi16(y, to));
        return _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i low = mix(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) out[i] = lerp(a[i], b[i], share);
}

/// `count` pixels one texel apart along `line`, each the same `share` of the way to the next texel: the first at
/// texel `from`, and each further one on to the right, or to the left if `backwards`, as on a picture turned round.
void slide(Pixel* out, const Pixel* line, std::int64_t from, bool backwards, int count, Pixel share) {
    if (!backwards) return lerp_rows(out, line + from, line + from + 1, count, share);
    int i = 0;
#ifdef __SSE2__
    const auto turned = [](const Pixel* at) {
        return _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), _MM_SHUFFLE(0, 1, 2, 3));
    };
    for (; i + 4 <= count; i += 4) {
        const Pixel* const at = line + from - i - 3;
        const __m128i mixed = lerp(turned(at), turned(at + 1), _mm_set1_epi32(static_cast<int>(share)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), mixed);
    }
#endif
    for (; i < count; ++i) out[i] = lerp(line[from - i], line[from - i + 1], share);
}

/// `count` samples of `line`, `length` texels blended already between two rows (or columns) of the texture, from
/// `across` in steps of `step`, both in 1/65536 of a texel.
void sample_line(Pixel* out, const Pixel* line, std::int64_t length, std::int64_t across, std::int64_t step,
                 int count) {
    if (step == 65536 || step == -65536) return slide(out, line, across >> 16, step < 0, count, share_of(across));
    int i = 0;
#ifdef __x86_64__
    if (avx2::present() && length < 32768) {
        i = avx2::sample_line(line, across, step, count, out);
        across += step * i;
    }
#endif
#ifdef __SSE2__
    for (; i + 4 <= count; i += 4) {
        std::int64_t at[4], columns_at[4];
        for (int k = 0; k < 4; ++k, across += step) {
            at[k] = across;
            columns_at[k] = across >> 16;
        }
        const __m128i mixed = lerp(gather(line, columns_at), gather(line + 1, columns_at), shares(at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), mixed);
    }
#endif
    for (; i < count; ++i, across += step) {
        const Pixel* const pair = line + (across >> 16);
        out[i] = lerp(pair[0], pair[1], share_of(across));
    }
}

/// In 1/65536, rounded half away from zero. Kept within ten million, further than any texture reaches, so that a
/// position plus a step for every pixel of a row stays well within 64 bits.
std::int64_t fixed(double value) {
    const double scaled = std::clamp(value, -1e7, 1e7) * 65536;
    return static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

std::int64_t floor_div(std::int64_t n, std::int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
std::int64_t ceil_div(std::int64_t n, std::int64_t d) { return -floor_div(-n, d); }

/// Rounded half away from zero, as `llround` would, without calling it: a float times 256 is exact in a double, and
/// so is half more.
std::int64_t snap(float at) {
    const double scaled = std::clamp(static_cast<double>(at), -1e6, 1e6) * 256;
    return static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

/// The columns whose centres lie at or after a snapped edge `from` and before `to`.
std::pair<int, int> centres_within(std::int64_t from, std::int64_t to) {
    return {static_cast<int>(ceil_div(from - 128, 256)), static_cast<int>(ceil_div(to - 128, 256))};
}
/// The rows whose centres lie after a snapped edge `from` and at or before `to`: a centre on the bottom edge is in, one
/// on the top edge out.
std::pair<int, int> rows_within(std::int64_t from, std::int64_t to) {
    return {static_cast<int>(floor_div(from - 128, 256) + 1), static_cast<int>(floor_div(to - 128, 256) + 1)};
}

bool same_colour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

void fill(const Image& image, const SDL_Rect& clip, const SDL_Rect& area, Pixel colour) {
    SDL_Rect within;
    if (!SDL_IntersectRect(&clip, &area, &within)) return;
    for (int y = within.y; y < within.y + within.h; ++y) std::fill_n(image.row(y) + within.x, within.w, colour);
}

void Rasteriser::draw(const Texels* texels, Blend blend, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices) {
    texels_ = texels;
    blend_ = blend;
    // A corner that is nowhere, or a texel that is nowhere, leaves its triangle out, as a graphics card does; so does
    // an index that names no vertex.
    const auto usable = [&](std::size_t first, std::size_t count) {
        return std::all_of(&indices[first], &indices[first] + count, [&](int k) {
            if (k < 0 || static_cast<std::size_t>(k) >= vertices.size()) return false;
            const SDL_Vertex& v = vertices[k];
            return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.tex_coord.x) &&
                   std::isfinite(v.tex_coord.y);
        });
    };
    // A triangle whose corners all lie beyond one side of the clip paints nothing, and is passed over before anything
    // else is worked out for it. That never parts a rectangle from its other half: both share the rectangle's extent.
    const float top = static_cast<float>(clip_.y - 1), bottom = static_cast<float>(clip_.y + clip_.h + 1);
    const float left = static_cast<float>(clip_.x - 1), right = static_cast<float>(clip_.x + clip_.w + 1);
    const auto beyond = [&](std::size_t first) {
        const int* const at = &indices[first];
        for (int k = 0; k < 3; ++k) {
            if (at[k] < 0 || static_cast<std::size_t>(at[k]) >= vertices.size()) return false;
        }
        const SDL_FPoint a = vertices[at[0]].position, b = vertices[at[1]].position, c = vertices[at[2]].position;
        return (a.y < top && b.y < top && c.y < top) || (a.y > bottom && b.y > bottom && c.y > bottom) ||
               (a.x < left && b.x < left && c.x < left) || (a.x > right && b.x > right && c.x > right);
    };
    std::size_t i = 0;
    while (i + 3 <= indices.size()) {
        if (beyond(i)) {
            i += 3;
            continue;
        }
        const bool sound = usable(i, 3);
        if (sound && i + 6 <= indices.size() && usable(i + 3, 3) && quad(vertices, &indices[i])) {
            i += 6;
            continue;
        }
        if (sound) triangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
        i += 3;
    }
}

/// Most of what the game draws is rectangles in two triangles, and a rectangle needs no edges worked out.
bool Rasteriser::quad(std::span<const SDL_Vertex> vertices, const int* at) {
    const auto in_second = [&](int index) { return index == at[3] || index == at[4] || index == at[5]; };
    for (int lone = 0; lone < 3; ++lone) {
        const int p = at[(lone + 1) % 3], q = at[(lone + 2) % 3];
        if (in_second(at[lone]) || !in_second(p) || !in_second(q) || p == q) continue;
        const int other = at[3] != p && at[3] != q ? at[3] : at[4] != p && at[4] != q ? at[4] : at[5];
        return rectangle(vertices[p], vertices[q], vertices[at[lone]], vertices[other]);
    }
    return false;
}

/// Paints the rectangle of two triangles that share the diagonal `p` to `q`, with `r` and `s` at its other corners,
/// if that is what they are, with the texture lined up with its sides and one colour throughout.
bool Rasteriser::rectangle(const SDL_Vertex& p, const SDL_Vertex& q, const SDL_Vertex& r, const SDL_Vertex& s) {
    const auto at = [&](const SDL_Vertex& v, const SDL_Vertex& x_from, const SDL_Vertex& y_from) {
        return v.position.x == x_from.position.x && v.position.y == y_from.position.y &&
               (texels_ == nullptr || (v.tex_coord.x == x_from.tex_coord.x && v.tex_coord.y == y_from.tex_coord.y));
    };
    if (p.position.x == q.position.x || p.position.y == q.position.y) return false;
    if (!(at(r, p, q) && at(s, q, p)) && !(at(r, q, p) && at(s, p, q))) return false;
    if (!same_colour(p.color, q.color) || !same_colour(p.color, r.color) || !same_colour(p.color, s.color)) {
        return false;
    }
    const Snapped corners[3] = {{snap(p.position.x), snap(p.position.y)},
                                {snap(q.position.x), snap(q.position.y)},
                                {snap(r.position.x), snap(r.position.y)}};
    const auto [left, right] =
        centres_within(std::min(corners[0].x, corners[1].x), std::max(corners[0].x, corners[1].x));
    const auto [top, bottom] = rows_within(std::min(corners[0].y, corners[1].y), std::max(corners[0].y, corners[1].y));
    const int from_x = std::max(left, clip_.x), to_x = std::min(right, clip_.x + clip_.w);
    const int from_y = std::max(top, clip_.y), to_y = std::min(bottom, clip_.y + clip_.h);
    if (from_x >= to_x || from_y >= to_y || !rows_.meet(from_y, to_y)) return true;
    set_up({p, q, r}, corners);
    for (int y = rows_.next(from_y); y < to_y; y = rows_.next(y + 1)) span(y, from_x, to_x);
    return true;
}

void Rasteriser::triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    Snapped at[3] = {{snap(a.position.x), snap(a.position.y)},
                     {snap(b.position.x), snap(b.position.y)},
                     {snap(c.position.x), snap(c.position.y)}};
    const std::int64_t area = (at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (at[1].y - at[0].y);
    if (area == 0) return;
    SDL_Vertex corners[3] = {a, b, c};
    if (area < 0) {  // Turned the other way: both ways show, as with the graphics card.
        std::swap(at[1], at[2]);
        std::swap(corners[1], corners[2]);
    }

    const auto [low_y, high_y] = std::minmax({at[0].y, at[1].y, at[2].y});
    const auto [top, bottom] = centres_within(low_y, high_y + 1);
    const int from_y = std::max(top, clip_.y), to_y = std::min(bottom, clip_.y + clip_.h);
    if (from_y >= to_y || !rows_.meet(from_y, to_y)) return;

    // A pixel is in where, for every edge, its centre lies on the inner side, or on the edge when that is a bottom or
    // left one. At the centre of pixel x the side is k - 256 dy x, with k growing by 256 dx from row to row: a sloping
    // edge bounds the run at floor((k - least) / 256 |dy|), which steps from row to row without dividing.
    // Sharing the rows with others, it skips over the same number of rows again and again: that jump is worked out
    // once, so that skipping costs no more than a step.
    const int usual_skip = Rows::stripe * (rows_.shares - 1);
    struct Bound {
        std::int64_t quotient, remainder, step, step_remainder, divisor;
        std::int64_t jump = 0, jump_remainder = 0;  ///< Over `usual_skip` rows.
        void next() { advance(step, step_remainder); }
        void advance(std::int64_t by, std::int64_t by_remainder) {
            quotient += by;
            remainder += by_remainder;
            if (remainder >= divisor) {
                ++quotient;
                remainder -= divisor;
            }
        }
        void prepare(int usual) {
            jump = step * usual + step_remainder * usual / divisor;
            jump_remainder = step_remainder * usual % divisor;
        }
        void skip(int rows, int usual) {
            if (rows == usual) return advance(jump, jump_remainder);
            quotient += step * rows;
            remainder += step_remainder * rows;
            quotient += remainder / divisor;
            remainder %= divisor;
        }
    };
    Bound lefts[3], rights[3];
    int left_count = 0, right_count = 0;
    struct Level {  // An edge whose side is the same all along a row.
        std::int64_t k, step, least;
    } levels[3];
    int level_count = 0;
    const std::int64_t first_centre_y = std::int64_t{from_y} * 256 + 128;
    for (int i = 0; i < 3; ++i) {
        const Snapped from = at[i], to = at[(i + 1) % 3];
        const std::int64_t dx = to.x - from.x, dy = to.y - from.y;
        const std::int64_t least = dy < 0 || (dy == 0 && dx < 0) ? 0 : 1;
        const std::int64_t k = dx * (first_centre_y - from.y) - dy * (128 - from.x);
        if (dy == 0) {
            levels[level_count++] = {k, 256 * dx, least};
            continue;
        }
        const std::int64_t divisor = 256 * std::abs(dy), quotient = floor_div(k - least, divisor);
        const std::int64_t step = floor_div(256 * dx, divisor);
        Bound bound{quotient, k - least - quotient * divisor, step, 256 * dx - step * divisor, divisor};
        if (rows_.shares > 1) bound.prepare(usual_skip);
        dy < 0 ? lefts[left_count++] = bound : rights[right_count++] = bound;
    }

    set_up(corners, at);
    for (int y = from_y; y < to_y; ++y) {
        if (!rows_.has(y)) {  // Straight on to the next of this rasteriser's rows.
            const int skipped = std::min(rows_.next(y), to_y) - y;
            for (int i = 0; i < left_count; ++i) lefts[i].skip(skipped, usual_skip);
            for (int i = 0; i < right_count; ++i) rights[i].skip(skipped, usual_skip);
            for (int i = 0; i < level_count; ++i) levels[i].k += levels[i].step * skipped;
            y += skipped - 1;
            continue;
        }
        std::int64_t left = clip_.x, right = clip_.x + clip_.w;
        for (int i = 0; i < left_count; ++i) left = std::max(left, -lefts[i].quotient);
        for (int i = 0; i < right_count; ++i) right = std::min(right, rights[i].quotient + 1);
        for (int i = 0; i < level_count; ++i) {
            if (levels[i].k < levels[i].least) right = left;
            levels[i].k += levels[i].step;
        }
        if (left < right) span(y, static_cast<int>(left), static_cast<int>(right));
        for (int i = 0; i < left_count; ++i) lefts[i].next();
        for (int i = 0; i < right_count; ++i) rights[i].next();
    }
}

void Rasteriser::set_up(const SDL_Vertex (&corners)[3], const Snapped (&at)[3]) {
    const double x0 = at[0].x / 256.0, y0 = at[0].y / 256.0;
    const double x1 = at[1].x / 256.0 - x0, y1 = at[1].y / 256.0 - y0;
    const double x2 = at[2].x / 256.0 - x0, y2 = at[2].y / 256.0 - y0;
    const double area = x1 * y2 - x2 * y1;
    const auto plane = [&](double f0, double f1, double f2) {
        Plane p;
        p.dx = ((f1 - f0) * y2 - (f2 - f0) * y1) / area;
        p.dy = ((f2 - f0) * x1 - (f1 - f0) * x2) / area;
        p.origin = f0 - p.dx * x0 - p.dy * y0;
        return p;
    };
    const auto each = [&](auto of) { return plane(of(corners[0]), of(corners[1]), of(corners[2])); };

    if (texels_ != nullptr) {
        const double half = texels_->linear ? 0.5 : 0;
        // In double, where even the largest float times a texture's size stays finite.
        u_ = each([&](const SDL_Vertex& v) { return double{v.tex_coord.x} * texels_->width - half; });
        v_ = each([&](const SDL_Vertex& v) { return double{v.tex_coord.y} * texels_->height - half; });
        // A texture one texel across is the same everywhere across it.
        if (texels_->width == 1) u_ = {};
        if (texels_->height == 1) v_ = {};
        u_step_ = fixed(u_.dx);
        v_step_ = fixed(v_.dx);
        const auto ahead = [](const Plane& p) {
            return std::clamp<std::int64_t>(fixed(p.dy * rows_fetched_ahead), -(1 << 24), 1 << 24);
        };
        u_ahead_ = ahead(u_);
        v_ahead_ = ahead(v_);
    }
    shaded_ = !same_colour(corners[0].color, corners[1].color) || !same_colour(corners[0].color, corners[2].color);
    if (shaded_) {
        red_ = each([](const SDL_Vertex& v) { return v.color.r; });
        green_ = each([](const SDL_Vertex& v) { return v.color.g; });
        blue_ = each([](const SDL_Vertex& v) { return v.color.b; });
        alpha_ = each([](const SDL_Vertex& v) { return v.color.a; });
        colour_steps_ = {fixed(red_.dx), fixed(green_.dx), fixed(blue_.dx), fixed(alpha_.dx)};
    } else {
        const SDL_Color c = corners[0].color;
        tint_ = premultiplied(c.r, c.g, c.b, c.a);
    }
}

void Rasteriser::span(int y, int left, int right) {
    const int count = right - left;
    work_ += work_a_run + count;
    const double x = left + 0.5, centre_y = y + 0.5;
    Pixel* const out = target_.row(y) + left;
    // Most rows of a thin shape, as the spokes of a glow or the soft edge of a bar are, hold a pixel or two: those are
    // painted straight away, with the same sums as the longer runs below.
    if (shaded_ && texels_ == nullptr && count < 4) return shade_short(x, centre_y, count, out);
    Pixel tint = shaded_ ? opaque_white : tint_;
    const Pixel* source = texels_ != nullptr ? fetch(x, centre_y, count, tint) : nullptr;
    if (shaded_) source = shade(x, centre_y, count, source);
    source != nullptr ? blend_row(out, source, count, tint, blend_) : fill_row(out, count, tint, blend_);
}

/// The texels of a run of pixels: straight from the texture where its texels meet the pixels one to one (filtering
/// would give the texels themselves), else sampled. Where all the run samples one spot, folds it into `tint`.
const Pixel* Rasteriser::fetch(double x, double y, int count, Pixel& tint) {
    const Texels& texels = *texels_;
    const std::int64_t u = fixed(u_.at(x, y)), v = fixed(v_.at(x, y));
    const bool between_texels = texels.linear && ((u | v) & 0xFF00) != 0;
    if (u_step_ == 65536 && v_step_ == 0 && !between_texels) {
        const auto column = u >> 16, row = v >> 16;
        if (column >= 0 && column + count <= texels.width && row >= 0 && row < texels.height) {
            return texels.row(static_cast<int>(row)) + column;
        }
    }
    if (u_step_ == 0 && v_step_ == 0 && !shaded_) {
        tint = modulate(texels.linear ? bilinear(texels, u, v) : nearest(texels, u, v), tint);
        return nullptr;
    }
    if (sampled_.size() < static_cast<std::size_t>(count)) sampled_.resize(count);
    if (texels.linear && v_step_ == 0) {
        if (const auto upright = sample_upright(u, v, count, tint)) return *upright;
    }
    if (texels.linear && u_step_ == 0) {
        if (const auto sideways = sample_sideways(u, v, count)) return *sideways;
    }
    work_ += work_a_sampled_pixel * count;
    (texels.linear ? sample_run<true> : sample_run<false>)(texels, u, v, u_step_, v_step_, {u_ahead_, v_ahead_}, count,
                                                           sampled_.data());
    return sampled_.data();
}

/// Where a run keeps to one height in the texture, as on every upright picture, the two rows of texels it lies
/// between are blended once for each column it crosses, and each pixel then blends only across. A run over columns
/// that all came out alike, as on a sky stretched across the screen, is folded into `tint`. Declines runs that skip
/// over many columns.
std::optional<const Pixel*> Rasteriser::sample_upright(std::int64_t u, std::int64_t v, int count, Pixel& tint) {
    const Texels& texels = *texels_;
    const std::int64_t last = u + u_step_ * (count - 1);
    const std::int64_t first_column = std::min(u, last) >> 16, columns = (std::max(u, last) >> 16) - first_column + 2;
    if (columns > 2 * count + 8) return std::nullopt;
    if (line_.size() < static_cast<std::size_t>(columns)) line_.resize(columns);

    const Pixel* const upper = row_of(texels, v);
    const Pixel* const lower = row_of(texels, v + 65536);
    const Pixel down = share_of(v);
    // Columns off the texture take the edge's texels; those on it are blended four at a time, unless the run lies
    // level with a row of texels and within it, when that row is the line.
    const std::int64_t inner_from = std::clamp<std::int64_t>(-first_column, 0, columns);
    const std::int64_t inner_to = std::clamp<std::int64_t>(texels.width - first_column, inner_from, columns);
    const Pixel* line = upper + first_column;
    if (down != 0 || inner_from != 0 || inner_to != columns) {
        const auto edge = [&](std::int64_t i) {
            const auto column = column_of(texels, (first_column + i) << 16);
            line_[i] = lerp(upper[column], lower[column], down);
        };
        for (std::int64_t i = 0; i < inner_from; ++i) edge(i);
        const std::int64_t offset = first_column + inner_from;
        const auto inner = static_cast<int>(inner_to - inner_from);
        lerp_rows(line_.data() + inner_from, upper + offset, lower + offset, inner, down);
        for (std::int64_t i = inner_to; i < columns; ++i) edge(i);
        line = line_.data();
    }
    if (!shaded_ && std::all_of(line + 1, line + columns, [&](Pixel p) { return p == line[0]; })) {
        tint = modulate(line[0], tint);
        return nullptr;
    }

    work_ += work_a_sampled_pixel * count;
    sample_line(sampled_.data(), line, columns, u - (first_column << 16), u_step_, count);
    return sampled_.data();
}

/// Where a run keeps to one column of the texture, as on a picture turned a quarter round, the two columns of texels
/// it lies between are blended once for each row it crosses, and each pixel then blends only along that line. Declines
/// runs that skip over many rows.
std::optional<const Pixel*> Rasteriser::sample_sideways(std::int64_t u, std::int64_t v, int count) {
    const Texels& texels = *texels_;
    const std::int64_t last = v + v_step_ * (count - 1);
    const std::int64_t first_row = std::min(v, last) >> 16, rows = (std::max(v, last) >> 16) - first_row + 2;
    if (rows > 2 * count + 8) return std::nullopt;
    if (line_.size() < static_cast<std::size_t>(rows)) line_.resize(rows);

    const auto left = column_of(texels, u), right = column_of(texels, u + 65536);
    const Pixel across = share_of(u);
    for (std::int64_t i = 0; i < rows; ++i) {
        const Pixel* const row = row_of(texels, (first_row + i) << 16);
        line_[i] = lerp(row[left], row[right], across);
    }
    work_ += work_a_sampled_pixel * count;
    sample_line(sampled_.data(), line_.data(), rows, v - (first_row << 16), v_step_, count);
    return sampled_.data();
}

/// Where a plane starts on a run, in 1/65536 with a half added, so that dropping the fraction rounds. Within the
/// triangle the channels keep to 0..255, so a run that starts in range stays in range of 32 bits.
inline std::int64_t Rasteriser::colour_at(const Plane& plane, double x, double y) {
    return std::clamp<std::int64_t>(fixed(plane.at(x, y)) + 32768, -(1 << 24), 1 << 24);
}

/// The corners' colours blended across a run of pixels, times its texels if it has any.
const Pixel* Rasteriser::shade(double x, double y, int count, const Pixel* source) {
    if (shaded_row_.size() < static_cast<std::size_t>(count)) shaded_row_.resize(count);
    std::int64_t r = colour_at(red_, x, y), g = colour_at(green_, x, y), b = colour_at(blue_, x, y),
                 a = colour_at(alpha_, x, y);
    const auto [dr, dg, db, da] = colour_steps_;
    int i = 0;
#ifdef __SSE2__
    // Two pixels a step, each as its four channels in the order they are stored.
    const auto lanes = [](std::int64_t blue, std::int64_t green, std::int64_t red, std::int64_t alpha) {
        return _mm_set_epi32(static_cast<int>(alpha), static_cast<int>(red), static_cast<int>(green),
                             static_cast<int>(blue));
    };
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i step = lanes(db, dg, dr, da), twice = _mm_add_epi32(step, step);
#ifdef __x86_64__
    if (count >= 4 && avx2::present()) {
        i = avx2::shade(shaded_row_.data(), source, count, lanes(b, g, r, a), step);
        r += dr * i, g += dg * i, b += db * i, a += da * i;
    }
#endif
    const int first_pair = i;
    __m128i first = lanes(b, g, r, a), second = _mm_add_epi32(first, step);
    for (; i + 2 <= count; i += 2) {
        __m128i straight = _mm_packs_epi32(_mm_srai_epi32(first, 16), _mm_srai_epi32(second, 16));
        straight = _mm_min_epi16(_mm_max_epi16(straight, zero), full);
        __m128i colour = _mm_or_si128(_mm_andnot_si128(alpha_lanes, times(straight, alphas(straight))),
                                      _mm_and_si128(alpha_lanes, straight));
        if (source != nullptr) {
            const __m128i texels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + i));
            colour = times(colour, _mm_unpacklo_epi8(texels, zero));
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(shaded_row_.data() + i), _mm_packus_epi16(colour, colour));
        first = _mm_add_epi32(first, twice);
        second = _mm_add_epi32(second, twice);
    }
    const int pairs = i - first_pair;
    r += dr * pairs, g += dg * pairs, b += db * pairs, a += da * pairs;
#endif
    const auto byte = [](std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value >> 16, 0, 255));
    };
    for (; i < count; ++i, r += dr, g += dg, b += db, a += da) {
        const Pixel colour = premultiplied(byte(r), byte(g), byte(b), byte(a));
        shaded_row_[i] = source != nullptr ? modulate(source[i], colour) : colour;
    }
    return shaded_row_.data();
}

/// `shade` and `blend_row` in one, for a run of a few pixels without texels.
void Rasteriser::shade_short(double x, double y, int count, Pixel* out) {
    std::int64_t r = colour_at(red_, x, y), g = colour_at(green_, x, y), b = colour_at(blue_, x, y),
                 a = colour_at(alpha_, x, y);
    const auto [dr, dg, db, da] = colour_steps_;
    const auto byte = [](std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value >> 16, 0, 255));
    };
    for (int i = 0; i < count; ++i, r += dr, g += dg, b += db, a += da) {
        const Pixel colour = premultiplied(byte(r), byte(g), byte(b), byte(a));
        if (colour == 0) continue;
        out[i] = blend_ == Blend::additive ? added(out[i], colour) : over(out[i], colour);
    }
}

}  // namespace td::raster
