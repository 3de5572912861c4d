#pragma once

// Who and what stands on the stage for each show. A promoted id takes one of a draw's ten places; 0 promotes nothing.

namespace td {

/// The physics world, with the floor, the top and the side walls that stay for as long as the theatre is open.
void build_stage();
/// Takes away the scenery and the cast. Corks in flight fly on.
void stage_clear();

/// Plain puppets, and ten drawn guns for them to fight over.
void stage_gun_draw(double hue, int promoted_gun);
/// Puppets in ten drawn outfits, and a gun for each.
void stage_outfit_draw(double hue, int promoted_outfit);
/// The player's own guns and outfits that can still gain a level.
void stage_training(double hue);
/// The whole collection, at play.
void stage_idle(double hue);

}  // namespace td
