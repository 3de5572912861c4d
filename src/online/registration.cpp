/*
 * Obtains the player's id by sending a name to the score server and storing the id and name that
 * come back. `start` makes the first attempt; `hear` sorts each answer into a refused name, which
 * opens the prompt and leads through `on_prompt` to another attempt, a failure, or a `welcome`.
 * Offline play keeps trying silently on a timer. `db_ok` marks a registered player, and `msg`
 * holds the id of the open prompt.
 */
#include "online/registration.h"

#include "frame/text_layout.h"
#include "hub/collection.h"
#include "online/net.h"
#include "online/requests.h"
#include "online/wire/form.h"
#include "online/wire/json.h"
#include "run/controller.h"

namespace td {
namespace {

/// The server answers it with a name of its own choosing.
constexpr std::string_view placeholder_name = "123456789012";
constexpr int ticks_between_attempts = 10 * ticks_per_second;

/// A registration can be settled in the middle of a run, which must go on.
void let_title_show() {
    system* const run = find<system>();
    if (run && run->pp == system::phase_name_prompt) run->pp = system::phase_title;
}

void fail(bool silent) {
    if (silent) return;
    net_close_info();
    s_call_info(info_confirm, "请检查网络,保证网络畅通\n点击确定再次通信数据。\n点击取消离线进行游戏")
        .answers_to(online(), back_register);
}

}  // namespace

void Registration::start() {
    if (old_to_new()) return;

    if (online().d_name.empty()) {
        s_db_initial();
        online().d_name = placeholder_name;
        SC_INI_STR_W("d_name", placeholder_name);
    } else {
        // A stored name without an id, as a first start that got no answer leaves behind, still
        // has to register.
        db_ok = s_netisok();
    }
    db_ok ? net_getCenter() : net_initial();
}

/// Players from before the present registration have a name of their own but no "isNewUser". They register anew.
bool Registration::old_to_new() {
    const std::string& name = online().d_name;
    if (SC_INI_R("isNewUser", 0) != 0 || name.empty() || name == placeholder_name) return false;

    SC_INI_W("d_continue", 0);
    // `db_ok` is still false here even if an old id is stored, so a good answer reaches `welcome`,
    // which sets "isNewUser" and so ends these attempts.
    net_initial();
    return true;
}

void Registration::retry_or_play_offline(bool retry) {
    if (retry) {
        net_initial();
        open_waiting_box();
    } else {
        net_close_info();
        let_title_show();
        silent_attempt_.set(ticks_between_attempts);
    }
}

void Registration::run_timers() {
    // Returning here leaves the timer unset, so the attempts stop once there is an id.
    if (!silent_attempt_.tick() || s_netisok()) return;
    // While a name prompt is open nothing is sent, but the timer is set again.
    if (msg == no_request) send(/*silent=*/true);
    silent_attempt_.set(ticks_between_attempts);
}

void Registration::on_prompt(const PromptAnswer& answer) {
    if (answer.id != msg) return;
    // Cleared before asking again, because `ask_for_name` stores the new prompt's id here.
    msg = no_request;
    if (!answer.accepted || answer.text.empty()) return ask_for_name("请输入名字，否则将非法处决你！");

    const std::string name = str_mgc(std::string(first_characters(answer.text, longest_name)));
    if (name.find('*') != std::string::npos) return ask_for_name("当前名字包含敏感词");

    online().d_name = name;
    net_initial();
}

void Registration::net_initial() { send(/*silent=*/false); }

void Registration::send(bool silent) {
    online().exchange.get("register/?" + Form().add("name", online().d_name).add("mac", "").text(),
                          {silent ? RequestKind::initial_hide : RequestKind::initial,
                           [this, silent](const Json& answer) { hear(answer, silent); }, [silent] { fail(silent); }});
}

void Registration::hear(const Json& answer, bool silent) {
    net_close_info();
    const auto code = answer["code"].number();
    // A refused name opens the prompt even after a silent attempt; only failures are kept quiet.
    if (code && *code != 0) return ask_for_name("当前名字已存在或者有非法字符");

    const std::string id = answer["uuid"].text().value_or("");
    const std::string name = answer["name"].text(longest_served_name).value_or("");
    if (!code || id.empty() || id == "er" || name.empty()) return fail(silent);
    // A silent attempt and an open one can overlap; the later answer must not replace the id just
    // accepted.
    if (!db_ok) welcome(id, name);
}

void Registration::welcome(const std::string& id, const std::string& name) {
    db_ok = true;
    online().d_net_id = id;
    online().d_name = name;
    // Before the name, lest an interrupted start leave an old player behind, and before the upload, lest a restore do.
    SC_INI_W("isNewUser", 1);
    SC_INI_STR_W("d_net_id", id);
    SC_INI_STR_W("d_name", name);

    s_call_info(info_message, name + ",\n欢迎来到KAV的世界！");
    let_title_show();
    net_save();
    net_getCenter();
}

void Registration::ask_for_name(std::string_view complaint) {
    devices().prompts.show_message(complaint);
    msg = devices().prompts.ask_text("取一个名字开始你的旅程(最多10个字)", "");
}

}  // namespace td
