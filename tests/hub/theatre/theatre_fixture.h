#pragma once

#include <gmock/gmock.h>

#include "frame/slots.h"
#include "harness/theatre_visit.h"

namespace td {

/// A player without a network, about to visit the star theatre.
class Theatre : public testing::Test, public Sitting, public TheatreVisit {
protected:
    Theatre() : TheatreVisit(static_cast<Sitting&>(*this)) {}

    /// The stored balance.
    static double stars() { return SC_INI_R("d_star", -1); }

    /// The text of the newest box, or "no box".
    static std::string box_text() {
        std::string text = "no box";
        for (const ui_info& box : all<ui_info>()) text = box.text;
        return text;
    }
};

using testing::HasSubstr;

}  // namespace td
