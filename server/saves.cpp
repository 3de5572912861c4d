/*
 * Stores players' cloud saves and hands one over in exchange for a typed code that works once.
 * Saves pass through `keep_save`, which checks their letters, whether they come by an upload or
 * along with another command. `new_transfer_code` writes a code with its expiry, and
 * `download_save` spends it and answers with the owner's secret id, name and save. Nothing here
 * commits, so the caller must hold the transaction open and commit it.
 */
#include "server/saves.h"

#include <algorithm>

namespace td::server {
namespace {

// A code is read out and typed by hand, so it has no I, O, 0 or 1. Twelve letters make 60 bits.
constexpr std::string_view code_alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::size_t code_length = 12;

/// Base64, with "!" for "+" and "-" for "/".
bool is_save_letter(char letter) {
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') ||
           letter == '!' || letter == '-' || letter == '=';
}

/// Forgives lower case and stray spaces.
std::string code_as_issued(std::string_view typed) {
    std::string code;
    for (const char letter : typed) {
        if (letter != ' ') code += letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return code;
}

}  // namespace

void keep_save(const Context& context, Player player, const Form& form) {
    const std::string_view save = form.text_or_empty("save");
    if (save.empty()) return;
    if (!std::ranges::all_of(save, is_save_letter)) throw Form::bad_value("save");
    context.db.run("REPLACE INTO saves VALUES (?, ?, ?)", player, save, context.now.unix_time());
}

std::string new_transfer_code(const Context& context, Player player, std::chrono::seconds life) {
    // `download_save` takes for granted that a code's owner has a save, so no code is issued
    // without one.
    if (!context.db.value<bool>("SELECT 1 FROM saves WHERE player = ?", player)) {
        throw std::invalid_argument("that player has no cloud save");
    }
    std::string code = context.random_text(code_alphabet, code_length);
    context.db.run("REPLACE INTO transfer_codes VALUES (?, ?, ?)", player, code, (context.now + life).unix_time());
    return code;
}

Json upload_save(const Context& context, const Form& form) {
    const Player player = authenticate(context, form);
    // `keep_save` passes over an empty save in silence, which here would answer "ok" with nothing
    // stored.
    if (form.text("save").empty()) throw Form::bad_value("save");
    keep_save(context, player, form);
    return {{"code", "ok"}, {"savetime", context.now.text()}};
}

Json download_save(const Context& context, const Form& form) {
    // Finding and deleting the code in one statement makes it work once. A code whose `expires_at`
    // equals the present second no longer counts.
    const auto owner =
        context.db.value<Player>("DELETE FROM transfer_codes WHERE code = ? AND expires_at > ? RETURNING player",
                                 code_as_issued(form.text("sid")), context.now.unix_time());
    if (!owner) return nullptr;

    constexpr Sql owned = "SELECT secret, name, save FROM players JOIN saves ON player = id WHERE id = ?";
    const auto [secret, name, save] = context.db.row<std::string, std::string, std::string>(owned, *owner).value();
    return {{"uuid", secret}, {"name", name}, {"save", save}};
}

}  // namespace td::server
