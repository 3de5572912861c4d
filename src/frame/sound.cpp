/*
 * Chooses a sound and a pitch for each game event and passes them to the shared mixer. Effects end
 * in SC_Sound, many by way of play_varied, which adds a random rise in pitch. The music is four
 * looping layers whose gains follow the state, and Music keeps them at the base layer's position.
 * CoinChain holds the pitch that rises from coin to coin.
 */
#include "frame/sound.h"

#include <algorithm>
#include <optional>
#include <string>

#include "frame/app.h"
#include "frame/ids.h"

namespace td {
namespace {

using enum Sound;

Mixer& mixer() { return devices().mixer; }

/// Plays a little higher each time by chance, so that a sound heard often doesn't wear.
void play_varied(Sound sound, double lowest_pitch, double spread) {
    SC_Sound(sound, lowest_pitch + random_real(spread));
}

/// A gun that speaks with the sounds of another, at pitches of its own.
struct BorrowedVoice {
    int gun_id;
    Sound shot;
    double shot_pitch;
    Sound reload;
    double reload_pitch;
};

// clang-format off
constexpr auto borrowed_voices = std::to_array<BorrowedVoice>({
    {gun::green_snake,        shot_viper,    2.0, reload_viper,    2.0},
    {gun::red_eye,            shot_marksman, 1.1, reload_marksman, 1.1},
    {gun::deep_frost,         shot_crystal,  1.2, reload_crystal,  1.2},
    {gun::eraser,             shot_eraser,   1.0, reload_eraser,   1.0},
    {gun::devil_fish,         shot_charged,  0.5, reload_charged,  1.5},
    {gun::aurora_heart,       shot_aurora,   2.0, reload_aurora,   2.0},
    {gun::demon_blood_fang,   shot_fang,     2.0, reload_fang,     2.0},
    {gun::future_eye,         shot_gaze,     1.0, reload_gaze,     1.0},
    {gun::laser_ray,          shot_laser,    2.0, reload_laser,    2.0},
    {gun::demon_dragon_eye,   shot_dragon,   0.8, reload_dragon,   1.8},
    {gun::ricochet,           shot_crystal,  2.0, reload_crystal,  2.0},
    {gun::machine_revolution, shot_rotary,   2.0, reload_rotary,   2.0},
    {gun::void_black_hole,    shot_void,     2.0, reload_void,     2.0},
    {gun::succubus_heart,     shot_gaze,     3.0, reload_gaze,     3.0},
});
// clang-format on

constexpr double own_shot_pitch = 1.6;
constexpr double own_reload_pitch = 1.4;
constexpr double gun_pitch_spread = 0.2;

const BorrowedVoice* borrowed_voice(int gun_id) {
    const auto found = std::ranges::find(borrowed_voices, gun_id, &BorrowedVoice::gun_id);
    return found != borrowed_voices.end() ? &*found : nullptr;
}

// Turns a position in the name table into the enumerator of that number, so the table must keep
// the order of Sound. Empty for an unknown name, which leaves the fallback to the caller.
std::optional<Sound> sound_named(std::string_view name) {
    const auto found = std::ranges::find(sound_names, name);
    if (found == sound_names.end()) return std::nullopt;
    return static_cast<Sound>(found - sound_names.begin());
}

constexpr std::array layers{snd_bgm1, snd_bgm2, snd_bgm3, snd_bgm4};
constexpr Sound base_layer = snd_bgm1;
constexpr Sound boss_layer = snd_bgm3;

struct Mix {
    MusicState state;
    std::array<double, layers.size()> gains;
    double fade_seconds;
};

// clang-format off
constexpr auto mixes = std::to_array<Mix>({
    //            base fight boss shop
    {bgm_title,  {1,   0,    0,   0}, 1},
    {bgm_battle, {1,   1,    0,   0}, 1},
    {bgm_boss,   {1,   1,    1,   0}, 1},
    {bgm_shop,   {1,   1,    0,   1}, 1},
    {bgm_slow,   {0.1, 1,    0.8, 0}, 0.1},
});
// clang-format on

void restart_stopped_layers() {
    for (const Sound layer : layers) {
        if (mixer().is_playing(layer)) continue;
        mixer().loop(layer);
        // A restarted layer begins silent, so it isn't heard until a mix raises it.
        mixer().fade(layer, 0, 0);
    }
}

void fade_to(const Mix& mix, double volume) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Slow motion thins what is playing; it must not bring a boss's drums into an ordinary fight.
        if (mix.state == bgm_slow && layers[i] == boss_layer && mixer().gain(boss_layer) <= 0) continue;
        mixer().fade(layers[i], mix.gains[i] * volume, mix.fade_seconds);
    }
}

}  // namespace

// Sets the gain before each play and without a fade, so a changed volume applies from the next
// effect on.
void SC_Sound(Sound sound, double pitch) {
    mixer().fade(sound, app().sound_gain, 0);
    mixer().play(sound, pitch);
}

// Tries a borrowed voice, then the sound named after the id, such as ev_gun_7 for gun 7, and last
// ev_gun_1.
void sound_gun(int gun_id) {
    if (const auto* voice = borrowed_voice(gun_id))
        return play_varied(voice->shot, voice->shot_pitch, gun_pitch_spread);
    play_varied(sound_named("ev_gun_" + std::to_string(gun_id)).value_or(ev_gun_1), own_shot_pitch, gun_pitch_spread);
}

