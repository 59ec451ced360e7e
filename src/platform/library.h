#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/clip.h"

namespace sevenlock {

/// Which class stands behind which symbol of one art folder. A symbol without one is a plain Clip.
class Library {
public:
    using Factory = std::function<std::unique_ptr<Clip>()>;
    using Arrival = std::function<int(const Symbol&, const Clip& where)>;

    explicit Library(std::string folder) : folder_(std::move(folder)) {}

    /// Every instance of the symbol is a T made from copies of the arguments.
    template <class T, class... Arguments>
    void bind(std::string_view symbol, Arguments... arguments) {
        bindFactory(symbol, [=] { return std::make_unique<T>(arguments...); });
    }
    /// The same for a class that takes its differences as a `Config`, which can then be written in braces. A
    /// class that can tell from its `Config` on which frame an instance would come, before there is one, says
    /// so with `static int arrivalFrame(const Config&, const Symbol&, const Clip& where)`.
    template <class T>
    void bind(std::string_view symbol, typename T::Config config) {
        const auto shared = std::make_shared<const typename T::Config>(std::move(config));
        bindFactory(symbol, [shared] { return std::make_unique<T>(*shared); });
        if constexpr (requires(const Symbol& timeline, const Clip& where) {
                          T::arrivalFrame(*shared, timeline, where);
                      }) {
            arrivals_.insert_or_assign(std::string(symbol),
                                       [shared](const Symbol& timeline, const Clip& where) {
                                           return T::arrivalFrame(*shared, timeline, where);
                                       });
        }
    }

    std::unique_ptr<Clip> make(const Symbol& symbol) const;
    /// The frame on which an instance of the symbol would come if placed inside `where` now, or 0 if its
    /// class cannot tell.
    int arrivalFrame(const Symbol& symbol, const Clip& where) const;
    /// Reports every bound symbol that the art lacks as a defect.
    void check(Stage& stage) const;

private:
    void bindFactory(std::string_view symbol, Factory factory);

    std::string folder_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, Arrival, std::less<>> arrivals_;
    /// Each symbol's entry of `arrivals_` once asked about, or null: a symbol is asked about often.
    mutable std::unordered_map<const Symbol*, const Arrival*> resolved_;
};

}  // namespace sevenlock
