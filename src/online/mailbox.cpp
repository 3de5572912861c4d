#include "frame/slots.h"
#include "hub/collection.h"
#include "hub/theatre/theatre.h"
#include "online/net.h"
#include "online/requests.h"
#include "online/wire/form.h"
#include "online/wire/table.h"

namespace td {
namespace {

constexpr std::size_t most_mails = 100;

enum GiftKind { gift_stars = 1, gift_gun, gift_outfit };

/// A mail on its way to the player. The server hands it out only once, so it waits, through any change of room, until
/// the theatre is open; then it shows its message and grants its gift.
class net_item final : public Instance {
public:
    explicit net_item(const Json& mail) {
        lasting = true;
        read_into(get_details, mail["details"]);
        read_into(get_item, mail["item"]);
    }

    void step() override {
        if (!exists<sys_level>()) return;
        s_call_info(info_message, get_details);
        grant();
        destroy();
    }

private:
    void grant() const {
        const auto [kind, first, second] = get_item;
        switch (kind) {
            case gift_stars: return change_stars(std::max(first, 0));
            case gift_gun: return grant_levels(collect_gun_up, first, second);
            case gift_outfit: return grant_levels(collect_outfit_up, first, second);
            default: return;
        }
    }

    std::string get_details;                  ///< The message.
    std::array<int, 3> get_item{-1, -1, -1};  ///< A `GiftKind`, then the stars, or an id and its levels.
};

void net_getitem_do(const Json& answer, bool asked_by_player) {
    net_close_info();
    const std::vector<Json> mails = answer.entries(most_mails);
    for (const Json& mail : mails) {
        if (mail.is_object()) create<net_item>({}, mail);
    }
    if (asked_by_player && answer.is_array() && mails.empty() && exists<sys_level>()) {
        s_call_info(info_message, "没有可以领取的奖励。");
    }
}

void fetch_mail(bool asked_by_player) {
    const auto hear = [asked_by_player](const Json& answer) { net_getitem_do(answer, asked_by_player); };
    online().exchange.get("item/?" + Form().add("uuid", online().d_net_id).text(),
                          {RequestKind::getitem, hear, net_close_info});
}

}  // namespace

void net_get_item() {
    fetch_mail(/*asked_by_player=*/true);
    open_waiting_box();
}

void net_get_item_hide() { fetch_mail(/*asked_by_player=*/false); }

}  // namespace td
