/*
 * Turns symbols and their pictures into one compact string of bytes and back. Writer and Reader
 * mirror each other: nothing in the bytes says what comes next, so everything has to be read in
 * the order in which it was written. encodeTimelines writes the symbols one by one while
 * SymbolWriter gathers their pictures, and puts the pictures last. Timelines checks the whole file
 * at once but only notes where each symbol and picture lies; find decodes a symbol on demand, and
 * with it the inner symbols, named symbols and pictures that it places.
 */
#include "platform/art_format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace sevenlock {
namespace {

// Stands bare at the start of a file, with no length before it. Nothing else marks the layout, so
// a changed layout needs a changed signature for older files to be refused.
constexpr std::string_view signature = "Sevenlock timelines 3";
// Mask edges are kept in 16 bits, so this may not grow past 65535.
constexpr std::uint64_t largestSide = 1 << 14;
constexpr std::uint64_t largestFrame = 1 << 20;
constexpr int deepestNesting = 200;
/// Most numbers in art are whole multiples of this, and are stored in a byte or two.
constexpr double numberStep = 0.5;

// The numbers go into the files, and readPlacement takes the last one as the largest allowed, so a
// new kind belongs at the end and has to be named there.
enum class Child : std::uint8_t { picture, innerSymbol, namedSymbol };

std::uint64_t checksum(std::string_view bytes) {
    // Starting from the length tells apart inputs that differ only in zeros at the end, since a
    // short last word is filled up with zeros.
    std::uint64_t sum = bytes.size();
    // A word at a time: every start of the game checks a few megabytes.
    for (std::size_t at = 0; at < bytes.size(); at += sizeof sum) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min(sizeof word, bytes.size() - at));
        sum = std::rotl((sum ^ word) * 0x100000001b3, 29);
    }
    return sum;
}

struct Writer {
    std::string bytes;

    /// Seven bits a byte, lowest first.
    template <typename T>
    void whole(T item) {
        // 300 becomes 0xAC 0x02: the low seven bits, 44, with the top bit set because more
        // follows, then 2. Items must not be negative: -1 would turn into the largest 64-bit
        // value.
        auto value = static_cast<std::uint64_t>(item);
        for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
        bytes += static_cast<char>(value);
    }
    void number(double value) {
        const double steps = std::abs(value) / numberStep;
        // The code is odd for plus and even for minus: 1.5 is 3 steps and gives 7, -1.5 gives 8.
        // Code 0 announces a number stored bit for bit, as NaN, infinities and fractions such as
        // 0.3 are.
        if (steps < 1e9 && steps == std::floor(steps)) return whole(1 + 2 * steps + (value < 0 ? 1 : 0));
        whole(0);
        whole(std::bit_cast<std::uint64_t>(value));
    }
    void numbers(std::initializer_list<double> values) {
        for (const double value : values) number(value);
    }
    void text(std::string_view value) {
        whole(value.size());
        bytes += value;
    }
    void rect(const Rect& value) { numbers({value.x, value.y, value.width, value.height}); }
    void optionalRect(const std::optional<Rect>& value) {
        whole(value.has_value());
        if (value) rect(*value);
    }
};

// One writer has to serve all the symbols of a file, because picture indices run on from symbol to
// symbol. It keeps a reference to the naming function, which must outlive it.
class SymbolWriter {
public:
    explicit SymbolWriter(const FullNameOf& fullNameOf) : fullNameOf_(fullNameOf) {}

    void write(Writer& out, const Symbol& symbol) {
        out.text(symbol.name);
        out.whole(symbol.frames);
        out.whole(symbol.labels.size());
        for (const Label& label : symbol.labels) {
            out.text(label.name);
            out.whole(label.frame);
        }
        out.number(symbol.rate);
        out.whole(symbol.loops);
        out.whole(symbol.blocks);
        out.optionalRect(symbol.hitArea);
        out.optionalRect(symbol.window);
        out.whole(symbol.textField.has_value());
        if (const auto& field = symbol.textField) {
            out.text(field->text);
            out.number(field->size);
            out.whole(field->colour);
            out.whole(field->align);
            out.number(field->width);
        }
        out.whole(symbol.placements.size());
        for (const Placement& placement : symbol.placements) write(out, placement);
    }

