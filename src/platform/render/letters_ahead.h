#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/render/glyph_atlas.h"

namespace td {

/// Makes the glyphs of texts that a screen about to open will draw, on a thread of its own with fonts of its own, while
/// the game plays on. Making one takes a tenth of a millisecond or more, and a screen of text has a hundred: made as it
/// first draws them, they would hold its first frame up. Nothing that the game decides depends on this: a glyph that
/// is not ready when it is drawn is made there and then, and comes out the same.
class LettersAhead {
public:
    explicit LettersAhead(std::unique_ptr<Typefaces> typefaces);
    LettersAhead(const LettersAhead&) = delete;
    LettersAhead& operator=(const LettersAhead&) = delete;

    /// Has the glyphs made that are not being made or waiting to be taken already, in this order.
    void ask(std::span<const GlyphKey> glyphs);
    /// Those made since the last call.
    std::vector<std::pair<GlyphKey, GlyphImage>> take();
    /// Whether any glyph asked for has not been taken.
    bool busy();

private:
    void make(const std::stop_token& stop);

    std::unique_ptr<Typefaces> typefaces_;  ///< Used by the maker alone.
    std::mutex mutex_;
    std::condition_variable_any asked_for_;
    std::deque<GlyphKey> waiting_;
    std::vector<std::pair<GlyphKey, GlyphImage>> made_;
    std::unordered_set<std::uint64_t> under_way_;  ///< Asked for and not yet taken.
    std::jthread maker_;                           ///< Last, so that it stops before anything it uses goes.
};

}  // namespace td
