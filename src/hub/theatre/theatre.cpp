/*
 * Runs the theatre screen: it opens the floors, shows and services, then in each step eases the
 * visuals, reads the controls, advances the shows and acts on answered boxes. Clicks go through
 * hub_button, which either acts at once or opens a box whose callback comes back later to act_on.
 * Stars for a bought show are paid just before it is booked, on both of those routes. While fading
 * in, under an open box or when leaving, input is refused; leaving ends in a change of room once
 * the screen has faded.
 */
#include "hub/theatre/theatre.h"

#include "build_settings.h"
#include "frame/app.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/effects/particles.h"
#include "frame/notice.h"
#include "frame/rooms.h"
#include "frame/slots.h"
#include "hub/screens/dictionary.h"
#include "hub/screens/manual.h"
#include "hub/screens/settings_screen.h"
#include "hub/theatre/mascot/mascot.h"
#include "hub/theatre/stage/scenery.h"
#include "online/ads.h"
#include "online/net.h"
#include "online/requests.h"

namespace td {
namespace {

constexpr int first_config_read = 100;
constexpr int config_read_pause = 3000;

/// The box that asks about interrupting a show says, by its callback, which of these is to follow.
constexpr std::array shows_on_sale{show_gun, show_outfit, show_training};

// Relies on the callbacks from back_stop_show on standing in the order of the list: show_outfit is
// second and gives back_stop_show + 1. The show must be in the list.
Callback callback_for(Show show) {
    return static_cast<Callback>(back_stop_show + (std::ranges::find(shows_on_sale, show) - shows_on_sale.begin()));
}

void show_manual_on_first_visit() {
    if (SC_INI_R("first", 0) != 0) return;
    create<obj_ui_guide>();
    SC_INI_W("first", 1);
}

void show_update_notes() { s_call_notice(notice_news, online().News); }

}  // namespace

void sys_level::on_create() {
    // The count includes this instance, so a second theatre removes itself here before it creates
    // or starts anything.
    if (count<sys_level>() > 1) return destroy();
    depth = depths::theatre;
    alpha = 0;

    create<ui_backDraw>();
    create<obj_talvio>({180, 2300});
    hero_floor.open();
    shows.open();
    upbox_c = shows.cca;
    counter_.show_balance_at_once();
    BGM_MSG(bbgm);

    show_unrewarded_ad("banner", ad_banner);
    if (app().get_center_time < 0) net_get_center_hide();
    FrontDesk::fetch_mail_silently();
    read_config();
    show_manual_on_first_visit();
    for (const AdOffer* offer : {&free_show_offer, &free_stars_offer}) offer->date_if_never_watched();

    // The config has just been read above; this shorter first wait repeats that soon, and
    // run_timers then keeps to the longer pause.
    config_timer_.set(first_config_read);
    sky_star_timer_.set(1);
}

void sys_level::run_timers() {
    shows.run_timers();
    if (config_timer_.tick()) {
        read_config();
        config_timer_.set(config_read_pause);
    }
    if (sky_star_timer_.tick()) {
        emit(_p_OBJ, _p_bg_star, {random_real(screen_width), random_real(1920, 1970)});
        sky_star_timer_.set(random_int(5, 15));
    }
}

void sys_level::step() {
    // The clock and the buttons wait for the fade-in, which at 0.05 a tick takes 20 ticks. Once
    // leaving lowers alpha the clock stops too.
    if (at_least(alpha, 1)) {
        atime += 0.02;
        buttons_.pop_in();
    }
    upbox_c = SC_V_TO(upbox_c, shows.cca, 1);
    btime += std::sin(atime) / 500;
    hero_floor.tick(atime);
    poster_.tick();
    counter_.tick();
    curtain.tick(shows.changing_scene());
    // From here on a leaving theatre handles no input, shows or answers, while the curtain and
    // counters above keep moving.
    if (pp == State::leaving) return fade_out();

    alpha = SC_V_TO(alpha, 1, 0.05);
    read_controls();
    shows.step();
    desk_.tick();
    show_update_notes_once();
    if (const auto reply = take_answer()) act_on(*reply);
}

void sys_level::grant_free_show() {
    SC_Sound(Sound::ui_purchase, 1.3);
    shows.book_free_show();
}

void sys_level::read_config() {
    promotions.hub_read_config();
    // Reopens the check for update notes after a read that finds a net time above 0; otherwise the
    // check stays shut.
    notice_ok = online().nettime > 0;
}

void sys_level::show_update_notes_once() {
    if (!notice_ok || exists<par_ui>()) return;
    notice_ok = false;
    if (SC_INI_R("nKAVCODE", 0) == version_code) return;
    // Saved before the notes are shown, so one version brings them up by itself once.
    SC_INI_W("nKAVCODE", version_code);
    show_update_notes();
}

void sys_level::fade_out() {
    // From full alpha this lasts about 17 ticks, and the room changes in the last of them.
    alpha -= 0.06;
    if (above(alpha, 0)) return;
    game().g_mode = mode_normal;
    BGM_MSG(bgm_title);
    go_to_ui_room();
}

bool sys_level::takes_input() const {
    return at_least(alpha, 1) && pp == State::open && !exists<par_ui>() && !exists<par_info>() && !desk_.taping();
}

/// A button that isn't on offer takes no press, and so hides nothing that lies under it.
bool sys_level::offers(HubButton button) const {
    using enum HubButton;
    const bool panel_open = hero_floor.panel.show_ability;
    // This test and the next compare enumerators, so HubButton must keep gun_book to news and
    // raise_0 to item_card as unbroken runs.
    if (gun_book <= button && button <= news) return !panel_open && StarCounter::clearance(centre_of(button)) > 0;
    if (raise_0 <= button && button <= item_card) return panel_open;
    switch (button) {
        case skip: return shows.fighting();
        case gift: return !shows.fighting() && ad_isopen();
        case choose_hero: return !hero_floor.hero.chosen();
        case item_switch: return panel_open && hero_floor.hero.canbe_use != SignatureItem::not_earned;
        default: return true;
    }
}

void sys_level::read_controls() {
    // Offers are renewed before tracking, so a button that has just gone out of use cannot take
    // this tick's press.
    for (int i = 0; i < hub_button_count; ++i) buttons_.offer(HubButton{i}, offers(HubButton{i}));
    const auto clicked = buttons_.track(takes_input());
    if (!takes_input()) {
        // Forgets a press that was under way, so that its release after a box closes is not taken
        // for a tap.
        pressed_at_.reset();
        return stops.let_go();
    }

    const Touch& finger = input().pointer();
    const Vec2 at = set_s_xy(finger.at);
    // A press on a button starts neither a drag of the view nor a tap on the poster.
    if (finger.pressed && !buttons_.under_pointer()) {
        pressed_at_ = at;
        stops.press(at);
    }
    if (finger.released && pressed_at_) {
        stops.release(at);
        if (!hero_floor.panel.show_ability) poster_.tap(*pressed_at_, at, *this);
        pressed_at_.reset();
    }
    if (clicked) hub_button(*clicked);
    stops.move_view();

    if (input().back_pressed) ask_to_leave();
    if (input().space_pressed) show_phy = !show_phy;
}

void sys_level::hub_button(HubButton button) {
    using enum HubButton;
    switch (button) {
        case exit: ask_to_leave(); break;
        case sign_in: FrontDesk::tell_daily_reward(); break;
        case question: desk_.ask_for_question(); break;
        case tip: desk_.ask_for_tip(); break;
        case music: change_music(); break;
        case gun_draw: buy_show(show_gun); break;
        case outfit_draw: buy_show(show_outfit); break;
        case training: buy_show(show_training); break;
        case gun_book: open_dictionary(sys_dic::Tab::guns); break;
        case boss_book: open_dictionary(sys_dic::Tab::bosses); break;
        case outfit_book: open_dictionary(sys_dic::Tab::outfits); break;
        case mailbox: desk_.claim_mail(); break;
        case settings: create<ui_setting>(); break;
        case manual: create<obj_ui_guide>(); break;
        case news: show_update_notes(); break;
        case skip: buy_skip(); break;
        case gift: free_show_offer.create_iap(*this); break;
        case previous_hero: hero_floor.browse(-1); break;
        case next_hero: hero_floor.browse(1); break;
        case choose_hero: hero_floor.choose_or_unlock(*this); break;
        case abilities: toggle_abilities(); break;
        case raise_0: hero_floor.hero.raise(0); break;
        case raise_1: hero_floor.hero.raise(1); break;
        case raise_2: hero_floor.hero.raise(2); break;
        case raise_3: hero_floor.hero.raise(3); break;
        case item_card: hero_floor.open_item(); break;
        case item_switch: hero_floor.hero.switch_item(); break;
    }
}

void sys_level::act_on(Reply reply) {
    if (reply.answer != answer_ok) return;
    if (reply.callback == back_leave_show) return leave();
    if (reply.callback == back_hero_unlock) return hero_floor.hero.unlock();
    if (reply.callback == back_ad_free_stars) return free_stars_offer.watch();
    if (reply.callback == back_ad_free_draw) return free_show_offer.watch();

    // The balance was checked at the press, and nothing spends stars while the box is open.
    for (const Show show : shows_on_sale) {
        if (reply.callback != callback_for(show)) continue;
        pay(show_price);
        shows.book(show);
    }
}

void sys_level::buy_show(Show show) {
    if (shows.changing_scene() || !can_afford(show_price)) return;
    // With a show under way nothing is paid or booked until the box is answered with a yes; any
    // other answer leaves the show running.
    if (shows.starting != show_none) {
        s_call_info(info_confirm, "正在进行演出\n如果打断无法获得奖励\n是否打断演出？")
            .answers_to(*this, callback_for(show));
        return;
    }
    pay(show_price);
    show_spending();
    shows.book(show);
    talvio_talk(300, show == show_training ? "训练开始！冠军升的级数 =\n1～(击倒数+顶部加成)\n再加上限时训练提升！"
                                           : "好戏开场啦！谁站到最后，\n谁的宝贝就归你！");
}

void sys_level::buy_skip() {
    if (!can_afford(skip_price)) return;
    change_stars(-skip_price);
    show_spending();
    shows.skip();
}

void sys_level::change_music() {
    // Steps through the enumerators from bgm_battle up to bgm_shop, then wraps round.
    bbgm = bbgm == bgm_shop ? bgm_battle : static_cast<MusicState>(bbgm + 1);
    BGM_MSG(bbgm);
    snd_play(UiSound::button_pressed);
}

void sys_level::toggle_abilities() {
    hero_floor.toggle_panel();
    if (hero_floor.panel.show_ability) stops.vt = vt_board;  // The only stop that shows the whole panel.
}

void sys_level::ask_to_leave() {
    if (shows.starting == show_none) return leave();
    s_call_info(info_confirm, "正在进行演出\n如果退出无法获得奖励\n是否继续？").answers_to(*this, back_leave_show);
}

void sys_level::leave() {
    // Just marks the state: step then hands over to fade_out, and with takes_input false no second
    // request gets through.
    pp = State::leaving;
    SC_Sound(Sound::ui_back, 1.1);
}

}  // namespace td
