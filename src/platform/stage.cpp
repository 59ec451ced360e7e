/*
 * Ties the clip tree, the scheduler and the pointer together and is the way in for time and input.
 * Pointer input, text changes and due work go through `handle`, which may nest. Its outermost call
 * runs the after-event listener and then frees the removed clips, so handlers can still use a clip
 * that they have just removed.
 */
#include "platform/stage.h"

#include "platform/painter.h"
#include "platform/pointer.h"
#include "platform/scheduler.h"

namespace sevenlock {
namespace {

/// More than any word in the game, and a bound on what a held key can pile up.
constexpr std::size_t longestTypedText = 64;

}  // namespace

Stage::Stage(Art& art, Log& log, std::uint32_t seed)
    : art_(art),
      log_(log),
      random_(seed),
      scheduler_(std::make_unique<Scheduler>(*this)),
      pointer_(std::make_unique<Pointer>(*this)),
      emptyPlacement_{.symbol = &emptySymbol_},
      root_(std::make_unique<Clip>()),
      listeners_(std::make_unique<Clip>()),
      standIn_(std::make_unique<Clip>()) {
    for (Clip* clip : {root_.get(), listeners_.get(), standIn_.get()})
        clip->attach(*this, nullptr, emptyPlacement_);
    *standIn_->self_ = nullptr;
}

// Defined here, where `Scheduler` and `Pointer` are complete types; the header only declares them,
// and `unique_ptr` cannot delete those.
Stage::~Stage() = default;

/// The standard distributions differ between libraries; this is the same everywhere.
double Stage::random() {
    // The generator gives 32 bits and the divisor is 2^32, so the largest result stays below 1;
    // 2147483648 gives 0.5.
    return static_cast<double>(random_()) / 4294967296.0;
}

Time Stage::now() const {
    return scheduler_->now();
}

void Stage::advanceTo(Time time) {
    scheduler_->advanceTo(time);
}

std::optional<Time> Stage::nextDue() const {
    return scheduler_->nextDue();
}

bool Stage::animating() const {
    return scheduler_->animating();
}

bool Stage::settled() const {
    return scheduler_->settled();
}

void Stage::press(Point point) {
    handle([&] { pointer_->press(point); });
}

void Stage::move(Point point) {
    handle([&] { pointer_->move(point); });
}

void Stage::release(Point point) {
    handle([&] { pointer_->release(point); });
}

void Stage::cancelPress() {
    handle([&] { pointer_->cancelPress(); });
}

void Stage::type(std::string_view text) {
    Clip* field = focused();
    // Counts bytes, not characters, and takes the text whole or not at all: after 60 bytes, 4 more
    // fit, but 5 are dropped without a change event.
    if (field == nullptr || field->text().size() + text.size() > longestTypedText) return;
    field->text_ += text;
    handle([field] { field->notify(Event::change); });
}

void Stage::backspace() {
    Clip* field = focused();
    if (field == nullptr || field->text().empty()) return;
    std::string& text = field->text_;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. For "é", C3 A9, the
    // loop removes A9 and the last `pop_back` removes C3.
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    while (text.size() > 1 && continuesCharacter(text.back())) text.pop_back();
    text.pop_back();
    handle([field] { field->notify(Event::change); });
}

void Stage::handle(const Callback& event) {
    struct Depth {
        Stage& stage;
        explicit Depth(Stage& stage) : stage(stage) { ++stage.eventDepth_; }
        ~Depth() {
            // Runs on a throw as well, so the depth stays balanced and the removed clips are
            // freed.
            if (--stage.eventDepth_ == 0) stage.removed_.clear();
        }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    const Depth depth(*this);
    try {
        event();
        // Still inside the event: clips that the listener removes are kept until it returns, and
        // its exceptions count as an interruption too.
        if (eventDepth_ == 1 && afterEachEvent_) afterEachEvent_();
    } catch (...) {
        interrupted_ = true;
        throw;
    }
}

Point Stage::pointer() const {
    return pointer_->position();
}

Clip* Stage::hitAt(Point point) const {
    return pointer_->hitAt(point);
}

bool Stage::takesPressAt(Clip& clip, Point point) const {
    return pointer_->takesAt(clip, point);
}

Clip* Stage::coverAt(Point point) const {
    return pointer_->coverAt(point);
}

Cursor Stage::cursor() const {
    return pointer_->cursor();
}

Drawing Stage::draw() const {
    return Painter::paint(*this);
}

}  // namespace sevenlock
