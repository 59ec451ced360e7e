#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sevenlock {

struct Value;
using List = std::vector<Value>;

/// What a key of a slot can hold: nothing, a truth value, a number, a text or a list.
struct Value : std::variant<std::monostate, bool, double, std::string, List> {
    using variant::variant;
    Value(int number) : variant(static_cast<double>(number)) {}

    template <class T>
    const T* as() const {
        return std::get_if<T>(this);
    }
};

using SlotData = std::map<std::string, Value, std::less<>>;

/// Named slots that outlive the app.
class Storage {
public:
    virtual ~Storage() = default;
    /// Empty if there is no such slot. One that cannot be read is set aside, and is empty too.
    virtual SlotData read(std::string_view slot) = 0;
    /// Replaces the slot whole or not at all. A refusal is logged and gives false.
    virtual bool write(std::string_view slot, const SlotData& data) = 0;
    /// True only if the slot is known to hold this already, so that writing it would change nothing. Quick.
    virtual bool holds(std::string_view /*slot*/, const SlotData& /*data*/) { return false; }
    virtual void erase(std::string_view slot) = 0;
    /// Why the slot's file could not be read, though it may be whole, in a few words. Empty if nothing did.
    virtual std::string trouble(std::string_view /*slot*/) { return {}; }
    /// Empties the slot, but keeps what it held under another name.
    virtual void setAside(std::string_view slot) = 0;
};

/// The stored form of a slot: one JSON object.
std::string encodeSlot(const SlotData& data);
/// Nothing if the text is not such an object, or names a key twice. Safe on any input.
std::optional<SlotData> decodeSlot(std::string_view text);
/// For people: a text as it stands, anything else as JSON.
std::string describe(const Value& value);

}  // namespace sevenlock
