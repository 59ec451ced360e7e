/*
 * Turns each declared member into a name with functions that get, check and set it, and does all
 * saving and loading by walking that list. The setters unpack a value without checking it, so
 * `rejected` has to find nothing in the data before `load` gets it. The functions point at the
 * members themselves, which must stay where they are for as long as the fields are used.
 */
#include "engine/saved_fields.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

namespace sevenlock {
namespace {

bool isWithin(const Value& value, Range range) {
    const auto* number = value.as<double>();
    // A value that is not a number gives null and fails here, and NaN fails both comparisons.
    return number != nullptr && *number >= range.least && *number <= range.most;
}

bool isWholeWithin(const Value& value, Range range) {
    // In the range 0 to 3, 2.0 passes and 2.5 does not, so the later cast to int loses nothing.
    return isWithin(value, range) && *value.as<double>() == std::floor(*value.as<double>());
}

template <class T>
bool holds(const Value& value) {
    return value.as<T>() != nullptr;
}

}  // namespace

SavedFields::Declared SavedFields::flagList(std::string_view names, std::initializer_list<bool*> fields) {
    for (bool* field : fields) {
        // From "open1, open2" the first round takes `open1` and leaves ", open2", whose comma and
        // space the second round skips. Names and pointers are paired by position, so there must
        // be one name for each pointer.
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(name.size());
        *field = false;
        // The flag had to be set before this call, because `declare` reads it for the start value
        // and `SAVED_FLAGS` gives its members no initialiser.
        declare({std::string(name), [field] { return Value(*field); }, holds<bool>,
                 [field](const Value& value) { *field = *value.as<bool>(); }});
    }
    return {};
}

SavedFields::Declared SavedFields::number(std::string name, int& field, Range range) {
    return declare({std::move(name), [&field] { return Value(field); },
                    [range](const Value& value) { return isWholeWithin(value, range); },
                    [&field](const Value& value) { field = static_cast<int>(*value.as<double>()); }});
}

SavedFields::Declared SavedFields::number(std::string name, double& field, Range range) {
    return declare({std::move(name), [&field] { return Value(field); },
                    [range](const Value& value) { return isWithin(value, range); },
                    [&field](const Value& value) { field = *value.as<double>(); }});
}

SavedFields::Declared SavedFields::text(std::string name, std::string& field) {
    return declare({std::move(name), [&field] { return Value(field); }, holds<std::string>,
                    [&field](const Value& value) { field = *value.as<std::string>(); }});
}

SavedFields::Declared SavedFields::numbers(std::string name, std::vector<int>& field, Range range,
                                           std::size_t longest) {
    return numberList(std::move(name), field, range, longest, false);
}

SavedFields::Declared SavedFields::paddedNumbers(std::string name, std::vector<int>& field, Range range) {
    // As no number may come twice, the range itself limits the length: 1 to 7 allows seven
    // entries.
    return numberList(std::move(name), field, range, range.most - range.least + 1, true);
}

SavedFields::Declared SavedFields::numberList(std::string name, std::vector<int>& field, Range range,
                                              std::size_t longest, bool padded) {
    const Value padding = std::string();
    const auto entriesOf = [padded](const Value& value) {
        return std::span(*value.as<List>()).subspan(padded ? 1 : 0);
    };
    const auto get = [=, &field] {
        // A padded field with 1, 5 and 6 is saved as four entries, the padding first, and loading
        // skips that one again.
        List list(padded ? 1 : 0, padding);
        list.insert(list.end(), field.begin(), field.end());
        return Value(std::move(list));
    };
    const auto accepts = [=](const Value& value) {
        const auto* list = value.as<List>();
        // The empty check has to come before `front`, and before `entriesOf`, which skips an entry
        // that must exist.
        if (list == nullptr || (padded && (list->empty() || list->front() != padding))) return false;
        const auto entries = entriesOf(value);
        return entries.size() <= longest && std::ranges::all_of(entries, [&](const Value& entry) {
                   // Each entry finds itself once, so a count above 1 is a repeat: 2, 5, 2 is
                   // rejected.
                   return isWholeWithin(entry, range) && std::ranges::count(entries, entry) == 1;
               });
    };
    const auto set = [=, &field](const Value& value) {
        field.clear();
        for (const Value& entry : entriesOf(value)) field.push_back(static_cast<int>(*entry.as<double>()));
    };
    return declare({std::move(name), get, accepts, set});
}

SavedFields::Declared SavedFields::unused(std::initializer_list<const char*> names, const Value& start) {
    for (const char* name : names) {
        // No member stands behind such a key. The getter and the setter share this value instead,
        // which keeps it alive and lets a loaded value be saved again unchanged.
        const auto kept = std::make_shared<Value>(start);
        // A key that starts empty stands for a text or a thing that was never set.
        const auto sameType = [start](const Value& value) {
            // Only the type is compared: a key that starts as a list takes any list, whatever its
            // entries.
            return value.index() == start.index() ||
                   (holds<std::monostate>(start) && holds<std::string>(value));
        };
        declare({name, [kept] { return *kept; }, sameType, [kept](const Value& value) { *kept = value; }});
    }
    return {};
}

SavedFields::Declared SavedFields::transient(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        declare({name, [] { return Value(); }, [](const Value&) { return true; }, [](const Value&) {}});
    }
    return {};
}

SavedFields::Declared SavedFields::declare(Field field) {
    // Read once, at declaration: later changes to the member do not alter what `reset` returns to.
    field.start = field.get();
    fields_.push_back(std::move(field));
    return {};
}

void SavedFields::reset() {
    // With no data every key is missing, so `load` gives each field its start value.
    load({});
}

void SavedFields::save(SlotData& data) const {
    // Other keys in the data are left alone, so several sets of fields can be saved into the same
    // data.
    for (const Field& field : fields_) data.insert_or_assign(field.name, field.get());
}

std::vector<std::string> SavedFields::rejected(const SlotData& data) const {
    std::vector<std::string> keys;
    for (const Field& field : fields_) {
        const auto entry = data.find(field.name);
        if (entry != data.end() && !field.accepts(entry->second)) keys.push_back(field.name);
    }
    return keys;
}

std::vector<std::string> SavedFields::absent(const SlotData& data) const {
    std::vector<std::string> keys;
    for (const Field& field : fields_) {
        if (!data.contains(field.name)) keys.push_back(field.name);
    }
    return keys;
}

bool SavedFields::declares(std::string_view key) const {
    return std::ranges::any_of(fields_, [key](const Field& field) { return field.name == key; });
}

void SavedFields::load(const SlotData& data) {
    for (const Field& field : fields_) {
        const auto entry = data.find(field.name);
        // The walk goes over the fields and not the data, so an undeclared key is passed over
        // silently; `declares` is there to find those.
        field.set(entry != data.end() ? entry->second : field.start);
    }
}

}  // namespace sevenlock
