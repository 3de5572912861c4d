/*
 * Runs leagues from sign-up to reward, with their state in the `leagues` and `entrants` tables.
 * Sign-up seats a player in a running league or opens a new one, submissions keep the player's
 * best standing there, and status and ranking read it back. Ending a league closes it and mails
 * rewards by final place. Submission and status go by the `ended` flag and compare no times
 * themselves, so `end_due_leagues` has to run before them.
 */
#include "server/leagues.h"

#include <fmt/core.h>

#include "server/catalogue.h"
#include "server/league_rewards.h"
#include "server/line_up.h"

namespace td::server {
namespace {

constexpr std::chrono::hours league_length{24};
/// Nobody pays a fee for a league with less time left than this: a new one opens instead.
constexpr std::chrono::hours least_time_to_play{6};
constexpr int seats = 50;

// Sent where the league's id would otherwise stand in the sign-up answer.
constexpr int already_signed_up = 0;
// These values and those of `Submission` go out as plain numbers in the answers, so renumbering
// them changes what the game receives.
enum class State { running = 1, ended = 2 };
enum class Submission { accepted = 0, too_late = 1, not_entered = 3 };

enum class LeagueId : std::int64_t {};

struct League {
    LeagueId id;
    Mode mode;
    std::uint32_t seed;  ///< Decides the arcade hero and the speed run's line-up.
    std::int64_t ends_at;
    bool ended;
};

Mode mode_of(const Form& form) {
    const auto mode = static_cast<Mode>(form.number<int>("type"));
    if (mode < Mode::normal || mode > Mode::speed) throw Form::bad_value("type");
    return mode;
}

/// The league that the form names, provided that the player entered it.
std::optional<League> entered_league(const Context& context, Player player, const Form& form) {
    const LeagueId id{form.number<std::int64_t>("leagueid")};
    // The join finds nothing for a league the player never entered, just as for an unknown id.
    // Ended leagues still match, so their status and ranking can be read afterwards.
    const auto row = context.db.row<Mode, std::uint32_t, std::int64_t, bool>(
        "SELECT mode, seed, ends_at, ended FROM leagues JOIN entrants ON league = id WHERE id = ? AND player = ?", id,
        player);
    if (!row) return std::nullopt;
    const auto [mode, seed, ends_at, ended] = *row;
    return League{id, mode, seed, ends_at, ended};
}

// Sign-up relies on this to keep a player to one running league per mode; once that league is
// marked ended, the player can enter another.
std::optional<LeagueId> running_league_of(const Context& context, Player player, Mode mode) {
    return context.db.value<LeagueId>(
        "SELECT id FROM entrants JOIN leagues ON id = league WHERE player = ? AND mode = ? AND NOT ended", player,
        mode);
}

// Of the leagues that qualify, the one that ends soonest is filled first. With a length of 24
// hours and 6 still required, a league takes newcomers during its first 18 hours. The count must
// be below 50, so the 50th entrant is the last.
std::optional<LeagueId> league_with_a_free_seat(const Context& context, Mode mode) {
    return context.db.value<LeagueId>(R"(SELECT id FROM leagues WHERE NOT ended AND ends_at >= ? AND mode = ?
                                         AND (SELECT count(*) FROM entrants WHERE league = id) < ?
                                         ORDER BY ends_at LIMIT 1)",
                                      (context.now + least_time_to_play).unix_time(), mode, seats);
}

LeagueId open_league(const Context& context, Mode mode) {
    constexpr Sql insert = "INSERT INTO leagues (mode, seed, ends_at) VALUES (?, ?, ?) RETURNING id";
    const Moment end = context.now + league_length;
    return context.db.value<LeagueId>(insert, mode, context.random(), end.unix_time()).value();
}

/// The entrants who have a result, best first; of two equal results the earlier leads. Zero points are no result.
std::vector<std::tuple<Player, std::string, double>> placings(const Context& context, LeagueId league) {
    // A lower standing is better, hence the ascending order. `standing <> 0` also drops entrants
    // who never submitted, because comparing NULL with 0 is not true in SQL.
    return context.db.rows<Player, std::string, double>(
        R"(SELECT player, name, standing FROM entrants JOIN players ON id = player
           WHERE league = ? AND standing <> 0 ORDER BY standing, reached_at, player)",
        league);
}

}  // namespace

