#pragma once

#include <string>

namespace td {

/// The summary of a run that goes with its score, by which the operators can tell whether the score is believable.
std::string socre_data();

}  // namespace td
