#pragma once

#include "platform/stage.h"

namespace sevenlock {

/// Flattens the tree of clips into a Drawing.
class Painter {
public:
    static Drawing paint(const Stage& stage);

private:
    explicit Painter(const Stage& stage) : stage_(stage) {}

    /// `brush` holds what the clip inherits: its matrix, alpha and region, and the glow if that is being
    /// drawn.
    void paintClip(const Clip& clip, Stroke brush);
    void paintContent(const Clip& clip, const Stroke& brush);
    void paintPicture(const Picture& picture, Stroke stroke);
    bool narrow(const Clip& clip, Stroke& brush) const;
    Rect irisOpening(const Clip& clip) const;
    static std::vector<Rect> rowsOf(const Clip& shape);

    const Stage& stage_;
    Drawing drawing_;
};

}  // namespace sevenlock
