#pragma once

#include "frame/ids.h"
#include "runtime/geometry.h"

namespace td {

class ef_circle;
class enemy;
class o_bu;
class ob_bu2;
class player;

bool s_item_have(int item_id);
/// Whether a second copy of a treasure would add nothing, so that neither a shop nor an enemy offers it again.
bool one_is_enough(int item_id);
/// Copies carried. During a pause the run controller's copy answers.
int s_item_num(int item_id);
/// Copies of all treasures together.
int get_item_mnum();

/// Gives one copy with its pick-up bonus. Follow it with `s_set_atr`.
void s_get_item(player& hero, int item_id);
/// Drops a treasure for the hero to pick up; it bounces on `floor_line`.
void s_out_item(Vec2 at, int item_id, double floor_line);
Tier s_item_rewards();
/// How heavily a treasure weighs in the shop's draw.
int get_w(int item_id);

/// The factor or count that a treasure lends to a rule's own sum; 0 when it isn't carried.
double s_item_do(int item_id);

// The moments at which treasures act by themselves.

void item_hook_bullet(player& hero, o_bu& bullet);
void item_hook_bullet_ready(o_bu& bullet);
void item_hook_head_hit(enemy& foe);
void item_hook_head_kill(enemy& foe, const o_bu& bullet);
void item_hook_hit(enemy& foe, const o_bu& bullet);
/// A shield or guard ring is fading.
void item_hook_ring(ef_circle& ring);
void item_hook_ring_erase(const ob_bu2& erased);
void item_hook_frame(player& hero);
void item_hook_reload(player& hero);
void item_hook_draw(player& hero);
void item_hook_gun_drop(player& hero);
void item_hook_dodge(player& hero);
void item_hook_bullet_time(player& hero);

}  // namespace td
