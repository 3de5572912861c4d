#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "harness/duel.h"

namespace td {

class OffscreenDisplay;

/// A sitting that is being photographed: texts are measured with the real fonts, and the real renderer takes the
/// pictures.
class Tour : public Duel {
public:
    Tour(OffscreenDisplay& display, std::filesystem::path folder);

    /// Saves what the last tick drew as `name`.png.
    void snap(std::string_view name);
    /// The same, with a list of the scene's own drawn over it.
    void snap(std::string_view name, const DrawList& on_top);

    bool quiet = false;  ///< Whether the names of the pictures go unprinted.
    /// Where set, each screen is timed instead of saved: the least of `repeats` draws, in microseconds, by name.
    std::vector<std::pair<double, std::string>>* frame_times = nullptr;
    int repeats = 0;

private:
    OffscreenDisplay& display_;
    std::filesystem::path folder_;
};

/// Adds a scene to the tour. Each is played on a fresh `Tour`, with the game not yet launched:
///
///     const Scene title("title", [](Tour& tour) {
///         tour.launch_to_title();
///         tour.snap("title");
///     });
class Scene {
public:
    Scene(std::string_view name, void (*play)(Tour&));
};

}  // namespace td
