/*
 * Handles the mailbox, the reward reminder and the two daily forms. Opening a form yields the id
 * of a text prompt, which the desk keeps until `on_prompt` receives the answer with that id. A
 * written answer is posted and marked as sent in the settings, and that mark makes the form refuse
 * to open again. `tick` must run regularly, or a claimed mailbox stays blocked.
 */
#include "hub/theatre/front_desk.h"

#include <fmt/format.h>

#include "build_settings.h"
#include "frame/app.h"
#include "frame/dialog.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "hub/theatre/mascot/mascot.h"
#include "online/requests.h"

namespace td {
namespace {

constexpr int reward_days = 7;
constexpr int mail_pause = 10 * ticks_per_second;
constexpr double built_in_code_stars = 300000;

/// Something that the player may send once a day.
struct Form {
    // The setting that reads 0 until `send` writes 1.
    std::string_view sent_key;
    std::string_view prompt;
    std::string_view prefix;
    std::string_view thanks;
    std::string_view already_sent;

    // Returns `no_request` when today's form is already sent, so `taping` doesn't report a prompt.
    RequestId open() const {
        if (SC_INI_R(sent_key, 0) != 0) {
            s_call_info(info_message, std::string(already_sent));
            return no_request;
        }
        snd_play(UiSound::button_pressed);
        return devices().prompts.ask_text(prompt, "");
    }

    void send(const std::string& text) const {
        net_post_bug(std::string(prefix) + text);
        s_call_info(info_message, std::string(thanks));
        SC_INI_W(sent_key, 1);
    }
};

constexpr Form question{
    .sent_key = "msg_up",
    .prompt = "请输入你想问的问题",
    .prefix = "kav_QA",
    .thanks = "你的提问已经提交啦~\n每天都会抽选一些玩家的问题进行回答哦\n同时还会发放奖励呐！\n祝你好运！",
    .already_sent = "今天已经提问了哦，明天才能问的新问题",
};

constexpr Form tip{
    .sent_key = "msg_tips_up",
    .prompt = "请输入你想要提交的提示短语",
    .prefix = "kav_tips",
    .thanks = "你的提示短语已经提交啦~\n如果被选中为优秀提示的话\n将会在游戏里显示哦\n而且还会备注你的名字呢!",
    .already_sent = "今天提示短语已经提交啦~\n感谢您的游玩！",
};

/// The question box knows a few codes, which are neither sent nor counted.
void take_question(const std::string& text) {
    // The whole text must match; a question that merely contains a code is sent as usual.
    if (text == built_in_code) {
        change_stars(built_in_code_stars);
        s_call_info(info_message, "给你星星");
    } else if (text == "qoz") {
        s_call_info(info_message, "作弊模式");
    } else if (text != "fizz") {
        question.send(text);
    }
}

}  // namespace

void FrontDesk::fetch_mail_silently() {
    // This timer belongs to the app, and `claim_mail` neither checks nor sets it.
    if (app().mailbox_timer.running()) return;
    net_get_item_hide();
    app().mailbox_timer.set(100000 + random_int(0, 36000));
}

void FrontDesk::claim_mail() {
    if (getitme_time > 0) {
        s_call_info(info_message, "请不要多次请求哦~等一会儿再试试~");
        return;
    }
    net_get_item();
    getitme_time = mail_pause;
}

void FrontDesk::tell_daily_reward() {
    talvio_talk(200, "前七天每天都有星星拿，而且一天比一天多，记得来看我呀！");
    // With 2 days stored, 5 are left; from 7 on, the other message is shown.
    const int days_left = reward_days - stored_int("dayReward_new", 0);
    s_call_info(info_message, days_left > 0 ? fmt::format("还可以领取{}天的奖励哦\n每天奖励会多加500星星哦", days_left)
                                            : "您已经领取了七天的所有奖励了哦!");
}

void FrontDesk::ask_for_question() { msg = question.open(); }

void FrontDesk::ask_for_tip() { msg_tips = tip.open(); }

void FrontDesk::on_prompt(const PromptAnswer& answer) {
    // A cancelled or empty answer still closes the prompt below, but sends nothing and leaves the
    // day's form unused.
    const bool written = answer.accepted && !answer.text.empty();
    if (answer.id == msg) {
        msg = no_request;
        if (written) take_question(answer.text);
    } else if (answer.id == msg_tips) {
        msg_tips = no_request;
        if (written) tip.send(answer.text);
    }
}

void FrontDesk::tick() { getitme_time = std::max(0, getitme_time - 1); }

}  // namespace td
