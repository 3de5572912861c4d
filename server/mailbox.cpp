/*
 * Stores gifts as rows of the `mail` table and hands them to the game oldest first, deleting each
 * row it hands out. Gift and message are both checked before the insert, so a bad one leaves no
 * row behind.
 */
#include "server/mailbox.h"

#include <fmt/core.h>

#include "server/catalogue.h"

namespace td::server {
namespace {

constexpr int max_stars = 1'000'000;
constexpr std::size_t max_message_length = 200;
/// Each mail opens a box of its own, so a long backlog comes in helpings.
constexpr int mails_per_answer = 20;

int within(int value, int most, std::string_view what) {
    if (value < 1 || value > most) throw std::invalid_argument(fmt::format("{} must be from 1 to {}", what, most));
    return value;
}

// The item is an array: kind, amount and -1 for stars, or kind, id and levels for a gun or an
// outfit.
Json item_of(const Gift& gift) {
    if (gift.kind == Gift::Kind::stars) return {gift.kind, within(gift.amount, max_stars, "stars"), -1};
    const int last_id = gift.kind == Gift::Kind::gun ? catalogue::guns : catalogue::outfits;
    return {gift.kind, within(gift.id, last_id, "the id"), within(gift.amount, catalogue::max_level, "levels")};
}

}  // namespace

void send_mail(const Context& context, Player player, const Gift& gift, std::string_view message) {
    // The limit counts characters, not bytes, so 200 Chinese characters pass although they take
    // 600 bytes.
    if (!is_text(message) || character_count(message) > max_message_length) {
        throw std::invalid_argument(fmt::format("a message is at most {} characters of UTF-8", max_message_length));
    }
    context.db.run("INSERT INTO mail (player, message, item) VALUES (?, ?, ?)", player, message, item_of(gift).dump());
}

Json collect_mail(const Context& context, const Form& form) {
    // With 45 mails waiting, successive calls return 20, 20 and 5.
    const auto waiting = context.db.rows<std::int64_t, std::string, std::string>(
        "SELECT id, message, item FROM mail WHERE player = ? ORDER BY id LIMIT ?", authenticate(context, form),
        mails_per_answer);

    Json mail = Json::array();
    for (const auto& [id, message, item] : waiting) {
        mail.push_back({{"uuid", std::to_string(id)}, {"details", message}, {"item", item}});
        context.db.run("DELETE FROM mail WHERE id = ?", id);
    }
    return mail;
}

}  // namespace td::server
