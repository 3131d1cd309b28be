#pragma once

namespace cc {

/// Registers the factory of every control type with the UI manager.
void registerUIDefaultCreater();

}  // namespace cc
