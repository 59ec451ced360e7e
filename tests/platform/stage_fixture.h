#pragma once

// A stage with hand-built art, and a diary that the scripts and handlers under test write into.

#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <utility>

#include "platform/library.h"
#include "platform/stage.h"

namespace sevenlock {

using Lines = std::vector<std::string>;
using Script = std::function<void(Clip& self, int frame)>;

class StageTest : public testing::Test, private Art, private Log {
protected:
    void TearDown() override { EXPECT_EQ(defects, Lines{}); }

    /// A placement of a symbol on every frame, unless `how` says otherwise.
    Placement clip(std::string name, Symbol symbol, Placement how = {.last = 99}) {
        how.name = std::move(name);
        how.symbol = &symbols_.emplace_back(std::move(symbol));
        return how;
    }

    /// A picture of two cells by two: bits 0 and 1 are its upper row. Without a solid cell it is drawn only
    /// faintly.
    Placement picture(Rect area, std::uint8_t solidCells = 0b1111) {
        const Picture& made = pictures_.emplace_back(Picture{
            .area = area, .solidArea = solidCells != 0 ? area : Rect{}, .mask = {2, 2, {solidCells}}});
        return {.picture = &made, .last = 99};
    }

    Symbol box(Rect area, std::uint8_t solidCells = 0b1111) {
        return {.placements = {picture(area, solidCells)}};
    }

    /// A symbol whose instances note "<name><frame>" on entering a frame, and then run `script`.
    Symbol scripted(const std::string& name, Symbol symbol = {}, const Script& script = {}) {
        symbol.name = name;
        named_["test/" + name] = symbol;
        library_.bind<Scripted>(name, &library_, [this, name, script](Clip& self, int frame) {
            diary_.push_back(numbered(name, frame));
            if (script) script(self, frame);
        });
        return symbol;
    }

    /// Puts an instance on the stage.
    Clip& show(Symbol symbol) {
        const std::string name = numbered("shown", static_cast<int>(named_.size()));
        named_[name] = std::move(symbol);
        named_["empty"] = {};
        return stage.root().add("empty", std::make_unique<Scripted>(&library_, Script{})).add(name);
    }

    /// A handler that writes a line. All of them are one handler as far as hooking goes.
    Callback note(const std::string& line) {
        return [this, line] { diary_.push_back(line); };
    }

    /// What was written since the last look.
    Lines diary() { return std::exchange(diary_, {}); }

    void wait(Time time) { stage.advanceTo(stage.now() + time); }

    void tap(Point point) {
        stage.press(point);
        stage.release(point);
    }

private:
    class Scripted : public Clip {
    public:
        Scripted(const Library* library, Script script) : library_(library), script_(std::move(script)) {}

    private:
        void onFrame(int frame) override {
            if (script_) script_(*this, frame);
        }
        const Library* ownLibrary() const override { return library_; }

        const Library* library_;
        Script script_;
    };

    const Symbol* find(std::string_view fullName) override {
        const auto found = named_.find(fullName);
        return found == named_.end() ? nullptr : &found->second;
    }
    void debug(std::string_view /*line*/) override {}
    void failure(std::string_view line) override { ADD_FAILURE() << line; }
    void defect(std::string_view line) override { defects.emplace_back(line); }

    std::deque<Picture> pictures_;
    std::deque<Symbol> symbols_;
    std::map<std::string, Symbol, std::less<>> named_;
    Library library_{"test"};
    Lines diary_;

protected:
    Lines defects;
    Stage stage{*this, *this, 1};
};

}  // namespace sevenlock
