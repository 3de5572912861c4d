#include "platform/render/sdl_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace td {
namespace {

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, SDL_Point size, int access, SDL_ScaleMode scaling)
        : Texture(size),
          texture(own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y),
                      "can't make a texture")) {
        SDL_SetTextureScaleMode(texture.get(), scaling);
    }

    Owned<SDL_Texture> texture;
};

SDL_Texture* sdl_texture(const Texture* texture) {
    return texture != nullptr ? static_cast<const SdlTexture*>(texture)->texture.get() : nullptr;
}

SDL_BlendMode sdl_blend(Blend blend) { return blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

bool finite(const SDL_Vertex& vertex) {
    return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) && std::isfinite(vertex.tex_coord.x) &&
           std::isfinite(vertex.tex_coord.y);
}

/// Whether SDL can take the batch as it stands. It refuses the whole of one that has an index naming no vertex, or a
/// count of indices that is not a multiple of three, and a graphics card draws a corner or texture coordinate that
/// lies nowhere as it pleases. Written without branches and in independent sums, so that the processor looks over a
/// batch of 120,000 indices and 80,000 vertices in about a tenth of a millisecond, where SDL takes several to queue it.
bool sound(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // Counted without a sign, an index is stray if it or `last - index` reaches past the largest int: a negative one
    // does, and so does the difference with one beyond the last.
    const auto last = static_cast<std::uint32_t>(vertices.size() - 1);
    std::array<std::uint32_t, 8> stray{};
    std::size_t i = 0;
    for (; i + stray.size() <= indices.size(); i += stray.size()) {
        for (std::size_t k = 0; k < stray.size(); ++k) {
            const auto index = static_cast<std::uint32_t>(indices[i + k]);
            stray[k] |= index | (last - index);
        }
    }
    for (; i < indices.size(); ++i)
        stray[0] |= static_cast<std::uint32_t>(indices[i]) | (last - static_cast<std::uint32_t>(indices[i]));
    // Nought times a number is nought, and times infinity or what is not a number is not a number.
    std::array<float, 4> nought{};
    for (const SDL_Vertex& vertex : vertices) {
        nought[0] += vertex.position.x * 0.0F;
        nought[1] += vertex.position.y * 0.0F;
        nought[2] += vertex.tex_coord.x * 0.0F;
        nought[3] += vertex.tex_coord.y * 0.0F;
    }
    return std::ranges::all_of(stray, [](std::uint32_t bits) { return bits <= INT32_MAX; }) &&
           indices.size() % 3 == 0 && std::ranges::all_of(nought, [](float sum) { return sum == 0; });
}

}  // namespace

SdlDevice::SdlDevice(SDL_Window* window, Uint32 flags)
    : sdl_(own(SDL_CreateRenderer(window, -1, flags), "can't draw in the window")) {}

SDL_Point SdlDevice::output_size() {
    SDL_Point size{};
    SDL_GetRendererOutputSize(sdl(), &size.x, &size.y);
    return size;
}

std::unique_ptr<Texture> SdlDevice::make_texture(SDL_Point size, Filter filter) {
    const SDL_ScaleMode scaling = filter == Filter::linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    return std::make_unique<SdlTexture>(sdl(), size, SDL_TEXTUREACCESS_STATIC, scaling);
}

void SdlDevice::update(Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) {
    SDL_UpdateTexture(sdl_texture(&texture), &area, pixels, pitch);
}

std::unique_ptr<Texture> SdlDevice::make_target(SDL_Point size) {
    if (SDL_RenderTargetSupported(sdl()) == SDL_FALSE) return nullptr;
    auto target = std::make_unique<SdlTexture>(sdl(), size, SDL_TEXTUREACCESS_TARGET, SDL_ScaleModeNearest);
    // Shown pixel for pixel, over whatever is below.
    SDL_SetTextureBlendMode(target->texture.get(), SDL_BLENDMODE_NONE);
    return target;
}

void SdlDevice::draw_on(Texture* target) {
    SDL_SetRenderTarget(sdl(), sdl_texture(target));
    SDL_RenderSetClipRect(sdl(), nullptr);
}

void SdlDevice::clip_to(const SDL_Rect* area) { SDL_RenderSetClipRect(sdl(), area); }

void SdlDevice::clear(Colour colour) {
    SDL_SetRenderDrawColor(sdl(), colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(sdl());
}

void SdlDevice::fill(const SDL_Rect& area, Colour colour) {
    SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl(), colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(sdl(), &area);
}

void SdlDevice::draw_triangles(const Texture* texture, Blend blend, std::span<const SDL_Vertex> vertices,
                               std::span<const int> indices) {
    SDL_Texture* const sdl_picture = sdl_texture(texture);
    sdl_picture != nullptr ? SDL_SetTextureBlendMode(sdl_picture, sdl_blend(blend))
                           : SDL_SetRenderDrawBlendMode(sdl(), sdl_blend(blend));
    if (!sound(vertices, indices)) {
        // Only the triangles that SDL would refuse, or draw wrongly, are left out.
        sound_indices_.clear();
        const auto fit = [&](int index) {
            return index >= 0 && static_cast<std::size_t>(index) < vertices.size() && finite(vertices[index]);
        };
        for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
            const auto triangle = indices.subspan(i, 3);
            if (std::ranges::all_of(triangle, fit))
                sound_indices_.insert(sound_indices_.end(), triangle.begin(), triangle.end());
        }
        indices = sound_indices_;
    }
    if (indices.empty()) return;
    SDL_RenderGeometry(sdl(), sdl_picture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlDevice::show(const Texture& target, bool upside_down) {
    SDL_RenderCopyEx(sdl(), sdl_texture(&target), nullptr, nullptr, 0, nullptr,
                     upside_down ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlDevice::read_pixels(const SDL_Rect& area, void* pixels, int pitch) {
    SDL_RenderReadPixels(sdl(), &area, SDL_PIXELFORMAT_RGBA32, pixels, pitch);
}

}  // namespace td