    void writePictures(Writer& out) const {
        out.whole(indices_.size());
        out.bytes += pictures_.bytes;
    }

private:
    void write(Writer& out, const Placement& placement) {
        writeChild(out, placement);
        out.text(placement.name);
        out.whole(placement.first);
        out.whole(placement.last);
        const Pose& pose = placement.pose;
        out.numbers({pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation, pose.skew, pose.alpha});
        out.whole(placement.hidden);
        out.numbers({placement.pivot.x, placement.pivot.y});
        out.whole(placement.tracks.size());
        for (const Track& track : placement.tracks) {
            out.whole(track.property);
            out.whole(track.keys.size());
            for (const Track::Key& key : track.keys) {
                out.whole(key.frame);
                out.number(key.value);
                out.whole(key.easing);
            }
        }
    }

    void writeChild(Writer& out, const Placement& placement) {
        if (placement.picture) {
            // The encoded bytes are the key, so equal pictures share one index. The size is taken
            // before the insertion, which numbers them 0, 1, 2 by first use, the order in which
            // pictures_ grows.
            const auto [entry, isNew] = indices_.emplace(encodePicture(*placement.picture), indices_.size());
            if (isNew) pictures_.text(entry->first);
            out.whole(Child::picture);
            out.whole(entry->second);
        } else if (const std::string name = fullNameOf_(*placement.symbol); !name.empty()) {
            out.whole(Child::namedSymbol);
            out.text(name);
        } else {
            out.whole(Child::innerSymbol);
            write(out, *placement.symbol);
        }
    }

    const FullNameOf& fullNameOf_;
    std::map<std::string, std::size_t> indices_;
    Writer pictures_;
};

void require(bool condition) {
    if (!condition) throw DamagedArt("its contents make no sense");
}

/// The lengths of a row's runs of cells, clear and solid by turns. The last one is left out.
std::vector<int> runsOf(const HitMask& mask, int row) {
    std::vector<int> runs;
    for (int column = 0, start = 0; column < mask.columns; ++column) {
        const bool inSolidRun = runs.size() % 2 == 1;
        // For the cells clear, clear, solid, solid, solid, clear the runs are 2 and 3; the final 1
        // follows from the width. A row that starts solid gets a clear run of 0 first, and a
        // wholly clear row gets no runs.
        if (mask.at(column, row) != inSolidRun) runs.push_back(column - std::exchange(start, column));
    }
    return runs;
}

/// As bands of equal rows.
void writeMask(Writer& out, const HitMask& mask) {
    out.whole(mask.columns);
    out.whole(mask.rows);
    for (int row = 0; row < mask.rows;) {
        const std::vector<int> runs = runsOf(mask, row);
        const int first = row++;
        while (row < mask.rows && runsOf(mask, row) == runs) ++row;
        out.whole(row - first);
        out.whole(runs.size());
        for (const int run : runs) out.whole(run);
    }
}

}  // namespace

