#pragma once

#include "component/particles/data/ExtendParticleData.h"
#include "pack/core/Names.h"

namespace pack {

enum class EmitterPlace { TopLevel, Nested };

/// How an emitter behaves, from its source. Its names, pictures, zone and path are left to the caller.
cc::ExtendParticleData readEmitter(const Value& source, EmitterPlace place, const Names& names);

/// {sound: path} or {group: name}, with an optional percent as "at".
cc::EventData readParticleEvent(const Value& source, const Names& names);

}  // namespace pack
