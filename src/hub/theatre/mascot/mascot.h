#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hub/theatre/mascot/speech_bubble.h"
#include "runtime/instance.h"

namespace td {

/// A blink or a flicker: one swing of a sine wave, at uneven intervals.
class Twitch {
public:
    Twitch(int ticks, int shortest_pause, int longest_pause)
        : ticks_(ticks), shortest_pause_(shortest_pause), longest_pause_(longest_pause) {}

    void tick();
    /// From -1 to 1, and 0 between twitches.
    double swing() const;

private:
    int ticks_;
    int shortest_pause_;
    int longest_pause_;
    int left_ = 0;  ///< Of the pause and the twitch that follows it.
};

/// The little lantern who keeps the theatre. It follows the view, watches the pointer, chats, and lets a few stars fall
/// when it is picked up and shaken.
class obj_talvio final : public Instance {
public:
    SpeechBubble bubble;

    /// Says a line at once, and briskly.
    void announce(double width, std::string_view line);

    Shape shape() const override;
    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    void chat();
    void walk_to_corner(double ground);
    void glide_to(Vec2 spot);
    void dangle();
    void reward_shaking();
    void draw_face(Canvas& canvas, Vec2 centre, double size) const;

    std::vector<std::string> served_lines_;  ///< The server's lines as they stood when it came.
    Timer pause_;                            ///< Until it thinks of something to say.
    bool held_ = false;
    int shakes_ = 0;  ///< Changes of direction since it was picked up.
    int sss = 0;      ///< How often it has paid for a shaking today.

    double clock_ = 0;
    double hop_ = 0;  ///< How far above its y it is drawn.
    double fall_speed_ = 0;
    double gaze_ = 0;  ///< Where its eyes and its wand point.
    Twitch flicker_{21, 60, 120};
    Twitch blink_{11, 20, 160};
};

/// Hands the mascot, if there is one, a line for a bubble `width` wide.
void talvio_talk(double width, std::string_view text);

}  // namespace td
