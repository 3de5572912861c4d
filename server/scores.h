#pragma once

#include <string_view>

#include "server/context.h"

namespace td::server {

/// The modes that are ranked, numbered as the league protocol and the database number them.
enum class Mode { normal = 1, arcade = 2, speed = 3 };

/// A score, or a speed run's time in seconds. Scores rank from the highest and times from the lowest, so the database
/// holds a result as its "standing", which is the less the better in every mode: one ordering serves them all.
struct Result {
    Mode mode;
    double value;

    /// The form's `score`. Refuses one that no run can have reached.
    static Result from_form(Mode mode, const Form& form);
    static Result from_standing(Mode mode, double standing) { return {mode, Result{mode, standing}.standing()}; }

    [[nodiscard]] double standing() const { return mode == Mode::speed ? value : -value; }
    /// A whole number is written without a decimal point.
    [[nodiscard]] Json json() const;
};

/// An id is its player's only credential, so no row shows one. The game finds its own row by name.
Json rank_row(std::string_view name, const Result& result);

Json submit_score(const Context& context, const Form& form, Mode mode);
Json own_scores(const Context& context, const Form& form);
Json ranking(const Context& context, const Form& form);

}  // namespace td::server
