#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/clip.h"

namespace sevenlock {

/// Which class stands behind which symbol of one art folder. A symbol without one is a plain Clip.
class Library {
public:
    using Factory = std::function<std::unique_ptr<Clip>()>;

    explicit Library(std::string folder) : folder_(std::move(folder)) {}

    /// Every instance of the symbol is a T made from copies of the arguments.
    template <class T, class... Arguments>
    void bind(std::string_view symbol, Arguments... arguments) {
        bindFactory(symbol, [=] { return std::make_unique<T>(arguments...); });
    }
    /// The same for a class that takes its differences as a `Config`, which can then be written in braces.
    template <class T>
    void bind(std::string_view symbol, typename T::Config config) {
        bindFactory(symbol, [config = std::move(config)] { return std::make_unique<T>(config); });
    }

    std::unique_ptr<Clip> make(const Symbol& symbol) const;
    /// Reports every bound symbol that the art lacks as a defect.
    void check(Stage& stage) const;

private:
    void bindFactory(std::string_view symbol, Factory factory);

    std::string folder_;
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace sevenlock
