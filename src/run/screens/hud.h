#pragma once

namespace td {

class Canvas;
class Fields;
class system;

/// The head-up display.
class Hud {
public:
    void fields(Fields&) {}
    void draw_counters(Canvas&, const system&) {}
    void draw_fight(Canvas&, system&) {}
};

}  // namespace td
