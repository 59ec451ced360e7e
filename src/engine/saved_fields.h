#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage.h"

namespace sevenlock {

/// The values that a saved number may have, both ends included.
struct Range {
    int least = 0;
    int most = 0;
};

/// Fields that are saved under their names. Each is declared once, and what it holds then is its start value;
/// resetting, saving, checking, loading and inspecting all follow from that.
class SavedFields {
public:
    /// What the declaring calls return, so that they can stand among the members of a class.
    struct Declared {};

    SavedFields() = default;
    SavedFields(const SavedFields&) = delete;
    SavedFields& operator=(const SavedFields&) = delete;

    /// Flags, which start false. `names` lists theirs, with commas between.
    template <class... Flags>
    Declared flags(std::string_view names, Flags&... fields) {
        return flagList(names, {&fields...});
    }
    Declared number(std::string name, int& field, Range range);
    Declared number(std::string name, double& field, Range range);
    Declared text(std::string name, std::string& field);
    /// A list of different numbers, at most `longest` of them.
    Declared numbers(std::string name, std::vector<int>& field, Range range, std::size_t longest);
    /// A list of different numbers that is stored behind one empty text.
    Declared paddedNumbers(std::string name, std::vector<int>& field, Range range);
    /// Keys that belong to the save format and to nothing else. They come back as they were saved.
    Declared unused(std::initializer_list<const char*> names, const Value& start);
    /// Keys for things of one run only, such as timers. They are written empty and never read.
    Declared transient(std::initializer_list<const char*> names);

    void reset();
    void save(SlotData& data) const;
    /// The keys that hold what their fields cannot, such as a number beyond its range. A missing key is fine.
    std::vector<std::string> rejected(const SlotData& data) const;
    /// The declared keys that the data lacks.
    std::vector<std::string> absent(const SlotData& data) const;
    bool declares(std::string_view key) const;
    /// Takes accepted data. The field of a missing key gets its start value.
    void load(const SlotData& data);

private:
    struct Field {
        std::string name;
        std::function<Value()> get;
        std::function<bool(const Value&)> accepts;
        std::function<void(const Value&)> set;
        Value start;
    };

    Declared declare(Field field);
    Declared flagList(std::string_view names, std::initializer_list<bool*> fields);
    Declared numberList(std::string name, std::vector<int>& field, Range range, std::size_t longest,
                        bool padded);

    std::vector<Field> fields_;
};

}  // namespace sevenlock

// For the body of a class with a member `SavedFields fields`.

/// SAVED_FLAGS(open1, open2): bool members.
#define SAVED_FLAGS(...) \
    bool __VA_ARGS__;    \
    SAVED_KEYS(flags(#__VA_ARGS__, __VA_ARGS__))

/// SAVED_NUMBER(spanCount, 0, {0, 3}): an int member with its start value and range.
#define SAVED_NUMBER(name, start, ...) \
    int name = start;                  \
    SAVED_KEYS(number(#name, name, __VA_ARGS__))

/// SAVED_TEXT(pframe): a string member that starts empty.
#define SAVED_TEXT(name) \
    std::string name;    \
    SAVED_KEYS(text(#name, name))

/// SAVED_LIST(MArr1, 7, {1, 5, 6, 7}): a list of numbers from 1 to 7, and those that it starts with.
#define SAVED_LIST(name, highest, ...)                    \
    std::vector<int> name = std::vector<int> __VA_ARGS__; \
    SAVED_KEYS(paddedNumbers(#name, name, {1, highest}))

/// SAVED_KEYS(unused({"cnt"}, 0)): any declaring call of SavedFields.
#define SAVED_KEYS(...) SavedFields::Declared SAVED_JOIN(declaredOnLine, __LINE__) = fields.__VA_ARGS__

#define SAVED_JOIN(a, b) SAVED_JOIN_EXPANDED(a, b)
#define SAVED_JOIN_EXPANDED(a, b) a##b
