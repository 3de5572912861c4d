/*
 * Registers players, changes their names and signatures, and turns the secret in a request into a
 * `Player`. Registration draws that secret at random and returns it as `uuid`, the field in which
 * later requests carry it. Renaming and signing resolve it through `authenticate` before they look
 * at anything else, so an unknown secret ends the request there.
 */
#include "server/players.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace td::server {
namespace {

/// What the game registers under when the player has not chosen a name yet.
constexpr std::string_view placeholder_name = "123456789012";
// Counted in characters, not bytes. The placeholder has twelve, so nobody can take it as a real
// name.
constexpr std::size_t max_name_length = 10;
constexpr std::size_t max_signature_length = 50;
constexpr std::size_t secret_length = 32;  // Hexadecimal digits: 128 bits.

// Each word here and in `animals` has two characters. With the joining 的 that makes five, which
// leaves five of the ten allowed for the number.
constexpr std::array tempers = {"勇敢", "机灵", "沉着", "快乐", "安静", "敏捷", "好奇", "认真",
                                "从容", "热心", "淘气", "幸运", "倔强", "温柔", "神气", "悠闲"};
constexpr std::array animals = {"松鼠", "海豹", "刺猬", "狐狸", "企鹅", "水獭", "白鹭", "熊猫",
                                "羚羊", "海豚", "山雀", "雪豹", "浣熊", "河马", "壁虎", "小鹿"};

std::optional<Player> find_by_name(const Context& context, std::string_view name) {
    return context.db.value<Player>("SELECT id FROM players WHERE name = ?", name);
}

bool is_allowed_name(std::string_view name) {
    // The byte is taken as unsigned because the bytes of a Chinese character are negative where
    // `char` is signed, and would all pass for control characters.
    const auto is_control = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    const bool is_blank = name.find_first_not_of(' ') == std::string_view::npos;
    return !is_blank && character_count(name) <= max_name_length && std::ranges::none_of(name, is_control);
}

/// A name such as "勇敢的松鼠42".
std::string invent_name(const Context& context) {
    const char* const temper = tempers[context.random() % tempers.size()];
    const char* const animal = animals[context.random() % animals.size()];
    // Starts somewhere from 1 to 999 and counts up, beyond 999 if need be, until the name is free.
    for (std::uint32_t number = 1 + context.random() % 999;; ++number) {
        std::string name = fmt::format("{}的{}{}", temper, animal, number);
        if (!find_by_name(context, name)) return name;
    }
}

}  // namespace

Player authenticate(const Context& context, std::string_view secret) {
    if (const auto player = context.db.value<Player>("SELECT id FROM players WHERE secret = ?", secret)) return *player;
    throw Refusal(Refusal::unknown_player, "unknown player");
}

Player authenticate(const Context& context, const Form& form) { return authenticate(context, form.text("uuid")); }

Player player_named(const Context& context, std::string_view name) {
    if (const auto player = find_by_name(context, name)) return *player;
    // Not a `Refusal`, unlike an unknown secret in `authenticate`.
    throw std::invalid_argument(fmt::format("no player is named {}", name));
}

Json register_player(const Context& context, const Form& form) {
    const std::string_view wish = form.text("name");
    const std::string name = wish == placeholder_name ? invent_name(context) : std::string(wish);
    // A refused name is answered, not thrown: code 1, with `er` where the secret would be. An
    // invented name goes through the same checks.
    if (!is_allowed_name(name) || find_by_name(context, name)) return {{"code", 1}, {"uuid", "er"}, {"name", name}};

    const std::string secret = context.random_text("0123456789abcdef", secret_length);
    context.db.run("INSERT INTO players (secret, name) VALUES (?, ?)", secret, name);
    return {{"code", 0}, {"uuid", secret}, {"name", name}};
}

// For a free name `value_or` yields the player's own id, so only a name held by someone else is
// answered as taken.
Json rename_player(const Context& context, const Form& form) {
    const Player player = authenticate(context, form);
    const std::string_view name = form.text("name");
    if (!is_allowed_name(name)) return {{"code", "invalid"}};
    // Keeping one's own name is accepted, so that a rename whose answer was lost can be repeated.
    if (find_by_name(context, name).value_or(player) != player) return {{"code", "taken"}};

    context.db.run("UPDATE players SET name = ? WHERE id = ?", name, player);
    return {{"code", "ok"}};
}

Json set_signature(const Context& context, const Form& form) {
    const Player player = authenticate(context, form);
    const std::string_view signature = form.text("detail");
    if (character_count(signature) > max_signature_length) throw Form::bad_value("detail");

    context.db.run("UPDATE players SET signature = ? WHERE id = ?", signature, player);
    return {{"code", "ok"}};
}

}  // namespace td::server
