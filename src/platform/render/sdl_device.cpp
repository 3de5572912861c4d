#include "platform/render/sdl_device.h"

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
