#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art.h"

namespace sevenlock {

class Timelines;

/// The art that `bake` wrote to an assets folder. Missing or damaged files throw a std::runtime_error of one
/// line. The constructor only reads and checks them: a symbol is decoded when it is first asked for.
class BakedArt : public Art {
public:
    explicit BakedArt(const std::string& assetsFolder);
    ~BakedArt() override;

    const Symbol* find(std::string_view fullName) override;

    /// The top folders of the art, such as "kit" and "level2", in alphabetical order.
    std::vector<std::string> folders() const;
    /// The full names of a folder's symbols, in alphabetical order.
    std::vector<std::string> symbolsOf(std::string_view folder) const;

private:
    std::map<std::string, std::unique_ptr<Timelines>, std::less<>> folders_;
};

}  // namespace sevenlock
