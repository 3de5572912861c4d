/*
 * Runs the settings screen, from its button table and two volume sliders to the text the player
 * types. Each step feeds clicks to setting_button(), which acts at once or opens a question. An
 * agreed question comes back through act_on(), which may open the platform's text input, and
 * on_prompt() sends the result on. While a dialog or a text input is open, the screen ignores
 * buttons, sliders and the back key. Closing only starts the panel's fade; the volumes are stored
 * and the screen destroyed once it has gone.
 */
#include "hub/screens/settings_screen.h"

#include <fmt/chrono.h>

#include "assets/pictures.h"
#include "build_settings.h"
#include "frame/app.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/palette.h"
#include "frame/screen.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "frame/text_layout.h"
#include "frame/texts/texts.h"
#include "hub/screens/options.h"
#include "online/net.h"
#include "online/requests.h"

namespace td {
namespace {

constexpr int settings_title = 12;
constexpr int name_caption = 33;
constexpr int id_caption = 44;

constexpr int signature_rest = 1000;  ///< Ticks from one change of signature to the next.

// The label is a function, asked anew at every draw, so a caption follows its setting without
// being told of the change.
struct ButtonLayout {
    ui_setting::Button button;
    Vec2 centre;
    double radius;
    Pic picture;
    std::string_view (*label)();
};

using namespace std::string_view_literals;

// clang-format off
constexpr auto labelled_buttons = std::to_array<ButtonLayout>({
    {ui_setting::btn_rename,       {240,  350}, 60, Pic::btn_rename,       [] { return "更改名字"sv; }},
    {ui_setting::btn_signature,    {480,  350}, 60, Pic::btn_signature,    [] { return "更改签名"sv; }},
    {ui_setting::btn_controls,     {144,  750}, 70, Pic::btn_controls,     [] { return "操作模式"sv; }},
    {ui_setting::btn_transfer,     {288,  750}, 70, Pic::btn_transfer,     [] { return "继承存档"sv; }},
    {ui_setting::btn_hero_look,    {432,  750}, 70, Pic::btn_hero_look,    show_type_label},
    {ui_setting::btn_update,       {576,  750}, 70, Pic::btn_update,       [] { return "手动更新"sv; }},
    {ui_setting::btn_flash,        {144,  900}, 60, Pic::btn_flash,        flash_strength_label},
    {ui_setting::btn_window_size,  {288,  900}, 60, Pic::btn_window_size,  window_size_label},
    {ui_setting::btn_frame_rate,   {432,  900}, 60, Pic::btn_frame_rate,   frame_rate_label},
    {ui_setting::btn_bullets,      {576,  900}, 60, Pic::btn_bullets,      bullet_distinction_label},
    {ui_setting::btn_scene_colour, {144, 1050}, 60, Pic::btn_scene_colour, scene_colour_label},
});
// clang-format on

struct Slider {
    static constexpr double left = 200;
    static constexpr double length = 350;

    std::string_view name;
    double y;

    // Reaches 50 pixels past both ends of the track, so that 0% and 100% are easy to hit. The two
    // sliders' boxes must not overlap: at y 500 and 630 they cover 440 to 540 and 570 to 670.
    bool holds(Vec2 point) const { return SC_pointInBox(point, {150, y - 60, 600, y + 40}); }
    // An x of 375 gives (375 - 200) / 350 = 0.5; the clamp turns the margins beyond the track into
    // 0 and 1.
    static double value_at(Vec2 point) { return clamp01((point.x - left) / length); }