class Timelines::Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::uint64_t whole() {
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            // Ten bytes of seven bits are enough for 64 bits. Going on would shift by more than
            // the width of the value, which is undefined.
            require(shift < 64);
            const auto byte = static_cast<std::uint8_t>(take(1)[0]);
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80) return value;
        }
    }
    template <typename T = int, typename Limit>
    T upTo(Limit largest) {
        const std::uint64_t value = whole();
        require(value <= static_cast<std::uint64_t>(largest));
        return static_cast<T>(value);
    }
    bool flag() { return upTo<bool>(1); }
    int frame() { return upTo(largestFrame); }
    /// The length of a list: each of its items takes a byte at least.
    std::size_t count() { return upTo<std::size_t>(rest_.size()); }
    double number() {
        const std::uint64_t code = whole();
        if (code == 0) return std::bit_cast<double>(whole());
        const std::uint64_t steps = (code - 1) / 2;
        return static_cast<double>(steps) * (code % 2 == 0 ? -numberStep : numberStep);
    }
    std::string_view text() { return take(count()); }
    // Items in braces are evaluated from left to right, unlike the arguments of a call in
    // parentheses, and the order of the bytes needs that. The other braced lists of reads rely on
    // it too.
    Rect rect() { return {number(), number(), number(), number()}; }
    std::optional<Rect> optionalRect() { return flag() ? std::optional(rect()) : std::nullopt; }
    /// As its bands, which take a fraction of the memory of a bit for each cell.
    HitMask mask() {
        HitMask mask{.columns = upTo(largestSide), .rows = upTo(largestSide)};
        for (int row = 0; row < mask.rows;) {
            mask.bands.push_back({row, static_cast<std::uint32_t>(mask.edges.size())});
            row += upTo(mask.rows - row);
            const std::size_t edges = count();
            int column = 0;
            for (std::size_t edge = 0; edge < edges; ++edge) {
                // Runs add up to columns: 2 and 3 give the edges 2 and 5. Each run is limited to
                // what is left of the width, so the edges never go back or pass it.
                column += upTo(mask.columns - column);
                mask.edges.push_back(static_cast<std::uint16_t>(column));
            }
        }
        return mask;
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view take(std::size_t size) {
        // Without this, substr would throw std::out_of_range, which a handler for DamagedArt would
        // miss.
        if (size > rest_.size()) throw DamagedArt("it ends too soon");
        return std::exchange(rest_, rest_.substr(size)).substr(0, size);
    }

    std::string_view rest_;
};

std::string encodePicture(const Picture& picture) {
    Writer out;
    out.text(picture.file);
    out.whole(picture.pixelWidth);
    out.whole(picture.pixelHeight);
    out.whole(picture.opaque);
    out.rect(picture.area);
    out.rect(picture.solidArea);
    writeMask(out, picture.mask);
    return std::move(out.bytes);
}

Picture decodePicture(std::string_view bytes) {
    Timelines::Reader in(bytes);
    return {.file = std::string(in.text()),
            .pixelWidth = in.upTo(largestSide),
            .pixelHeight = in.upTo(largestSide),
            .opaque = in.flag(),
            .area = in.rect(),
            .solidArea = in.rect(),
            .mask = in.mask()};
}

std::string encodeTimelines(const std::vector<const Symbol*>& symbols, const FullNameOf& fullNameOf) {
    SymbolWriter writer(fullNameOf);
    Writer body;
    body.whole(symbols.size());
    for (const Symbol* symbol : symbols) {
        Writer record;
        writer.write(record, *symbol);
        // The name stands outside the record, and the record has a length, so that the Timelines
        // constructor can index it without decoding it.
        body.text(symbol->name);
        body.text(record.bytes);
    }
    // Has to come after the last symbol, since writing the symbols is what fills the picture
    // table.
    writer.writePictures(body);

    Writer file{std::string(signature)};
    file.whole(checksum(body.bytes));
    return file.bytes + body.bytes;
}

Timelines::Timelines(std::string bytes) : bytes_(std::move(bytes)) {
    if (!bytes_.starts_with(signature)) throw DamagedArt("it is not a timelines file of this version");
    // Reads the member, not the parameter, which has been moved from. The names and records kept
    // below are views into bytes_, so it must not change from here on.
    Reader in(std::string_view(bytes_).substr(signature.size()));
    const std::uint64_t sum = in.whole();
    if (sum != checksum(in.rest())) throw DamagedArt("its checksum is wrong");
    for (std::size_t left = in.count(); left > 0; --left) {
        const std::string_view name = in.text();
        symbols_[name].bytes = in.text();
    }
    pictures_.resize(in.count());
    for (auto& picture : pictures_) picture.bytes = in.text();
}

