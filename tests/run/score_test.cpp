/*
 * Checks how many points each score reason pays and whether those points appear as a flying
 * number. award() writes floor, combo and difficulty straight into the slots and zeroes the score,
 * so a case depends on none of the cases before it.
 */
#include <gtest/gtest.h>

#include "frame/effects/labels.h"
#include "frame/slots.h"
#include "harness/duel.h"
#include "run/gains.h"

namespace td {
namespace {

struct Score : testing::Test, Duel {
    Score() { start_run(); }

    /// The points that the reasons give together on a floor, at a combo and difficulty.
    double award(int floor, int combo, Difficulty difficulty, std::initializer_list<ScoreReason> reasons) {
        set_v2s(slot_floor, floor);
        set_v2s(slot_combo, combo);
        set_v2s(slot_diff, difficulty);
        set_v2s(slot_score, 0);
        for (const ScoreReason reason : reasons) get_score(foe(), reason);
        return get_v2s(slot_score);
    }

    static int flying_numbers() {
        int flying = 0;
        for (const ef_num& number : all<ef_num>()) flying += number.type == efn_score;
        return flying;
    }
};

TEST_F(Score, EachReasonPaysItsShareOfTheFloorOrComboByDifficulty) {
    struct Case {
        int floor, combo;
        Difficulty difficulty;
        std::initializer_list<ScoreReason> reasons;
        double points;
    };
    // On easy the floor pays half, rounded down: floor 35 gives 17 and floor 100 would give 50. On
    // nightmare floor 100 pays 200.
    const Case cases[] = {
        {1, 1, diff_easy, {score_floor, score_head_kill}, 2},  // each rounds down to 0 and still pays 1
        {100, 7, diff_nightmare, {score_floor, score_head_kill, score_air_kill}, 200 + 7 + 60},
        {100, 8, diff_hard, {score_head_kill, score_assist_kill}, 4 + 40},
        {35, 0, diff_easy, {score_floor, score_air_kill, score_assist_kill}, 17 + 5 + 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(award(c.floor, c.combo, c.difficulty, c.reasons), c.points) << c.floor << " " << c.combo;
    }
}

TEST_F(Score, OnlyTheScoredModesShowTheirPointsFlying) {
    const int before = flying_numbers();
    award(50, 0, diff_easy, {score_floor});
    EXPECT_EQ(flying_numbers(), before + 1);

    for (const Mode mode : {mode_speed, mode_daily}) {
        // award() leaves the mode alone, so this one holds for the call below. No tick passes, so
        // the number from the first award is still flying and the count must stay at before + 1.
        game().g_mode = mode;
        EXPECT_EQ(award(50, 0, diff_easy, {score_floor}), 25);
        EXPECT_EQ(flying_numbers(), before + 1);
    }
}

}  // namespace
}  // namespace td