void sound_gunre(int gun_id) {
    if (const auto* voice = borrowed_voice(gun_id)) {
        play_varied(voice->reload, voice->reload_pitch, gun_pitch_spread);
    } else if (const auto own = sound_named("ev_reload_" + std::to_string(gun_id))) {
        play_varied(*own, own_reload_pitch, gun_pitch_spread);
    } else {
        SC_Sound(ev_reload_1, own_reload_pitch);
    }
}

void snd_play(int gun_id, GunSound kind) { kind == sfx_shot ? sound_gun(gun_id) : sound_gunre(gun_id); }

void snd_play(CoinSound) { app().coin_chain.ring(); }

void snd_play(HitSound id) {
    play_varied(id == HitSound::resisted ? hit_resisted : pick({hit_smack, hit_thud, hit_crack}), 1.2, 0.4);
}

void snd_play(FallSound id) { SC_Sound(id == FallSound::body ? fall_body : fall_head, 1); }

void snd_play(LandSound id) {
    constexpr std::array landings{land_step, land_soft, land_scuff, land_jump, land_heavy};
    // A negative id becomes a huge index here, so it too plays as a step. The list above must keep
    // the order of LandSound.
    const auto index = static_cast<std::size_t>(id);
    play_varied(index < landings.size() ? landings[index] : land_step, 1.2, 0.2);
}

void snd_play(UiSound id) {
    switch (id) {
        case UiSound::bullet_blocked: return play_varied(bullet_block, 1, 0.5);
        case UiSound::show_ends: return play_varied(show_end, 1.1, 0.1);
        case UiSound::window_opens: return SC_Sound(ui_open, 1.1);
        case UiSound::button_pressed: return SC_Sound(ui_press, 1.1);
        case UiSound::item_drops: return SC_Sound(item_drop, 1.1);
        case UiSound::critical_hit: return;
        case UiSound::outfit_knocked_off: return play_varied(bullet_block, 0.5, 0.1);
        case UiSound::counter_ticks: return SC_Sound(ui_tick, 1.3);
        case UiSound::confirmed: return SC_Sound(ui_confirm, 1.1);
        case UiSound::shop_left: return SC_Sound(shop_leave, 1.1);
    }
}

void snd_play(EffectSound id) {
    switch (id) {
        case EffectSound::black_hole: return SC_Sound(black_hole, 0.5);
        case EffectSound::rage: return SC_Sound(power_surge, 0.7);
        case EffectSound::spirit_summoned: return play_varied(spirit_summon, 1.1, 0.1);
        case EffectSound::rune_struck: return play_varied(rune_strike, 1.1, 0.1);
        case EffectSound::freeze: return play_varied(freeze, 1, 0.1);
        case EffectSound::ring_breaks: return play_varied(ring_break, 1.7, 0.1);
        case EffectSound::angel_heals: return play_varied(blessing, 1.5, 0.1);
        case EffectSound::attack_drained: return play_varied(drain, 1.1, 0.1);
        case EffectSound::curse: return play_varied(curse, 1.1, 0.1);
        case EffectSound::burn: return play_varied(burn, 1.1, 0.2);
        case EffectSound::poison: return play_varied(poison, 1.1, 0.2);
        case EffectSound::heal: return play_varied(heal, 1.1, 0.2);
        case EffectSound::attack_up: return SC_Sound(attack_up, 1.3);
        case EffectSound::werewolf: return play_varied(wolf_growl, 0.5, 0.2);
        case EffectSound::gust: return play_varied(gust, 1.1, 0.2);
    }
    // Each named effect has returned by now, so this sounds for any other number.
    SC_Sound(bullet_block, 2);
}

// Counts from the latest step in pitch. After a step at tick 0, a coin at tick 1 is silent, one at
// tick 2 sounds at the current pitch, and one at tick 3 sounds, then raises the pitch and restarts
// the lapse.
void CoinChain::ring() {
    constexpr int chain_ticks = 30;
    constexpr double pitch_step = 0.04;
    constexpr double top_pitch = 1.2;

    const int ticks_since_step = chain_ticks - lapse_.left();
    // Only the pitch that is heard is capped; coinPitch climbs on. From 0.8, ten steps of 0.04
    // reach the cap.
    if (ticks_since_step >= 2) SC_Sound(coin, std::min(coinPitch, top_pitch));
    if (ticks_since_step >= 3) {
        coinPitch += pitch_step;
        lapse_.set(chain_ticks);
    }
}

void CoinChain::tick() {
    if (lapse_.tick()) coinPitch = first_pitch;
}

void BGM_MSG(MusicState state) { app().music.mix(state, app().music_gain); }

// Restarting comes first because it sets a layer's gain to 0, which would undo the fade. Aligning
// comes last because a restarted layer is out of step with the rest. A state without a mix, such
// as bgm_start, leaves the other gains alone.
void Music::mix(MusicState state, double volume) {
    restart_stopped_layers();
    if (const auto found = std::ranges::find(mixes, state, &Mix::state); found != mixes.end()) fade_to(*found, volume);
    align_layers();
}

void Music::tick() {
    if (!resync_.tick()) return;
    if (!mixer().is_playing(base_layer)) {
        mixer().loop(base_layer);
        // Resumes where the base layer was last seen; otherwise align_layers would read the fresh
        // loop's position and pull the other layers back to it.
        mixer().seek(base_layer, snd_bgm1_tp);
    }
    align_layers();
    resync_.set(resync_ticks);
}

// Reads the base layer's position once and gives it to every layer, then keeps it for tick to
// resume from.
void Music::align_layers() {
    snd_bgm1_tp = mixer().position(base_layer);
    for (const Sound layer : layers) mixer().seek(layer, snd_bgm1_tp);
}

}  // namespace td
