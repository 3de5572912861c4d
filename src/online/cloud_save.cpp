// The settings file is the master copy. The server keeps the latest upload, which flows back only by a transfer code.

#include "hub/screens/settings_screen.h"
#include "online/net.h"
#include "online/requests.h"
#include "online/wire/form.h"
#include "online/wire/json.h"
#include "online/wire/save_text.h"
#include "online/wire/server_time.h"

namespace td {
namespace {

void note_upload_time(const Json& answer) {
    const auto time = s_time(answer["savetime"].text().value_or(""));
    if (!time) return;
    SC_INI_W("savetime", *time);
    if (ui_setting* const screen = find<ui_setting>()) screen->read_profile();
}

void report_wrong_code() { s_call_info(info_message, "继承码有误，请联系客服"); }

void restore(const Json& answer) {
    if (answer.is_null()) return report_wrong_code();
    const std::string save = answer["save"].text(Json::max_bytes).value_or("");
    if (save.empty()) return;

    const auto file = url_64decode(save);
    if (!file || !settings().replace_whole_text(*file)) return report_wrong_code();

    // The player may have been renamed since the upload.
    if (const auto name = answer["name"].text(longest_served_name)) SC_INI_STR_W("d_name", *name);
    online().end_service(net::Ending::leave, "继承成功，请重新启动游戏");
}

}  // namespace

std::string sys_up_save() { return url_64encode(settings().whole_text()); }

void net_save() {
    if (!s_netisok()) return;
    online().exchange.post_user(Form().add("cmd", "upload").add("uuid", online().d_net_id).add_save(sys_up_save()),
                                {RequestKind::postsave, note_upload_time, fail_silently});
}

void net_set_self(std::string_view code) {
    if (!s_netisok()) return;
    online().exchange.post_user(Form().add("cmd", "download").add("uuid", "0").add("sid", code),
                                {RequestKind::getself, restore});
}

}  // namespace td
