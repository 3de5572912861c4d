// The player's name and signature, which change only once the server has taken them.

#include "frame/game.h"
#include "frame/slots.h"
#include "hub/screens/settings_screen.h"
#include "online/net.h"
#include "online/requests.h"
#include "online/wire/form.h"
#include "online/wire/json.h"

namespace td {
namespace {

constexpr int type_signature = 5;
constexpr int type_name = 6;

void report_failure() {
    net_close_info();
    s_call_info(info_message, "改名失败，请检查网络");
}

// Writes the setting first, then has an open settings screen read the profile again.
void store(std::string_view key, std::string_view text) {
    SC_INI_STR_W(key, text);
    if (ui_setting* const screen = find<ui_setting>()) screen->read_profile();
}

// A free rename costs no stars but sets `name_first`; otherwise `rename_price` is taken.
void charge_for_rename() {
    if (rename_is_free()) return SC_INI_W("name_first", 1);
    change_stars(-rename_price);
}

// An answer without a code counts as "er" and is reported as a network failure. Any other code but
// "ok" is a refusal, such as a name already in use. In both cases the name and the stars stay as
// they were.
void hear_rename(const Json& answer, const std::string& name) {
    const std::string code = answer["code"].text().value_or("er");
    if (code == "er") return report_failure();

    net_close_info();
    if (code != "ok") {
        s_call_info(info_message, "改名失败\n已有重名或其他异常");
        return;
    }
    online().d_name = name;                       // A ranking knows the player's row by it.
    const auto together = settings().together();  // The price and the name it buys.
    charge_for_rename();
    store("d_name", name);
}

void submit(int type, std::string_view key, std::string_view text, Awaited awaited) {
    const Form form = Form().add("cmd", "submit").add("type", type).add(key, text).add("uuid", online().d_net_id);
    online().exchange.post_user(form, std::move(awaited));
    open_waiting_box();
}

}  // namespace

void net_put_name(std::string_view name) {
    // The answer comes after the caller's view may have gone, so the lambda owns a copy of the
    // text, cut to `longest_name` characters.
    const auto hear = [kept = std::string(first_characters(name, longest_name))](const Json& answer) {
        hear_rename(answer, kept);
    };
    submit(type_name, "name", name, {RequestKind::putname, hear, report_failure});
}

void net_put_detail(std::string_view signature) {
    // The answer's content isn't read: its arrival is enough to store the signature.
    const auto hear = [kept = std::string(first_characters(signature, longest_signature))](const Json&) {
        net_close_info();
        store("d_detail", kept);
    };
    submit(type_signature, "detail", signature, {RequestKind::putdetail, hear, report_failure});
}

}  // namespace td
