#pragma once

#include "assets/sounds.h"
#include "runtime/timer.h"

// The game's vocabulary of sounds. A rule says what happened, and the sound and its pitch are chosen here.

namespace td {

/// Plays an effect once, at the player's effects volume. A pitch of 1 is the file's own.
void SC_Sound(Sound sound, double pitch);

enum GunSound { sfx_shot, sfx_reload };
enum CoinSound { sfx_coin };

enum class HitSound { ordinary, resisted };

enum class FallSound {
    body,  ///< An enemy dies.
    head,  ///< A head kill, or the hero's death.
};

enum class LandSound { step, soft, scuff, jump, heavy };

enum class UiSound {
    bullet_blocked = 1,  ///< Or reflected, or absorbed.
    show_ends,
    window_opens,
    button_pressed,
    item_drops,
    critical_hit,  ///< Silent.
    outfit_knocked_off,
    counter_ticks,
    confirmed,
    shop_left,
};

enum class EffectSound {
    black_hole = 1,
    rage,
    spirit_summoned,
    rune_struck,
    freeze,
    ring_breaks,
    angel_heals,
    attack_drained,
    curse,
    burn,
    poison,
    heal,
    attack_up,
    werewolf,
    gust,
};

void snd_play(int gun_id, GunSound kind);
void snd_play(CoinSound);
void snd_play(HitSound id);
void snd_play(FallSound id);
void snd_play(LandSound id);
void snd_play(UiSound id);
void snd_play(EffectSound id);

void sound_gun(int gun_id);    ///< The gun's shot.
void sound_gunre(int gun_id);  ///< Its reload, which is also heard when it is bought or its card opens.

/// The coin sound, which climbs in pitch while coins keep coming and never sounds often enough to blur.
class CoinChain {
public:
    void ring();
    void tick();

private:
    static constexpr double first_pitch = 0.8;

    double coinPitch = first_pitch;
    Timer lapse_;  ///< Runs from the latest step in pitch; the chain ends with it.
};

enum MusicState {
    bgm_start,  ///< Starts the layers and leaves them silent.
    bgm_title,
    bgm_battle,
    bgm_boss,
    bgm_shop,
    bgm_slow,
};

/// Fades the music to the mix of a state, at the player's music volume.
void BGM_MSG(MusicState state);

/// One piece in four layers that loop together for as long as the app runs. A state only changes their gains, so the
/// music follows the game without ever missing a beat.
class Music {
public:
    Music() { resync_.set(resync_ticks); }

    /// Also restarts any layer that has stopped, and brings all into step.
    void mix(MusicState state, double volume);
    void tick();

private:
    static constexpr int resync_ticks = 600;

    void align_layers();

    double snd_bgm1_tp = 0;  ///< Where the base layer was last seen in its track, in seconds.
    Timer resync_;
};

}  // namespace td
