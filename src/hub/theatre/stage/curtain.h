#pragma once

namespace td {

class Canvas;

/// The front curtain. It falls to hide a change of scene, and comes down with the ceiling of a draw.
class Curtain {
public:
    double atime2 = 0;  ///< The clock that every curtain of the stage sways to.

    /// Lets it fall shut, after which it rises by itself.
    void drop() { pp2 = curtain_drop; }
    bool dropping() const { return pp2 == curtain_drop; }
    /// Eases the hem toward a height of the room, for one tick.
    void follow(double hem);

    /// It stays shut for as long as the scene is being changed.
    void tick(bool changing_scene);
    void draw(Canvas& canvas) const;

private:
    enum State { curtain_drop, curtain_up, curtain_follow };
    static constexpr double calm = 100;

    void fall();

    State pp2 = curtain_drop;
    double curtain_y = 0;       ///< 0 when shut, and less as it rises.
    double curtain_asp = calm;  ///< How hard it sways.
    double abp = 0;             ///< How fast it falls.
};

}  // namespace td
