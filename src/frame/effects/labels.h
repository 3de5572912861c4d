#pragma once

#include <string>

#include "frame/effects/scroll_anchor.h"
#include "runtime/timer.h"

// Numbers and words over the scene. They ignore the time scale, so they stay readable in slow motion and finish
// during a pause. See spawners.h for making them.

namespace td {

enum NumberKind {
    efn_damage,
    efn_head_hit,
    efn_head_kill,  ///< Its number is the kill combo.
    efn_air_hit,
    efn_damage_strong,
    efn_score,  ///< Flies to the score counter, which counts it on arrival.
    efn_gain,
};

/// A floating number, or the mark of a special hit.
class ef_num final : public Instance {
public:
    NumberKind type = efn_damage;
    double num = 0;         ///< The value shown.
    Colour cc;              ///< The colour of the text.
    bool COL_FLAG = false;  ///< It stays where it is, even as the tower scrolls, and keeps clear of other numbers.

    void raise(double height);

    void on_create() override;
    void step() override;
    void end_step() override;
    void draw(Canvas& canvas) override;

private:
    void pop_up();
    void fly_to_counter();
    bool keeps_clear() const;
    std::string text() const;
    double half_width() const;
    void draw_mark(Canvas& canvas) const;
    void draw_text(Canvas& canvas) const;

    ScrollAnchor anchor_;
    double atime = 0;     ///< The phase of its entrance, from 0 to a quarter turn.
    bool initial = true;  ///< It has not had a step yet.
};

/// A short label that pops up, such as the "!" over a provoked enemy.
class o_text final : public Instance {
public:
    std::string text;
    Colour cc;  ///< The colour of the text.

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    ScrollAnchor anchor_;
    double atime = 0;  ///< The phase of its entrance, from 0 to a quarter turn.
};

/// The icon and name of a treasure item that the hero has just got.
class ef_item final : public Instance {
public:
    std::string str_name;  ///< The item's name.

    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;
    void draw(Canvas& canvas) override;

private:
    enum class State { growing, holding, fading };

    void grow();
    void fade();

    State pp = State::growing;
    Timer hold_;
    double atime = 0;  ///< The phase of the light behind it.
};

}  // namespace td
