#include "platform/render/batch.h"

namespace td {
namespace {

SDL_FPoint narrow(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

}  // namespace

void Batch::picture(const Region& region, const Quad& corners, Paint paint, Blend blend) {
    begin(region.texture, blend);
    vertex(corners[0], paint, {region.box.left, region.box.top});
    vertex(corners[1], paint, {region.box.right, region.box.top});
    vertex(corners[2], paint, {region.box.right, region.box.bottom});
    vertex(corners[3], paint, {region.box.left, region.box.bottom});
    quad(0, 1, 2, 3);
}

void Batch::begin_shape() { begin(nullptr, Blend::normal); }

void Batch::begin(SDL_Texture* texture, Blend blend) {
    if (texture != texture_ || blend != blend_) flush();
    texture_ = texture;
    blend_ = blend;
    first_ = static_cast<int>(vertices_.size());
}

void Batch::vertex(Vec2 at, Paint paint, Vec2 texel) {
    const auto [red, green, blue] = paint.colour;
    vertices_.push_back({narrow(at), {red, green, blue, paint.alpha}, narrow(texel)});
}

void Batch::flush() {
    if (!indices_.empty()) {
        const SDL_BlendMode mode = blend_ == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        texture_ != nullptr ? SDL_SetTextureBlendMode(texture_, mode) : SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace td
