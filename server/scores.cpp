/*
 * Takes in results, keeps a player's best in each mode and reads the bests back as own scores or
 * as a ranking. A result is checked on the way in, stored as its standing and turned back on the
 * way out, so the SQL compares with one less-than whatever the mode. `boards` ties the protocol's
 * keys to the modes for both readers.
 */
#include "server/scores.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "server/players.h"
#include "server/saves.h"

namespace td::server {
namespace {

// Below 2^53, about 9.007e15, so a double holds every whole result exactly and the cast in `json`
// can't overflow.
constexpr double max_result = 1e15;
constexpr int ranking_length = 100;

struct Board {
    Mode mode;
    std::string_view key;
    int no_record;
};

constexpr auto boards = std::to_array<Board>({
    {Mode::normal, "score", 0},
    {Mode::arcade, "score2", 0},
    {Mode::speed, "time", -1},
});

}  // namespace

Result Result::from_form(Mode mode, const Form& form) {
    const auto value = form.number<double>("score");
    const bool is_possible = (mode == Mode::speed ? value > 0 : value >= 0) && value <= max_result;  // NaN is not.
    if (!is_possible) throw Form::bad_value("score");
    return {mode, value};
}

Json Result::json() const { return value == std::floor(value) ? Json(static_cast<std::int64_t>(value)) : Json(value); }

Json rank_row(std::string_view name, const Result& result) {
    return {{"name", name}, {"score", result.json()}, {"uuid", ""}};
}

Json submit_score(const Context& context, const Form& form, Mode mode) {
    const Player player = authenticate(context, form);
    // A score of 500 is stored as -500. A later 700 gives -700, which is less and replaces it;
    // another 500 is not less, so the row keeps its earlier `reached_at`, which decides ties in
    // the ranking.
    context.db.run(R"(INSERT INTO bests VALUES (?, ?, ?, ?)
                      ON CONFLICT DO UPDATE SET standing = excluded.standing, reached_at = excluded.reached_at
                      WHERE excluded.standing < standing)",
                   player, mode, Result::from_form(mode, form).standing(), context.now.unix_time());
    // Runs whether or not the result was a best. A save with a bad letter throws, and the score is
    // undone with it.
    keep_save(context, player, form);
    return {{"code", "ok"}};
}

Json own_scores(const Context& context, const Form& form) {
    const Player player = authenticate(context, form);
    Json scores;
    for (const auto& [mode, key, no_record] : boards) {
        const auto best =
            context.db.value<double>("SELECT standing FROM bests WHERE player = ? AND mode = ?", player, mode);
        scores[key] = best ? Result::from_standing(mode, *best).json() : Json(no_record);
    }
    return scores;
}

Json ranking(const Context& context, const Form& form) {
    const auto board = std::ranges::find(boards, form.text("key"), &Board::key);
    if (board == boards.end()) throw Form::bad_value("key");

    // The order is that of the `ranking` index after `mode`, so SQLite can stop at the limit
    // without sorting.
    constexpr Sql leaders = R"(SELECT name, standing FROM bests JOIN players ON id = player
                               WHERE mode = ? ORDER BY standing, reached_at, player LIMIT ?)";
    Json list = Json::array();
    for (const auto& [name, standing] : context.db.rows<std::string, double>(leaders, board->mode, ranking_length)) {
        list.push_back(rank_row(name, Result::from_standing(board->mode, standing)));
    }
    return list;
}

}  // namespace td::server
