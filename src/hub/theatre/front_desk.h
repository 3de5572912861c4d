#pragma once

#include "runtime/devices.h"

namespace td {

/// Where the player meets those who run the game: the mailbox, the first week's rewards, and a question and a tip a
/// day.
class FrontDesk {
public:
    /// Whether one of its text prompts is open.
    bool taping() const { return msg != no_request || msg_tips != no_request; }

    /// Fetches the mail unasked, if that hasn't been done for a good while.
    static void fetch_mail_silently();
    void claim_mail();
    static void tell_daily_reward();
    void ask_for_question();
    void ask_for_tip();

    void on_prompt(const PromptAnswer& answer);
    void tick();

private:
    RequestId msg = no_request;       ///< The open prompt for a question.
    RequestId msg_tips = no_request;  ///< The open prompt for a tip.
    int getitme_time = 0;             ///< Ticks until the mail may be claimed again.
};

}  // namespace td
