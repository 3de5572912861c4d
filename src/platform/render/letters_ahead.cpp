/*
 * Queues glyph requests for a worker thread, which rasterises them one at a time and leaves the
 * images to be collected, with the queue, the results and the set of outstanding keys under one
 * mutex.
 */
#include "platform/render/letters_ahead.h"

namespace td {

LettersAhead::LettersAhead(std::unique_ptr<Typefaces> typefaces)
    : typefaces_(std::move(typefaces)), maker_([this](const std::stop_token& stop) { make(stop); }) {}

void LettersAhead::ask(std::span<const GlyphKey> glyphs) {
    bool added = false;
    {
        const std::scoped_lock lock(mutex_);
        for (const GlyphKey& glyph : glyphs) {
            if (!under_way_.insert(glyph.number()).second) continue;
            waiting_.push_back(glyph);
            added = true;
        }
    }
    if (added) asked_for_.notify_one();
}

std::vector<std::pair<GlyphKey, GlyphImage>> LettersAhead::take() {
    const std::scoped_lock lock(mutex_);
    for (const auto& [glyph, image] : made_) under_way_.erase(glyph.number());
    return std::exchange(made_, {});
}

bool LettersAhead::busy() {
    const std::scoped_lock lock(mutex_);
    return !under_way_.empty();
}

void LettersAhead::make(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        // A stop ends the wait, yet the result is still the predicate's: glyphs already queued are
        // made before the thread returns.
        if (!asked_for_.wait(lock, stop, [&] { return !waiting_.empty(); })) return;
        const GlyphKey glyph = waiting_.front();
        waiting_.pop_front();
        // Rasterising without the lock lets `ask` and `take` go on meanwhile.
        lock.unlock();

        GlyphImage image = typefaces_->rasterise(glyph.font, glyph.character, glyph.layer, glyph.em_pixels);

        lock.lock();
        made_.emplace_back(glyph, std::move(image));
    }
}

}  // namespace td
