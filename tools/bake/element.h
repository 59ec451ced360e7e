#pragma once

// SVG as a plain tree that remembers where each part was written.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/text.h"

namespace sevenlock::bake {

struct Where {
    const std::string* file = nullptr;
    int line = 1;
    int offset = 0;  ///< In bytes from the start of the file.

    bool operator==(const Where&) const = default;
    std::string text() const { return *file + ':' + std::to_string(line); }
};

/// What is wrong with one file, each as "file:line: what".
class Problems {
public:
    explicit Problems(const std::string& file) : file_(&file) {}

    void add(const Where& where, const std::string& what);
    const std::vector<std::string>& lines() const { return lines_; }

    /// Runs `step`, and notes its Mistake if it makes one.
    template <typename Step>
    void attempt(const Where& where, const Step& step) {
        try {
            step();
        } catch (const Mistake& mistake) {
            add(where, mistake.what());
        }
    }

private:
    const std::string* file_;
    std::vector<std::string> lines_;
    std::set<std::pair<const std::string*, int>> places_;
};

struct Attribute {
    std::string name;
    std::string value;
    Where where;

    bool isData() const { return name.starts_with("data-"); }
};

struct Element {
    std::string tag;   ///< Empty for a run of text.
    std::string text;  ///< Only of a run of text.
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Where where;

    const Attribute* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// Empty if it has no such attribute.
    std::string_view value(std::string_view name) const;
    void set(Attribute attribute);
    void set(std::string name, std::string value) { set({std::move(name), std::move(value), where}); }
    void remove(std::string_view name);

    /// Whether it has a `data-` attribute itself.
    bool isMarked() const;
    /// The first element below it that has one, or null.
    const Element* markedDescendant() const;

    std::string openingTag() const;
    void appendMarkup(std::string& markup) const;
};

}  // namespace sevenlock::bake