void end_due_leagues(const Context& context) {
    const auto due = context.db.rows<LeagueId, Mode>("SELECT id, mode FROM leagues WHERE NOT ended AND ends_at <= ?",
                                                     context.now.unix_time());
    for (const auto& [league, mode] : due) {
        // The flag keeps this league out of the query on later calls, so its rewards are not
        // mailed again.
        context.db.run("UPDATE leagues SET ended = 1 WHERE id = ?", league);
        int place = 0;
        for (const auto& [player, name, standing] : placings(context, league)) {
            // Places run 1, 2, 3 and are never shared, even between equal standings. The standing
            // is turned back into a result because the bonus is judged by the result's value.
            mail_league_rewards(context, player, ++place, Result::from_standing(mode, standing));
        }
    }
}

Json league_sign_up(const Context& context, const Form& form) {
    const Player player = authenticate(context, form);
    const Mode mode = mode_of(form);
    if (running_league_of(context, player, mode)) return already_signed_up;

    const auto running = league_with_a_free_seat(context, mode);
    const LeagueId league = running ? *running : open_league(context, mode);
    context.db.run("INSERT INTO entrants (league, player) VALUES (?, ?)", league, player);
    return league;
}

Json own_leagues(const Context& context, const Form& form) {
    const Player player = authenticate(context, form);
    // Null turns into an object when the first key is written, so a player in no running league is
    // answered with null.
    Json leagues = nullptr;
    for (const Mode mode : {Mode::normal, Mode::arcade, Mode::speed}) {
        const auto league = running_league_of(context, player, mode);
        if (league) leagues[fmt::format("leagueid{}", static_cast<int>(mode))] = *league;
    }
    return leagues;
}

Json league_status(const Context& context, const Form& form) {
    const auto league = entered_league(context, authenticate(context, form), form);
    if (!league) return nullptr;

    const LineUp line_up = speed_run_line_up(league->seed);
    // The line-up goes out whatever the league's mode, and its two lists are sent as JSON text
    // inside strings, not as nested arrays.
    return {
        {"leagueid", league->id},
        {"state", league->ended ? State::ended : State::running},
        {"endtime", context.now.at(league->ends_at).text()},
        {"coun", context.db.value<int>("SELECT count(*) FROM entrants WHERE league = ?", league->id).value()},
        {"hero", league->seed % catalogue::league_heroes},
        {"bossline", Json(line_up.bosses).dump()},
        {"gunline", Json(line_up.guns).dump()},
    };
}

Json league_submit(const Context& context, const Form& form) {
    const Player player = authenticate(context, form);
    const Result result = Result::from_form(mode_of(form), form);
    const auto league = entered_league(context, player, form);
    // A result for another mode is answered like a league not entered, so points can never be
    // stored as a speed run's time.
    if (!league || league->mode != result.mode) return Submission::not_entered;
    if (league->ended) return Submission::too_late;

    // The comparison is strict, so repeating an equal result leaves `reached_at` alone and keeps
    // the player's lead in a tie. A worse result changes nothing but is still answered as
    // accepted.
    context.db.run(R"(UPDATE entrants SET standing = ?1, reached_at = ?2
                      WHERE league = ?3 AND player = ?4 AND (standing IS NULL OR ?1 < standing))",
                   result.standing(), context.now.unix_time(), league->id, player);
    return Submission::accepted;
}

Json league_ranking(const Context& context, const Form& form) {
    Json list = Json::array();
    if (const auto league = entered_league(context, authenticate(context, form), form)) {
        for (const auto& [player, name, standing] : placings(context, league->id)) {
            list.push_back(rank_row(name, Result::from_standing(league->mode, standing)));
        }
    }
    return list;
}

}  // namespace td::server