std::vector<std::string> Timelines::names() const {
    std::vector<std::string> names;
    names.reserve(symbols_.size());
    for (const auto& entry : symbols_) names.emplace_back(entry.first);
    return names;
}

const Symbol* Timelines::find(std::string_view name, Art& art) {
    const auto found = symbols_.find(name);
    if (found == symbols_.end()) return nullptr;
    Lazy<Symbol>& entry = found->second;
    if (!entry.decoded) {
        // With its bytes taken away, a symbol that holds itself fails instead of recursing for ever.
        Reader in(std::exchange(entry.bytes, {}));
        auto symbol = std::make_unique<Symbol>();
        readSymbol(in, *symbol, art, 0);
        // Set only when decoding has succeeded. After a failure the bytes stay gone, so asking
        // again throws as well, and nobody gets half a symbol.
        entry.decoded = std::move(symbol);
    }
    return entry.decoded.get();
}

void Timelines::readSymbol(Reader& in, Symbol& symbol, Art& art, int depth) {
    // Bounds the recursion through inner symbols within inner symbols. A named symbol is looked up
    // through the art and starts again at 0.
    require(depth < deepestNesting);
    symbol.name = in.text();
    symbol.frames = in.frame();
    symbol.labels.resize(in.count());
    // Labels are checked against the frame count just read, so the count has to come before them
    // in the file.
    for (Label& label : symbol.labels) label = {std::string(in.text()), in.upTo(symbol.frames)};
    symbol.rate = in.number();
    symbol.loops = in.flag();
    symbol.blocks = in.flag();
    symbol.hitArea = in.optionalRect();
    symbol.window = in.optionalRect();
    if (in.flag()) {
        symbol.textField = {std::string(in.text()), in.number(), in.upTo<std::uint32_t>(0xffffff),
                            in.upTo<Align>(Align::right), in.number()};
    }
    symbol.placements.resize(in.count());
    for (Placement& placement : symbol.placements) placement = readPlacement(in, art, depth);
}

Placement Timelines::readPlacement(Reader& in, Art& art, int depth) {
    Placement placement;
    switch (in.upTo<Child>(Child::namedSymbol)) {
        case Child::picture: placement.picture = picture(in.whole()); break;
        case Child::innerSymbol: {
            // Each inner symbol has its own allocation, so this pointer holds while deeper ones
            // make the vector grow.
            Symbol* inner = innerSymbols_.emplace_back(std::make_unique<Symbol>()).get();
            readSymbol(in, *inner, art, depth + 1);
            placement.symbol = inner;
            break;
        }
        case Child::namedSymbol: {
            const std::string name(in.text());
            placement.symbol = art.find(name);
            if (!placement.symbol) throw DamagedArt("it needs the missing symbol " + name);
            break;
        }
    }
    placement.name = in.text();
    placement.first = in.frame();
    placement.last = in.frame();
    placement.pose = {in.number(), in.number(), in.number(), in.number(),
                      in.number(), in.number(), in.number()};
    placement.hidden = in.flag();
    placement.pivot = {in.number(), in.number()};
    placement.tracks.resize(in.count());
    for (Track& track : placement.tracks) {
        track.property = in.upTo<Track::Property>(Track::Property::alpha);
        track.keys.resize(in.count());
        require(!track.keys.empty());
        for (Track::Key& key : track.keys) key = {in.frame(), in.number(), in.upTo<Easing>(Easing::hold)};
    }
    return placement;
}

const Picture* Timelines::picture(std::size_t index) {
    require(index < pictures_.size());
    Lazy<Picture>& entry = pictures_[index];
    // Decoded once and shared by all placements with this index. The bytes stay, unlike a
    // symbol's, since a picture refers to nothing that could lead back to it.
    if (!entry.decoded) entry.decoded = std::make_unique<Picture>(decodePicture(entry.bytes));
    return entry.decoded.get();
}

}  // namespace sevenlock
