#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sevenlock::bake {

/// The values that `data-each` and `data-with` give to `{…}`. Everything here may throw a Mistake.
class Scope {
public:
    Scope() = default;
    /// Sees the values of `outer`, which must outlive it, unless it has its own.
    static Scope within(const Scope& outer);

    /// Takes the values of a `data-with`.
    void define(std::string_view with);
    /// The same, for the names that have no value yet.
    void defineDefaults(std::string_view with);
    /// One inner scope for each round of a `data-each`.
    std::vector<Scope> each(std::string_view rounds) const;

    /// The text with every `{…}` replaced by its value.
    std::string fill(std::string_view text) const;
    const std::string& valueOf(std::string_view name) const;

private:
    const std::string* find(std::string_view name) const;

    const Scope* outer_ = nullptr;
    std::vector<std::pair<std::string, std::string>> values_;
};

}  // namespace sevenlock::bake
