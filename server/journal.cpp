#include "server/journal.h"

#include "server/players.h"

namespace td::server {
namespace {

constexpr int entries_kept = 10'000;

/// A play log is one flat object. Deeper nesting is refused as it opens, before it can cost any stack.
Json parse_play_log(std::string_view text) {
    const auto refuse_nesting = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > 1) throw Form::bad_value("data");
        return true;
    };
    Json log = Json::parse(text, refuse_nesting, /*allow_exceptions=*/false);
    if (!log.is_object()) throw Form::bad_value("data");
    return log;
}

}  // namespace

Json keep_play_log(const Context& context, const Form& form) {
    // The game sends "uuid=<id>data=<log>" with no "&" between them, so both arrive as one value.
    constexpr std::string_view seam = "data=";
    const std::string_view both = form.text("uuid");
    const std::size_t id_length = both.find(seam);
    if (id_length == std::string_view::npos) throw Form::bad_value("data");

    const Player player = authenticate(context, both.substr(0, id_length));
    Json log = parse_play_log(both.substr(id_length + seam.size()));
    log.erase("pid");  // The secret id once more, which has no place in a log.

    context.db.run("INSERT INTO play_logs VALUES (NULL, ?, ?, ?)", player, log.dump(), context.now.unix_time());
    context.db.run("DELETE FROM play_logs WHERE id <= last_insert_rowid() - ?", entries_kept);
    return {{"code", "ok"}};
}

Json keep_feedback(const Context& context, const Form& form) {
    context.db.run("INSERT INTO feedback VALUES (NULL, ?, ?, ?)", form.text("name"), form.text("bug"),
                   context.now.unix_time());
    context.db.run("DELETE FROM feedback WHERE id <= last_insert_rowid() - ?", entries_kept);
    return {{"code", "ok"}};
}

}  // namespace td::server
