#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bake/bake_art.h"
#include "bake/files.h"
#include "platform/baked_art.h"

namespace sevenlock::bake {

/// An art folder, an output folder and a cache of the test's own.
class ArtFixture : public testing::Test {
protected:
    ~ArtFixture() override { std::filesystem::remove_all(root); }

    /// Writes a 200 by 100 file, such as "one/room". The body starts on line 2.
    void draw(const std::string& name, const std::string& body, const std::string& rootAttributes = "") {
        writeFile(folders.art / (name + ".svg"),
                  "<svg viewBox='0 0 200 100' " + rootAttributes + ">\n" + body + "\n</svg>");
    }

    /// Bakes everything and reads it back, as the game would.
    const Symbol& baked(const std::string& fullName) {
        bakeArt(folders);
        art = std::make_unique<BakedArt>(folders.out);
        const Symbol* symbol = art->find(fullName);
        if (!symbol) throw std::runtime_error(fullName + " was not baked");
        return *symbol;
    }

    static std::filesystem::path newFolder() {
        std::string name = testing::TempDir() + "bake-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        return name;
    }

    const std::filesystem::path root = newFolder();
    const Folders folders{root / "art", root / "out", root / "cache"};
    std::unique_ptr<BakedArt> art;
};

template <typename Call>
std::string failureOf(const Call& call) {
    try {
        call();
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return "no failure";
}

}  // namespace sevenlock::bake
