// The player's results, and their bests as the score server has them.

#include <algorithm>

#include "frame/slots.h"
#include "online/leagues.h"
#include "online/net.h"
#include "online/reports.h"
#include "online/requests.h"
#include "online/wire/form.h"
#include "online/wire/json.h"

namespace td {
namespace {

/// One of the three ranked modes, under each of the names it goes by.
struct Board {
    // A result goes to the joined league of this type, if there is one, and only otherwise to the
    // score server.
    League league;
    int submit_type;
    const char* answer_key;
    const char* best_key;
    // Stored when the server's answer leaves the mode out.
    double no_best;
    RequestKind upload;
    Callback retry;

    bool beats(double result, double best) const {
        // A speed result is a time, so less is better, and a best of 0 or below means none yet:
        // after -1, a run of 93.5 counts although it isn't smaller. An equal result beats nothing
        // in either kind of mode.
        return league == league_speed ? best <= 0 || result < best : result > best;
    }
};

// clang-format off
constexpr Board normal_board{league_normal, 1, "score",  "d_score1",  0, RequestKind::postscore,  back_post_score};
constexpr Board speed_board {league_speed,  2, "time",   "d_score2", -1, RequestKind::postscore2, back_post_time};
constexpr Board arcade_board{league_arcade, 3, "score2", "d_score3",  0, RequestKind::postscore3, back_post_arcade};
// clang-format on
constexpr std::array boards{normal_board, speed_board, arcade_board};

void offer_retry(const Board& board) {
    net_close_info();
    s_call_info(info_confirm, "请检查网络,保证网络畅通\n点击确定再次上传分数！").answers_to(online(), board.retry);
}

void hear_upload(const Json& answer, const Board& board, double result) {
    // An answer without a code, or with one that isn't text, is taken for "er", so only a code
    // that can be read ends the retries.
    if (answer["code"].text().value_or("er") == "er") return offer_retry(board);

    net_close_info();
    if (board.beats(result, SC_INI_R(board.best_key, board.no_best))) SC_INI_W(board.best_key, result);
    s_call_info(info_message, number_text(result) + "\n分数上传成功！");
}

void upload(const Board& board, double result) {
    if (!s_netisok()) return;
    if (const int league_id = joined_league(board.league))
        return net_battle_post_score(league_id, result, board.league);

    Form form;
    form.add("cmd", "submit").add("type", board.submit_type).add("score", result).add("star", get_v2s(slot_star));
    form.add("data", socre_data()).add_save(sys_up_save()).add("uuid", online().d_net_id);
    // The callbacks run after this call has returned, so they hold copies of the board and the
    // result.
    online().exchange.post_user(form, {board.upload, [=](const Json& answer) { hear_upload(answer, board, result); },
                                       [=] { offer_retry(board); }});
}

/// A mode without a record may be left out, but an answer with no record at all, or with nonsense, is an error.
bool tells_bests(const Json& answer) {
    const auto given = [&](const Board& board) { return answer[board.answer_key].present(); };
    // A null counts as given and has no number, so it spoils the answer as "x" would. With a score
    // of "120" and the other two left out, the answer passes.
    const auto garbled = [&](const Board& board) { return given(board) && !answer[board.answer_key].number(); };
    return std::ranges::any_of(boards, given) && std::ranges::none_of(boards, garbled);
}

void hear_bests(const Json& answer) {
    // Checked as a whole before the first write, so that a bad answer leaves all three stored
    // bests alone.
    if (!tells_bests(answer)) return;
    for (const Board& board : boards)
        SC_INI_W(board.best_key, answer[board.answer_key].number().value_or(board.no_best));
}

}  // namespace

void net_post_score(double score) { upload(normal_board, score); }
void net_post_score2(double seconds) { upload(speed_board, seconds); }
void net_post_score3(double arcade_score) { upload(arcade_board, arcade_score); }

void net_get_selfscore() {
    if (!s_netisok()) return;
    online().exchange.post_user(Form().add("cmd", "score").add("uuid", online().d_net_id),
                                {RequestKind::getselfscore, hear_bests, fail_silently});
}

}  // namespace td
