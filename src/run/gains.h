#pragma once

namespace td {

class enemy;

enum ScoreReason : int { score_floor, score_head_kill, score_air_kill, score_assist_kill };

/// Awards the score for felling `foe`, and shows it flying from there.
void get_score(const enemy& foe, ScoreReason reason);
/// Takes life (the amount is negative), and lets the outfit react.
void s_add_ghp(double amount);
/// Gives life, and shows it on the hero.
void heal_hero(double amount);
/// Raises the attack in force.
void s_add_atk(double amount);
/// Raises the attack for the rest of the run, and shows it on the hero.
void add_ef_atk(double amount);

}  // namespace td
