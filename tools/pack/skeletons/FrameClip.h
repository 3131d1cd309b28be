#pragma once

#include <string>
#include <vector>

#include "pack/art/AtlasPage.h"
#include "pack/core/Compiler.h"

namespace pack::skeletons {

/// A flip-book of whole pictures. It ships as an ".actor" file and one image pack.
class FrameClip {
public:
    FrameClip(const Value::Entry& source, const Gallery& gallery);

    void declare(Names& names) const;
    void addTo(Output& output) const;

private:
    struct Frame {
        const Picture* picture;
        int ticks;
        Point at;
    };
    struct Action {
        std::string name;
        std::size_t firstFrame;
        std::size_t frameCount;
    };

    std::string imageName() const { return "clips/" + name_ + ".png"; }
    std::string actorFile(const AtlasPage& page) const;

    std::string name_;
    Location where_;
    bool additive_;
    std::vector<Action> actions_;
    std::vector<Frame> frames_;
};

}  // namespace pack::skeletons
