/*
 * Turns slot data into one line of JSON and back. Writing accepts what a `Value` holds, while
 * reading is strict: `decodeSlot` gives either the whole slot or nothing, so a caller never sees
 * half of one. Numbers are doubles in memory, whatever form they have in the text.
 */
#include "platform/storage.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace sevenlock {
namespace {

using Json = nlohmann::json;

Json toJson(const Value& value) {
    if (const auto* truth = value.as<bool>()) return *truth;
    if (const auto* text = value.as<std::string>()) return *text;
    if (const auto* number = value.as<double>()) {
        // Whole numbers are written without a fraction, 3 rather than 3.0, and come back as
        // doubles. The bound keeps the cast in range; NaN and infinities fail it and are dumped as
        // null.
        const bool whole = std::abs(*number) < 1e15 && *number == std::floor(*number);
        return whole ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
    }
    if (const auto* list = value.as<List>()) {
        Json array = Json::array();
        for (const Value& entry : *list) array.push_back(toJson(entry));
        return array;
    }
    return nullptr;
}

std::optional<Value> scalarFrom(const Json& json) {
    if (json.is_null()) return Value{};
    if (json.is_boolean()) return Value{json.get<bool>()};
    if (json.is_number()) return Value{json.get<double>()};
    if (json.is_string()) return Value{json.get<std::string>()};
    // Objects and arrays end here, which is how `valueFrom` refuses a list within a list.
    return std::nullopt;
}

/// Lists do not nest, so no file can drive this deep.
std::optional<Value> valueFrom(const Json& json) {
    if (!json.is_array()) return scalarFrom(json);
    List list;
    for (const Json& entry : json) {
        auto scalar = scalarFrom(entry);
        if (!scalar) return std::nullopt;
        list.push_back(std::move(*scalar));
    }
    return Value{std::move(list)};
}

std::string dump(const Json& json) {
    // Compact, with UTF-8 left unescaped. Invalid bytes become the replacement character, where
    // the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string encodeSlot(const SlotData& data) {
    Json object = Json::object();
    // The map is sorted by key, so equal data gives equal text.
    for (const auto& [key, value] : data) object[key] = toJson(value);
    return dump(object) + '\n';
}

std::optional<SlotData> decodeSlot(std::string_view text) {
    // The parser keeps the last of two equal keys; such a file was written by no one who knew the format.
    std::vector<std::set<std::string>> keysOfEachObject;
    bool repeated = false;
    const Json::parser_callback_t noteKeys = [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
        // One set for each object still open, so a key counts as repeated only within its own
        // object.
        if (event == Json::parse_event_t::object_start) keysOfEachObject.emplace_back();
        if (event == Json::parse_event_t::object_end) keysOfEachObject.pop_back();
        if (event == Json::parse_event_t::key &&
            !keysOfEachObject.back().insert(parsed.get<std::string>()).second)
            repeated = true;
        return true;
    };
    // With exceptions off, malformed text gives a discarded value, which is no object and so is
    // refused below.
    const Json object = Json::parse(text, noteKeys, false);
    if (repeated || !object.is_object()) return std::nullopt;
    SlotData data;
    for (const auto& [key, json] : object.items()) {
        auto value = valueFrom(json);
        // One value of an unknown shape, such as an object, refuses the whole slot.
        if (!value) return std::nullopt;
        data.emplace(key, std::move(*value));
    }
    return data;
}

std::string describe(const Value& value) {
    const auto* text = value.as<std::string>();
    // A text comes without JSON's quotes and escapes; an empty value reads as null.
    return text != nullptr ? *text : dump(toJson(value));
}

}  // namespace sevenlock
