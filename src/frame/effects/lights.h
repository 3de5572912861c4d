#pragma once

#include "frame/effects/scroll_anchor.h"

// Effects made of light: each swells and fades where it was made. See spawners.h for making them.

namespace td {

/// A wash of colour over the whole screen, as strong as the player's hit-effect setting allows.
class ef_flash final : public Instance {
public:
    Colour cc;             ///< The colour.
    double time = 1;       ///< The rate of fading: it lasts 10 / `time` ticks.
    bool sp_flag = false;  ///< At full strength, whatever the setting.

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    double strength_ = 1;
};

/// A glow that bursts to seven times its size: a hit, or the light of a shot.
class ef_glow final : public Instance {
public:
    double size = 0.5;  ///< The scale it starts from.
    double asp = 1;     ///< The rate of growing and fading.

    void on_create() override;
    void step() override;

private:
    ScrollAnchor anchor_;
};

enum BlurKind {
    blur_expand,
    blur_implode,  ///< Shrinks and brightens instead; its maker sets the scale and opacity to start from.
};

/// A soft shock wave.
class ef_blured final : public Instance {
public:
    BlurKind type = blur_expand;
    double size = 0.5;  ///< The growth in scale per tick; it implodes at a tenth of that.

    void on_create() override;
    void step() override;

private:
    ScrollAnchor anchor_;
};

/// The flame at a muzzle.
class ef_fire final : public Instance {
public:
    void on_create() override;
    void step() override;
};

/// A twinkle that rides on the hero to show off the level of a gun or an outfit. Each waits a while before it shows,
/// so that a handful made together glitter in turn.
class o_ef_star final : public Instance {
public:
    Handle<Instance> myid;  ///< The owner.
    Vec2 offset;            ///< From the owner's position.

    void on_create() override;
    void step() override;

private:
    double size = 0;
    double btime = 0;  ///< Ticks until it shows.
    double ltime = 0;  ///< Ticks until it begins to fade.
    double atime = 0;  ///< The phase of its pulse.
    double asp = 0;    ///< The rate of that phase.
};

}  // namespace td
