#pragma once

namespace td {

/// The coming and going of a box or a full screen. The panel fades in, then its content does; only a panel that is
/// fully shown takes input; and its owner destroys itself once it is gone:
///
///     panel.step();
///     if (panel.gone()) return destroy();
class FadingPanel {
public:
    /// How a panel leaves.
    struct Exit {
        double step;         ///< Opacity lost each tick.
        bool content_first;  ///< The panel waits for its content to fade.
    };
    static constexpr Exit all_at_once{0.05, false};
    static constexpr Exit content_then_panel{0.1, true};

    explicit FadingPanel(Exit exit = all_at_once) : exit_(exit) {}

    void step();
    void close() { closing_ = true; }

    double alpha() const { return alpha_; }
    double content_alpha() const { return content_alpha_; }

    bool shown() const { return !closing_ && alpha_ == 1; }
    bool closing() const { return closing_; }
    bool gone() const { return closing_ && alpha_ == 0; }

private:
    void fade_in();
    void fade_out();

    Exit exit_;
    double alpha_ = 0;
    double content_alpha_ = 0;
    bool closing_ = false;
};

}  // namespace td