    void draw(Canvas& canvas, double value, double alpha) const {
        const PictureInfo& fill = info(Pic::slider_fill);
        const Vec2 start{left, y};
        canvas.sprite(Pic::slider_track, start, {.alpha = alpha});
        // The part is placed by its top left corner, hence the shift by the origin. Its width
        // includes origin.x, so the filled edge ends exactly under the knob: at 0.4 that is 200 +
        // 140 = 340.
        canvas.sprite_part(Pic::slider_fill, {0, 0, fill.origin.x + length * value, fill.height}, start - fill.origin,
                           {.alpha = alpha});
        canvas.sprite(Pic::slider_knob, start + Vec2{length * value, 0}, {.alpha = alpha});
        canvas.text(fmt::format("{}:{}%", name, whole(value * 100)), start + Vec2{length / 2, 46},
                    {.scale = 0.7, .alpha = alpha});
    }
};

constexpr Scale profile_scale{0.9, 0.8};

constexpr Slider music_slider{"音乐", 500};
constexpr Slider effects_slider{"音效", 630};

std::string setting_save_line() {
    // A time in 2015 stands for never: the game came out after it. Nor is a time past any calendar's reach shown.
    constexpr double never = 1'441'195'200;  // 2 September 2015, noon.
    constexpr double start_of_2015 = 1'420'070'400;
    constexpr double start_of_2016 = 1'451'606'400;
    const double savetime = SC_INI_R("savetime", never);
    // A missing "savetime" reads as `never`, which lies in 2015 and so ends up here too. The bound
    // of 1e11 seconds, over 3,000 years from 1970, is tested before the cast and the calendar
    // conversion, which could not be relied on for huge values.
    if (within(savetime, start_of_2015, start_of_2016 - 1) || std::abs(savetime) > 1e11) return "存档未上传";
    // gmtime applies no local time zone, so the line reads the same wherever the device is.
    return fmt::format("存档已上传 {:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(savetime)));
}

// The link is opened only if the server's version code is higher than this build's and a link has
// been given.
void look_for_update() {
    if (online().g_KAVCODE2 <= version_code) {
        s_call_info(info_message, "当前版本已为最新");
    } else if (!online().update_link().empty()) {
        devices().host.open_link(online().update_link());
    }
}

/// Sends what the player typed, unless the word filter objects to it.
void send_if_clean(std::string_view text, void (*send)(std::string_view), std::string_view objection) {
    // A name made of line breaks alone is empty by now and is dropped without a message.
    if (text.empty()) return;
    // The filter's verdict is read from the text it returns: a '*' in it counts as an objection.
    // What gets sent is the text as typed, not the filtered copy.
    if (str_mgc(std::string(text)).find('*') != std::string::npos) return devices().prompts.show_message(objection);
    send(text);
}

// Line breaks vanish without leaving a space, so "ab\r\ncd" becomes "abcd".
std::string on_one_line(std::string text) {
    std::erase_if(text, [](char letter) { return letter == '\n' || letter == '\r'; });
    return text;
}

}  // namespace

// A missing "name_first" reads as 0, so the change is free until some other value is stored there.
bool rename_is_free() { return SC_INI_R("name_first", 0) == 0; }

void ui_setting::on_create() {
    depth = depths::screens;
    buttons_.s_ui_btn_set(btn_close, {630, 100}, 80);
    for (const ButtonLayout& layout : labelled_buttons)
        buttons_.s_ui_btn_set(layout.button, layout.centre, layout.radius);
    snd_play(UiSound::window_opens);
    read_profile();
}

void ui_setting::read_profile() {
    name_str = fmt::format("{}{}", s_get_str(txt_star, name_caption), SC_INI_STR_R("d_name", "null"));
    id_str = fmt::format("{}{}", s_get_str(txt_star, id_caption), SC_INI_STR_R("d_net_id", "null"));
    detail_str = {SC_INI_STR_R("d_detail", "目前没有签名"),
                  {100, 212, 620, 274},
                  {.font = Font::t_font, .scale = 1.15, .colour = colours::silver}};
    save_str = setting_save_line();
}

// Must run each tick while the panel fades out, since the end of the fade is what stores the
// volumes and destroys the screen. The early return keeps a destroyed screen from handling more
// input.
void ui_setting::step() {
    panel_.step();
    if (panel_.gone()) {
        store_volumes();
        return destroy();
    }
    if (panel_.shown()) buttons_.pop_in();
    clock_ += 0.05;

    // Worked out once, before the buttons are handled, so a dialog opened by this tick's click
    // silences the screen from the next tick on.
    const bool listening = panel_.shown() && !exists<ui_info>() && taping == Typing::nothing;
    if (const auto clicked = buttons_.track(listening)) setting_button(static_cast<Button>(*clicked));
    // Called even when the screen is not listening, because that is what ends a drag in progress.
    // Without it, a drag would carry on after a dialog closes.
    move_sliders(listening);
    if (!listening) return;

    if (input().back_pressed) close();
    // Reached only while listening, so an answer is acted on after its dialog has gone. Answers
    // other than OK are taken and dropped.
    if (const auto reply = take_answer(); reply && reply->answer == answer_ok) act_on(reply->callback);
}

void ui_setting::close() {
    SC_Sound(Sound::ui_back, 1.1);
    panel_.close();
}

void ui_setting::store_volumes() const {
    SC_INI_W("music_gain", app().music_gain);
    SC_INI_W("sound_gain", app().sound_gain);
}

void ui_setting::setting_button(Button button) {
    switch (button) {
        case btn_close: return close();
        case btn_controls: return next_control_mode();
        case btn_hero_look: return next_show_type();
        case btn_update: return look_for_update();
        case btn_signature: return change_signature();
        case btn_flash: return next_flash_strength();
        case btn_window_size: return next_window_size();
        case btn_frame_rate: return next_frame_rate_display();
        case btn_bullets: return next_bullet_distinction();
        case btn_scene_colour: return next_scene_colour();
        // Nothing happens yet beyond the question: act_on() carries on if the player agrees, told
        // by the callback given here.
        case btn_transfer:
            s_call_info(info_confirm, "该功能暂未开放自助使用\n请加群联系客服获取继承码")
                .answers_to(*this, back_transfer_code);
            return;
        case btn_rename:
            snd_play(UiSound::button_pressed);
            // The price is written out in the text, so it has to be changed together with
            // rename_price.
            s_call_info(info_confirm, rename_is_free() ? "是否进行第一次免费改名" : "是否消耗500星星更改名字")
                .answers_to(*this, back_rename);
            return;
    }
}

void ui_setting::move_sliders(bool listening) {
    const Touch& pointer = input().pointer();
    // Only the start of a press decides whether it may slide. A press that began on a button never
    // moves a slider, even if the pointer is dragged onto one.
    if (pointer.pressed) sliding_ = !buttons_.hit(pointer.at);
    sliding_ = sliding_ && listening && (pointer.held || pointer.pressed);
    if (!sliding_) return;

    // The box under the pointer picks the slider at every tick, so one drag can leave the music
    // slider and go on with the effects slider.
    if (music_slider.holds(pointer.at)) {
        app().music_gain = Slider::value_at(pointer.at);
        BGM_MSG(bgm_shop);
    } else if (effects_slider.holds(pointer.at)) {
        app().sound_gain = Slider::value_at(pointer.at);
        // A drag comes through here every tick. The check lets the sample sound finish before it
        // starts again, so the new volume is heard without a stutter.
        if (!devices().mixer.is_playing(Sound::ui_confirm)) snd_play(UiSound::confirmed);
    }
}

// Callbacks other than the transfer code are treated as the rename, so a further question needs
// its own branch here.
void ui_setting::act_on(Callback agreed) {
    if (agreed == back_transfer_code) {
        net_save();
        ask_for(Typing::transfer_code, "请输入客服给您的继承码");
    } else if (rename_is_free() || get_v2s(slot_star) >= rename_price) {
        ask_for(Typing::name, "请输入需要更改的名字(最多10个字)");
    } else {
        s_call_info(info_message, "没有足够的星星");
    }
}

void ui_setting::change_signature() {
    snd_play(UiSound::button_pressed);
    if (signature_cool_down_.running()) {
        s_call_info(info_message, "请勿连续更改，请稍后再试");
    } else {
        // The wait begins as the input opens, so cancelling it or leaving it empty uses up the
        // wait as well.
        signature_cool_down_.set(signature_rest);
        ask_for(Typing::signature, "请输入你的签名(最多50字)");
    }
}

// Sets both halves of the state that on_prompt() needs: what is being typed, and which request the
// answer must belong to. Until that answer arrives, `taping` keeps the screen from listening.
void ui_setting::ask_for(Typing what, std::string_view caption) {
    taping = what;
    prompt_ = devices().prompts.ask_text(caption, "");
}

void ui_setting::on_prompt(const PromptAnswer& answer) {
    // Answers to other requests are passed over and leave the open input untouched.
    if (answer.id != prompt_) return;
    // Cleared before the answer is looked at, so a cancelled or empty one also gives the screen
    // its input back.
    const Typing typed = std::exchange(taping, Typing::nothing);
    if (!answer.accepted || answer.text.empty()) return;

    switch (typed) {
        case Typing::name:
            // Line breaks go before the cut, so they use up none of the allowed characters. The
            // signature below keeps its line breaks, and they count.
            return send_if_clean(first_characters(on_one_line(answer.text), longest_name), net_put_name,
                                 "当前名字包含敏感词");
        case Typing::signature:
            return send_if_clean(first_characters(answer.text, longest_signature), net_put_detail,
                                 "当前描述包含敏感词");
        // The code is sent exactly as typed, neither cut nor put through the word filter.
        case Typing::transfer_code: return net_set_self(answer.text);
        case Typing::nothing: return;
    }
}

void ui_setting::draw(Canvas& canvas) {
    const auto screen = canvas.on_screen();
    const double shown = panel_.alpha();
    draw_black_bg(canvas, 0.9 * shown);
    // Slides down from y -50 to 50 as the eased value goes from 0 to 1, with a sway of 3 pixels on
    // top.
    canvas.text(s_get_str(txt_star, settings_title),
                {screen_centre.x, -50 + 100 * sinpro(shown) + 3 * std::sin(clock_)}, {.scale = 1.3, .alpha = shown});
    draw_profile(canvas);
    draw_buttons(canvas);
    music_slider.draw(canvas, app().music_gain, shown);
    effects_slider.draw(canvas, app().sound_gain, shown);
}

// Has to match what draw() uses: a picture or scale added there needs its counterpart here.
void ui_setting::expect(Canvas& canvas) {
    // The plate is stretched unevenly, so the larger of its two scales, 0.9, is announced.
    canvas.expect(Pic::profile_plate, 0, std::max(profile_scale.x, profile_scale.y));
    for (const Pic slider : {Pic::slider_track, Pic::slider_fill, Pic::slider_knob}) canvas.expect(slider, 0, 1);
    // The buttons pop in from a tenth of their size once the screen is shown, and grow as they are pressed.
    const Buttons::Scales sizes;
    for (const double size : {Buttons::popping_in, sizes.rest, sizes.pressed}) {
        canvas.expect(Pic::spr_ui_btn, face_close, size);
        for (const ButtonLayout& layout : labelled_buttons) canvas.expect(layout.picture, 0, size);
    }
}

void ui_setting::draw_profile(Canvas& canvas) const {
    const double shown = panel_.alpha();
    canvas.sprite(Pic::profile_plate, {screen_centre.x, 195}, {.scale = profile_scale, .alpha = shown});
    canvas.text(name_str, {screen_centre.x, 152}, {.scale = 0.85, .alpha = shown, .fit = 440});
    canvas.text(id_str, {screen_centre.x, 192},
                {.font = Font::t_font, .scale = 1.15, .colour = col_red, .alpha = shown, .fit = 510});
    detail_str.draw(canvas, shown);
    canvas.text(save_str, {screen_centre.x, 1225},
                {.font = Font::t_font, .scale = 1.2, .colour = colours::silver, .alpha = shown});
}

void ui_setting::draw_buttons(Canvas& canvas) const {
    const double shown = panel_.alpha();
    canvas.sprite(Pic::spr_ui_btn, buttons_.at(btn_close),
                  {.frame = face_close, .scale = buttons_.scale(btn_close), .alpha = shown});
    for (const ButtonLayout& layout : labelled_buttons) {
        const double size = buttons_.scale(layout.button);
        canvas.sprite(layout.picture, layout.centre, {.scale = size, .alpha = shown});
        // The caption grows with its button. Its width limit of 136 stays below the 144 pixels
        // between neighbouring columns, so captions side by side don't touch.
        canvas.text(layout.label(), layout.centre + Vec2{0, 46},
                    {.anchor = Anchor::top, .scale = 0.85 * size, .alpha = shown, .spacing = 44, .fit = 136});
    }
}

}  // namespace td
