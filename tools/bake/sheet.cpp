/*
 * Lays symbols out as rows of captioned cells and paints them into one PNG. cellsOf() takes a
 * Snapshot for each frame and settles which part of the symbol to show, layOut() gives each cell
 * its place on the sheet, and Painter maps the one onto the other. The order in writeSheet()
 * matters: baking comes before Painter reads pictures from the cache folder, and the names in the
 * Staging can be checked only once all the cells exist.
 */
#include "bake/sheet.h"

#include <algorithm>
#include <cmath>

#include "bake/bitmap.h"
#include "bake/files.h"
#include "bake/values.h"

namespace sevenlock::bake {
namespace {

// Shared among the symbols if no frames are asked for: 5 symbols get 2 each. Above 12 symbols the
// share is 0, and tellingFrames() still gives frame 1.
constexpr std::size_t mostCells = 12;
constexpr double gap = 6;
constexpr double sheetWidth = 1600 + 2 * gap;
constexpr double captionHeight = 20;
constexpr double narrowestCell = 70;
constexpr double longestSide = 16'000;

constexpr std::uint32_t paper = 0x202226;
constexpr std::uint32_t ground = 0x74787e;
constexpr std::uint32_t white = 0xffffff;
constexpr std::uint32_t outline = 0x30ff90;

struct Cell {
    std::string caption;
    Snapshot snapshot;
    Rect view;   ///< In the symbol's coordinates.
    Rect place;  ///< On the sheet.
};

std::vector<int> framesOf(const Symbol& symbol, const SheetRequest& request) {
    if (request.frames.empty()) return tellingFrames(symbol, mostCells / request.symbols.size());
    std::vector<int> frames;
    for (const Run& run : runsOf(request.frames, symbol)) {
        for (int frame = run.first; frame <= run.last; ++frame) frames.push_back(frame);
    }
    return frames;
}

std::vector<Cell> cellsOf(const Cutting::Named& named, const SheetRequest& request) {
    const Symbol& symbol = *named.symbol;
    std::vector<Cell> cells;
    Rect bounds;
    for (const int frame : framesOf(symbol, request)) {
        std::string caption = (request.symbols.size() > 1 ? symbol.name + ' ' : "") + std::to_string(frame);
        for (const Label& label : symbol.labels) {
            if (label.frame == frame) caption += ' ' + label.name;
        }
        cells.push_back({caption, snapshotOf(symbol, frame, request.staging)});
        bounds = bounds.united(cells.back().snapshot.bounds);
    }
    // All frames of the symbol share one view, so it has to wait until the loop has united their
    // bounds. The gap keeps it 12 units wide even around something without width, and layOut()
    // divides by that width.
    const Rect fitted{bounds.x - gap, bounds.y - gap, bounds.width + 2 * gap, bounds.height + 2 * gap};
    for (Cell& cell : cells) cell.view = named.view.value_or(fitted);
    return cells;
}

// One match in any cell of any symbol is enough for a name, so this needs the cells of all the
// symbols together.
void checkNamesMet(const Staging& staging, const std::vector<Cell>& cells) {
    std::vector<std::string> names = staging.hidden;
    names.insert(names.end(), staging.shown.begin(), staging.shown.end());
    for (const auto& entry : staging.frames) names.push_back(entry.first);
    for (const Cell& cell : cells) {
        for (const std::string& name : cell.snapshot.namesMet) std::erase(names, name);
    }
    if (!names.empty()) {
        throw Mistake("no clip " + inQuotes(names[0]) +
                      " stands on these frames (--set needs one with a timeline)");
    }
}

/// Sets the cells in rows, and returns the whole sheet.
Rect layOut(std::vector<Cell>& cells, double zoom) {
    // The root of 2 rounds to 1, which would stack a pair of cells, so 2 is a case of its own. 12
    // cells give 3 columns, and `widest` is then floor(1606 / 3 - 6) = 529.
    const double columns = cells.size() == 2 ? 2 : std::round(std::sqrt(cells.size()));
    const double widest = std::floor((sheetWidth - gap) / columns - gap);
    Rect sheet;
    Point next{gap, gap};
    for (Cell& cell : cells) {
        // Fitting stops at the resolution that the pictures have; only a zoom that was asked for
        // goes beyond it.
        const double scale = zoom > 0 ? zoom : std::min(pixelsPerUnit, widest / cell.view.width);
        const double width = std::max(1.0, std::round(cell.view.width * scale));
        const double height = std::max(1.0, std::round(cell.view.height * scale));
        const double room = std::max({width, narrowestCell, 8.0 * static_cast<double>(cell.caption.size())});
        // The first cell of a row stays even if it is too wide, since moving it would only leave
        // an empty row. The bottom of the sheet already includes the gap below the tallest cell so
        // far.
        if (next.x > gap && next.x + room > sheetWidth) next = {gap, sheet.bottom()};
        cell.place = {next.x, next.y + captionHeight, width, height};
        next.x += room + gap;
        sheet = sheet.united({0, 0, next.x, cell.place.bottom() + gap});
    }
    // Checked before Painter allocates a bitmap of this size, as a large zoom may ask for a huge
    // one.
    if (std::max(sheet.width, sheet.height) > longestSide) throw Mistake("the sheet would be too large");
    return sheet;
}

class Painter {
public:
    Painter(const Rect& sheet, std::filesystem::path pictures)
        : folder_(std::move(pictures)),
          bitmap_(static_cast<int>(sheet.width), static_cast<int>(sheet.height)) {
        setColour(paper);
        cairo_paint(pen());
        cairo_select_font_face(pen(), "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    }

    void paint(const Cell& cell, bool hits) {
        write({.text = cell.caption, .size = 14, .colour = white}, {cell.place.x, cell.place.y - 5});
        const double scale = cell.place.width / cell.view.width;
        // Read from right to left: the corner of the view goes to the origin, is scaled and then
        // moves to the cell's place. With a view from x = -10, a scale of 2 and a place at x = 6,
        // the symbol's x = 0 lands on 26.
        const Matrix toSheet = Matrix{scale, 0, 0, scale, cell.place.x, cell.place.y} *
                               Matrix::translation({-cell.view.x, -cell.view.y});
        cairo_save(pen());
        // The caption lies above this area, so it is written before the clip. Cairo can only
        // narrow a clip; the restore at the end is what frees the next cell from it.
        clip({}, cell.place);
        setColour(ground);
        cairo_paint(pen());
        for (const Snapshot::Layer& layer : cell.snapshot.layers) paint(layer, toSheet);
        for (const Snapshot::NamedClip& clip : cell.snapshot.clips) {
            if (hits && !clip.bounds.empty()) mark(clip.path, toSheet * clip.bounds);
        }
        cairo_restore(pen());
    }

    std::string png() {
        std::string bytes;
        const auto append = [](void* to, const unsigned char* data, unsigned size) {
            static_cast<std::string*>(to)->append(data, data + size);
            return CAIRO_STATUS_SUCCESS;
        };
        // Cairo keeps its first error and ignores the drawing that follows, so one look at the
        // status covers all the calls before it.
        if (cairo_status(pen()) != CAIRO_STATUS_SUCCESS ||
            cairo_surface_write_to_png_stream(cairo_get_target(pen()), append, &bytes) !=
                CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot draw the sheet");
        }
        return bytes;
    }

private:
    cairo_t* pen() { return pen_.get(); }

    void setColour(std::uint32_t colour, double alpha = 1) {
        const auto part = [colour](int shift) { return ((colour >> shift) & 0xff) / 255.0; };
        cairo_set_source_rgba(pen(), part(16), part(8), part(0), alpha);
    }

    // Replaces the current matrix instead of adding to it, so callers pass the whole way to the
    // sheet.
    void setMatrix(const Matrix& m) {
        const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_set_matrix(pen(), &matrix);
    }

    void clip(const Matrix& matrix, const Rect& area) {
        setMatrix(matrix);
        cairo_rectangle(pen(), area.x, area.y, area.width, area.height);
        cairo_clip(pen());
    }

    void paint(const Snapshot::Layer& layer, const Matrix& toSheet) {
        const Matrix matrix = toSheet * layer.matrix;
        // A matrix that cannot be inverted puts the cairo context into an error state for good,
        // and png() would then fail for the whole sheet.
        if (std::abs(matrix.a * matrix.d - matrix.b * matrix.c) < 1e-5) return;
        cairo_save(pen());
        for (const Snapshot::Window& window : layer.windows) clip(toSheet * window.matrix, window.area);
        if (const Picture* picture = layer.picture) {
            const Rect& area = picture->area;
            // The padded source below repeats its edge pixels without end, so this clip is what
            // keeps the paint inside the picture. It also leaves `matrix` set, which the
            // translation and the scaling build on.
            clip(matrix, area);
            cairo_translate(pen(), area.x, area.y);
            cairo_scale(pen(), area.width / picture->pixelWidth, area.height / picture->pixelHeight);
            // Cairo ties a source to the matrix of the moment it is set, so this comes after the
            // scaling. The extend mode belongs to that source and has to follow it.
            cairo_set_source_surface(pen(), decoded(picture->file).surface().get(), 0, 0);
            cairo_pattern_set_extend(cairo_get_source(pen()), CAIRO_EXTEND_PAD);
            cairo_paint_with_alpha(pen(), layer.alpha);
        } else {
            setMatrix(matrix);
            write(*layer.text, {}, layer.alpha);
        }
        cairo_restore(pen());
    }

    /// Returns the width of the text.
    double write(const TextField& field, Point at, double alpha = 1) {
        cairo_set_font_size(pen(), field.size);
        cairo_text_extents_t extents;
        cairo_text_extents(pen(), field.text.c_str(), &extents);
        const double share = field.align == Align::left ? 0 : field.align == Align::centre ? 0.5 : 1;
        setColour(field.colour, alpha);
        cairo_move_to(pen(), at.x - extents.x_advance * share, at.y);
        cairo_show_text(pen(), field.text.c_str());
        cairo_new_path(pen());
        return extents.x_advance;
    }

    void mark(const std::string& name, const Rect& bounds) {
        const TextField tag{.text = name, .size = 12, .colour = outline};
        const Point at{bounds.x + 2, bounds.y + 12};
        // With an alpha of 0 this only measures: the box needs the width, and must be painted
        // before the letters that stand on it.
        const double width = write(tag, at, 0);
        setColour(paper, 0.75);
        cairo_rectangle(pen(), bounds.x, bounds.y, width + 4, 16);
        cairo_fill(pen());
        // Leaves the outline colour set, which the stroke below uses.
        write(tag, at);
        cairo_set_line_width(pen(), 1.5);
        cairo_rectangle(pen(), bounds.x, bounds.y, bounds.width, bounds.height);
        cairo_stroke(pen());
    }

    Bitmap& decoded(const std::string& file) {
        if (!pictures_.contains(file))
            pictures_.emplace(file, decodeWebp(readFile(folder_ / file).value_or("")));
        return pictures_.at(file);
    }

    std::filesystem::path folder_;
    std::map<std::string, Bitmap> pictures_;
    Bitmap bitmap_;
    // Declared after `bitmap_`, because members are initialised in that order and this one comes
    // from it.
    Pen pen_ = bitmap_.pen();
};

}  // namespace

void writeSheet(const Folders& folders, const SheetRequest& request, std::ostream& warnings) {
    // Outlives the cells, whose layers point at text fields and pictures of the symbols it gives
    // out.
    Catalogue catalogue(folders.art);
    for (const std::string& name : request.symbols) catalogue.need(name);
    bakeNeeded(catalogue, folders.cache);
    for (const std::string& line : catalogue.relatedProblems()) warnings << "warning: " << line << '\n';

    std::vector<Cell> cells;
    for (const std::string& name : request.symbols) {
        for (Cell& cell : cellsOf(catalogue.need(name), request)) cells.push_back(std::move(cell));
    }
    checkNamesMet(request.staging, cells);
    Painter painter(layOut(cells, request.zoom), folders.cache);
    for (const Cell& cell : cells) painter.paint(cell, request.hits);
    writeFile(request.file, painter.png());
}

}  // namespace sevenlock::bake
