#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "runtime/instance.h"

namespace td {

/// No number of a real run comes near this, and sums of such numbers stay finite. A saved run refuses any number beyond
/// it, and the settings hold theirs to it.
inline constexpr double largest_saved_number = 1e100;

/// What a saved field can hold: nothing, a number, a text or an array of these.
struct Value : std::variant<std::monostate, double, std::string, std::vector<Value>> {
    using variant::variant;
};
using Values = std::vector<Value>;

/// Named values: `names[i]` goes with `values[i]`.
struct Record {
    std::vector<std::string> names;
    Values values;
};

/// Lets a class list its fields once, in a method `fields(Fields&)`, for both saving and loading:
///
///     void coin::fields(Fields& f) {
///         TD_FIELDS(f, pp, num, owner);
///         f.require(num > 0);
///     }
///
/// Loading leaves a field that the record doesn't name as it is. A value of the wrong type or size, or a broken
/// requirement, makes the load unsound; so load into a spare object first to learn whether a record can be trusted.
class Fields {
public:
    static Fields saving_to(Record& record) { return {&record, &record}; }
    static Fields loading_from(const Record& record) { return {&record, nullptr}; }

    bool loading() const { return target_ == nullptr; }
    bool sound() const { return sound_; }
    void require(bool holds) { sound_ = sound_ && holds; }

    /// `names` holds one name for each field, with commas between.
    template <class... T>
    void list(std::string_view names, T&... fields) {
        (one(take_name(names), fields), ...);
    }

    template <class T>
    static Value to_value(const T& field) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return static_cast<double>(field);
        } else if constexpr (std::is_same_v<T, Colour>) {
            return static_cast<double>(field.packed());
        } else {
            Values elements;
            elements.reserve(field.size());
            for (const auto& element : field) elements.push_back(to_value(element));
            return elements;
        }
    }
    static Value to_value(const std::string& text) { return text; }
    static Value to_value(Pic picture) { return static_cast<double>(info(picture).number); }
    static Value to_value(Vec2 point) { return Values{point.x, point.y}; }
    template <class T>
    static Value to_value(const Handle<T>& handle) {
        return id_number(handle.id());
    }

    // Each of these returns whether the value suits the field.

    static bool from_value(const Value& value, double& number);
    static bool from_value(const Value& value, int& number);
    static bool from_value(const Value& value, bool& flag);
    static bool from_value(const Value& value, std::string& text);
    static bool from_value(const Value& value, Colour& colour);
    static bool from_value(const Value& value, Pic& picture);
    static bool from_value(const Value& value, Vec2& point);

    template <class Enum>
    requires std::is_enum_v<Enum>
    static bool from_value(const Value& value, Enum& field) {
        static_assert(std::is_same_v<std::underlying_type_t<Enum>, int>, "a saved enum is declared `: int`");
        int number = 0;
        if (!from_value(value, number)) return false;
        field = static_cast<Enum>(number);
        return true;
    }

    template <class T, std::size_t size>
    static bool from_value(const Value& value, std::array<T, size>& field) {
        const auto* elements = std::get_if<Values>(&value);
        if (elements == nullptr || elements->size() != size) return false;
        for (std::size_t i = 0; i < size; ++i) {
            if (!from_value((*elements)[i], field[i])) return false;
        }
        return true;
    }

    /// An id from an earlier launch may name anything, so it counts only if it names a present `T`.
    template <class T>
    static bool from_value(const Value& value, Handle<T>& handle) {
        const auto* number = std::get_if<double>(&value);
        if (number == nullptr) return false;
        const T* const instance = dynamic_cast<T*>(find_by_number(*number));
        handle = instance != nullptr ? Handle<T>(*instance) : Handle<T>();
        return true;
    }

private:
    Fields(const Record* source, Record* target) : source_(source), target_(target) {}

    template <class T>
    void one(std::string_view name, T& field) {
        if (!loading()) return store(name, to_value(field));
        if (const Value* value = look_up(name)) require(from_value(*value, field));
    }

    static std::string_view take_name(std::string_view& names);
    static double id_number(InstanceId id);
    static Instance* find_by_number(double number);
    void store(std::string_view name, Value value);
    const Value* look_up(std::string_view name) const;

    const Record* source_;
    Record* target_;
    bool sound_ = true;
};

/// Lists fields under the names they have in the code.
#define TD_FIELDS(fields, ...) (fields).list(#__VA_ARGS__, __VA_ARGS__)

}  // namespace td
