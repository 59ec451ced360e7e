#pragma once

// How baked art lies on disk. `bake` writes it and BakedArt reads it, both through this file.
//
//   timelines/<folder>.bin   the folder's symbols, and the areas and hit masks of their pictures
//   pictures.pack            every picture, as pictures/<hash>.webp (see picture_pack.h)

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art.h"

namespace sevenlock {

inline constexpr const char* timelinesFolder = "timelines";
inline constexpr const char* timelinesExtension = ".bin";
inline constexpr const char* picturesFolder = "pictures";

struct DamagedArt : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string encodePicture(const Picture& picture);
/// Throws DamagedArt.
Picture decodePicture(std::string_view bytes);

/// The full name of a symbol that can be looked up, or nothing for one that only its parent knows.
using FullNameOf = std::function<std::string(const Symbol&)>;

std::string encodeTimelines(const std::vector<const Symbol*>& symbols, const FullNameOf& fullNameOf);

/// One folder's timelines file. A symbol is decoded when it is first asked for. Throws DamagedArt.
class Timelines {
public:
    explicit Timelines(std::string bytes);
    Timelines(const Timelines&) = delete;
    Timelines& operator=(const Timelines&) = delete;

    std::vector<std::string> names() const;
    /// Null if there is none. `art` supplies the symbols that it places.
    const Symbol* find(std::string_view name, Art& art);

private:
    class Reader;
    friend Picture decodePicture(std::string_view bytes);

    template <typename T>
    struct Lazy {
        std::string_view bytes;
        std::unique_ptr<T> decoded;
    };

    void readSymbol(Reader& in, Symbol& symbol, Art& art, int depth);
    Placement readPlacement(Reader& in, Art& art, int depth);
    const Picture* picture(std::size_t index);

    std::string bytes_;
    std::vector<Lazy<Picture>> pictures_;
    std::map<std::string_view, Lazy<Symbol>> symbols_;
    std::vector<std::unique_ptr<Symbol>> innerSymbols_;
};

}  // namespace sevenlock
