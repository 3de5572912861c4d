/*
 * Checks and converts the values of a saved record, and reads and writes that record's names.
 * `list` cuts one name at a time with `take_name`; saving then goes through `store`, loading
 * through `look_up` and the `from_value` overload for the field's type. An overload that returns
 * false makes the load unsound.
 */
#include "runtime/fields.h"

namespace td {
namespace {

/// A saved id is the generation times this, plus the slot; both fit a double's 53 bits.
constexpr std::uint64_t slot_limit = 1 << 20;

}  // namespace

// NaN fails both comparisons in `within`, so it is refused along with the infinities.
bool Fields::from_value(const Value& value, double& number) {
    const auto* stored = std::get_if<double>(&value);
    if (stored == nullptr || !within(*stored, -largest_saved_number, largest_saved_number)) return false;
    number = *stored;
    return true;
}

bool Fields::from_value(const Value& value, int& number) {
    const auto* stored = std::get_if<double>(&value);
    // `whole` rounds down and clamps to a billion either way, so 2.5, NaN and 3e9 all differ from
    // their result and are refused.
    if (stored == nullptr || whole(*stored) != *stored) return false;
    number = whole(*stored);
    return true;
}

bool Fields::from_value(const Value& value, bool& flag) {
    int number = 0;
    if (!from_value(value, number)) return false;
    flag = number != 0;
    return true;
}

bool Fields::from_value(const Value& value, std::string& text) {
    const auto* stored = std::get_if<std::string>(&value);
    if (stored != nullptr) text = *stored;
    return stored != nullptr;
}

bool Fields::from_value(const Value& value, Colour& colour) {
    int bits = 0;
    if (!from_value(value, bits)) return false;
    colour = Colour::unpack(bits);
    return true;
}

bool Fields::from_value(const Value& value, Pic& picture) {
    double number = 0;
    if (!from_value(value, number)) return false;
    const auto pictures = all_pictures();
    // Matches the picture's own number, not its place in the list, so a save still loads after
    // pictures are reordered.
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const PictureInfo& candidate) { return candidate.number == number; });
    if (found != pictures.end()) picture = static_cast<Pic>(found - pictures.begin());
    return found != pictures.end();
}

bool Fields::from_value(const Value& value, Vec2& point) {
    std::array<double, 2> pair{};
    if (!from_value(value, pair)) return false;
    point = {pair[0], pair[1]};
    return true;
}

std::string_view Fields::take_name(std::string_view& names) {
    // Drops the comma and blank that the last call left: "pp, num" gives "pp" and leaves ", num".
    // At least one name must remain.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
}

double Fields::id_number(InstanceId id) { return static_cast<double>(id.generation * slot_limit + id.slot); }

Instance* Fields::find_by_number(double number) {
    // Must come before the cast, which is undefined for NaN, negative or huge numbers.
    if (!within(number, 0, 0x1p52)) return nullptr;
    const auto bits = static_cast<std::uint64_t>(number);
    return find_by_id({static_cast<std::uint32_t>(bits % slot_limit), static_cast<std::uint32_t>(bits / slot_limit)});
}

void Fields::store(std::string_view name, Value value) {
    target_->names.emplace_back(name);
    target_->values.push_back(std::move(value));
}

const Value* Fields::look_up(std::string_view name) const {
    const std::size_t index = std::find(source_->names.begin(), source_->names.end(), name) - source_->names.begin();
    // A name that isn't found gives `names.size()`, which fails this test; so does a name without
    // a value. Null makes `one` leave the field alone.
    return index < std::min(source_->names.size(), source_->values.size()) ? &source_->values[index] : nullptr;
}

}  // namespace td
