// The libFuzzer target for one level's saved games. tests/fuzz/run starts it.

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <random>

#include "fuzz/saved_game.h"
#include "platform/clip.h"
#include "platform/storage.h"
#include "playtest/words.h"

// Supplied by libFuzzer: its own mutation of bytes, the fallback of the custom mutator below.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace sevenlock {
namespace {

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) throw PlayError(std::string(name) + " is not set");
    return value;
}

// The environment is read on the first call only, and a missing variable throws there.
int fuzzedLevel() {
    static const int level = wholeNumber(fromEnvironment("FUZZ_LEVEL"));
    return level;
}

std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Changes a saved game key by key. Changes of bytes hardly ever get past the parser.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    bool oneIn(unsigned chances) { return below(chances) == 0; }

    void mutate(SlotData& game) {
        // Makes one to four changes, and stops once the last key is gone, since `anyOf` cannot
        // pick from an empty container.
        for (unsigned changes = 1 + below(4); changes > 0 && !game.empty(); --changes) {
            auto field = anyOf(game);
            // Most keys are flags, but numbers and lists are what indexes the art.
            for (int tries = oneIn(2) ? 8 : 0; tries > 0 && field->second.as<bool>(); --tries)
                field = anyOf(game);
            // One change in twenty removes the key. Of the others, one in twenty copies a value
            // from a key picked at random, which may bring in another type; the rest keep to the
            // value's own type.
            if (oneIn(20)) {
                game.erase(field);
            } else {
                field->second = oneIn(20) ? anyOf(game)->second : changed(field->second);
            }
        }
    }

private:
    // The bound must not be zero, as it divides. Results run from 0 to bound - 1.
    unsigned below(std::size_t bound) { return static_cast<unsigned>(random_() % bound); }

    template <class Container>
    typename Container::iterator anyOf(Container& container) {
        return std::next(container.begin(), below(container.size()));
    }

    // Nine times in ten this is a whole number from 0 to 11 or from 0 to 35. Otherwise it is an
    // awkward one: negative, fractional, or too large for an int, such as 2147483648, one more
    // than 32 bits with a sign can hold.
    double number() {
        constexpr double odd[] = {-1, 0.5, 99, 480, 1e9, 2147483648.0, -1e300, 1e300};
        return oneIn(10) ? odd[below(std::size(odd))] : below(oneIn(2) ? 12 : 36);
    }

    Value changed(const Value& value) {
        if (const auto* truth = value.as<bool>()) return !*truth;
        if (value.as<std::string>() != nullptr)
            return oneIn(3) ? "main" : numbered("f", static_cast<int>(below(17)));
        if (value.as<List>() == nullptr) return number();
        // The value is const, so a copy is changed. An empty list can only grow, by one number or
        // by six.
        List list = *value.as<List>();
        if (!list.empty() && oneIn(2)) {
            list.erase(anyOf(list));
        } else {
            for (unsigned more = oneIn(8) ? 6 : 1; more > 0; --more) list.emplace_back(number());
        }
        return list;
    }

    std::minstd_rand random_;
};

}  // namespace
}  // namespace sevenlock

using namespace sevenlock;

/// Seeds the corpus before libFuzzer reads it.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* corpus = std::getenv("FUZZ_CORPUS");
    if (corpus == nullptr) return 0;
    for (int number = 0; const std::string& game : realSavedGames(fuzzedLevel())) {
        writeFile(corpus + numbered("/seed", ++number), game);
    }
    return 0;
}

// Nothing is caught here: a PlayError that escapes is what makes libFuzzer report the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    playSavedGame(fuzzedLevel(), asText(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    Mutator mutator(seed);
    // Bytes that do not decode go to libFuzzer's own mutation, as does one decodable game in ten,
    // so that the parser is tried too.
    if (auto game = decodeSlot(asText(data, size)); game && !mutator.oneIn(10)) {
        mutator.mutate(*game);
        // The buffer is written only if the result fits, so otherwise the fallback still finds the
        // original bytes and size.
        if (const std::string bytes = encodeSlot(*game); bytes.size() <= capacity) {
            std::ranges::copy(bytes, data);
            return bytes.size();
        }
    }
    return LLVMFuzzerMutate(data, size, capacity);
}
