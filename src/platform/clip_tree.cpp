// Clips as a tree: finding, adding, ordering and removing children.

#include <algorithm>
#include <charconv>

#include "platform/clip.h"
#include "platform/library.h"
#include "platform/stage.h"

namespace sevenlock {

std::string numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

Clip::Clip() : self_(std::make_shared<Clip*>(this)) {}

Clip::~Clip() {
    *self_ = nullptr;
}

int Clip::number() const {
    const std::string& text = name();
    int number = 0;
    std::from_chars(text.data() + (text.find_last_not_of("0123456789") + 1), text.data() + text.size(),
                    number);
    return number;
}

std::string Clip::path() const {
    std::string path = parent_ != nullptr ? parent_->path() : "";
    if (!path.empty() && !name().empty()) path += '.';
    return path + name();
}

Clip* Clip::find(std::string_view name) const {
    for (const Child& child : children_) {
        if (!child.clip) continue;
        if (child.placement->name == name) return child.clip.get();
        if (!child.placement->name.empty() || child.clip->hasTimeline()) continue;
        if (Clip* found = child.clip->find(name)) return found;
    }
    return nullptr;
}

Clip& Clip::child(std::string_view name) const {
    if (Clip* found = find(name)) return *found;
    reportMissing("child " + std::string(name) + " on frame " + std::to_string(frame_));
    return *stage_->standIn_;
}

std::vector<Clip*> Clip::series(std::string_view stem) const {
    std::vector<Clip*> clips;
    while (Clip* next = find(numbered(stem, static_cast<int>(clips.size()) + 1))) clips.push_back(next);
    return clips;
}

/// Walks a copy, since a visit may remove or reorder clips.
void Clip::forEach(const std::function<void(Clip&)>& visit) {
    visit(*this);
    std::vector<Clip*> inside;
    for (const Child& child : children_) {
        if (child.clip) inside.push_back(child.clip.get());
    }
    for (Clip* clip : inside) clip->forEach(visit);
}

Clip& Clip::add(std::string_view symbol, std::unique_ptr<Clip> clip) {
    const Symbol* found = stage_->art().find(symbol);
    if (found == nullptr) {
        stage_->log().defect("no symbol " + std::string(symbol));
        found = &stage_->emptySymbol_;
    }
    if (!clip) clip = makeClip(*found);
    Clip& added = *clip;
    added.ownPlacement_ = std::make_unique<Placement>(Placement{.symbol = found});
    added.attach(*stage_, this, *added.ownPlacement_);
    if (onStage()) {
        children_.push_back({added.placement_, std::move(clip)});
        added.runPendingScripts();
    } else {
        discard(std::move(clip));
    }
    return added;
}

void Clip::remove() {
    if (!onStage() || parent_ == nullptr) return;
    const auto place = parent_->children_.begin() + depth();
    std::unique_ptr<Clip> self = std::move(place->clip);
    parent_->children_.erase(place);
    discard(std::move(self));
}

int Clip::depth() const {
    if (!onStage() || parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    const auto place =
        std::ranges::find_if(siblings, [this](const Child& each) { return each.clip.get() == this; });
    return static_cast<int>(place - siblings.begin());
}

void Clip::setDepth(int depth) {
    if (!onStage() || parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + this->depth();
    Child self = std::move(*from);
    siblings.erase(from);
    siblings.insert(siblings.begin() + std::clamp(depth, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

void Clip::raise() {
    if (onStage() && parent_ != nullptr) setDepth(static_cast<int>(parent_->children_.size()));
}

/// Builds the whole of frame 1, down to the leaves, without running a script.
void Clip::attach(Stage& stage, Clip* parent, const Placement& placement) {
    stage_ = &stage;
    parent_ = parent;
    placement_ = &placement;
    symbol_ = placement.symbol;
    pose_ = placement.pose;
    visible_ = !placement.hidden;
    if (symbol_->textField) text_ = symbol_->textField->text;

    library_ = ownLibrary();
    if (library_ != nullptr) {
        library_->check(stage);
    } else if (parent != nullptr) {
        library_ = parent->library_;
    }
    place(timeline().frame_);
    setPlaying(symbol_->loops);
}

std::unique_ptr<Clip> Clip::makeClip(const Symbol& symbol) const {
    return library_ != nullptr ? library_->make(symbol) : std::make_unique<Clip>();
}

Clip::Child Clip::build(const Placement& placement) {
    if (placement.symbol == nullptr) return {&placement, nullptr};
    std::unique_ptr<Clip> clip = makeClip(*placement.symbol);
    clip->attach(*stage_, this, placement);
    return {&placement, std::move(clip)};
}

void Clip::discard(std::unique_ptr<Clip> clip) {
    clip->forEach([](Clip& each) {
        *each.self_ = nullptr;
        each.playing_ = false;
    });
    stage_->removed_.push_back(std::move(clip));
}

/// A removed clip no longer changes frame, so what its code then misses is no fault of the art.
void Clip::reportMissing(const std::string& what) const {
    if (onStage()) stage_->log().defect(path() + " (" + timeline().symbol_->name + ") has no " + what);
}

}  // namespace sevenlock
