#pragma once

#include "hub/theatre/stage/training_bonus.h"
#include "runtime/timer.h"

namespace td {

class Curtain;
class Promotions;

enum Show { show_none, show_gun, show_training, show_outfit };

inline constexpr int show_price = 100;
inline constexpr int skip_price = 10;

/// The stage manager. A show goes from its booking through a change of scene behind the curtain to the fight, a bow
/// and the prize, and then the idle stage comes back. Every show ends, and pays at most once.
class Shows {
public:
    /// A fight that has lasted this long is called off, as by a skip.
    static constexpr int longest_fight = 3 * 60 * 60;

    Shows(Curtain& curtain, Promotions& promotions) : curtain_(curtain), promotions_(promotions) {}

    Show starting = show_none;  ///< The show on the stage.
    double cca = 0;             ///< The hue of the scenery.
    TrainingBonus bonus;

    bool changing_scene() const { return show_start_.running(); }
    bool fighting() const { return starting != show_none && !changing_scene() && !show_prize_.running(); }

    /// Builds the stage and puts the collection on it.
    void open();
    /// Drops the curtain and puts on a show, in place of any that is running.
    void book(Show show);
    /// A random show, once the stage is idle.
    void book_free_show() { ++free_shows_; }
    /// Brings a fight to its prize within moments.
    void skip();
    void count_spent_bullet();

    void run_timers();
    void step();

private:
    void show_start();
    void watch_fight();
    void show_prize();

    Curtain& curtain_;
    Promotions& promotions_;
    Show dotype = show_none;  ///< What the next change of scene sets up.
    int free_shows_ = 0;
    int fight_ticks_ = 0;
    Timer show_start_;
    Timer show_prize_;
};

}  // namespace td
