#pragma once

#include <string>

namespace cc {

enum class ParticleEventType : int { PlaySound = 0, CreateGroup = 1 };

/// Something that happens part-way through an emitter's loop or a particle's life, or when a path's step begins.
struct EventData {
    ParticleEventType type = ParticleEventType::PlaySound;
    float percent = 0;
    std::string text;  ///< The group to create.
    int intValue = 0;
    float floatValue = 0;
    std::string text2;  ///< The sound to play.
};

}  // namespace cc
