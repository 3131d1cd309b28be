#pragma once

#include "component/SingletonT.h"
#include "component/editorData/GameTables.h"
#include "component/editorData/SystemVariates.h"

namespace cc {

/// The designer's data, read once at start-up: the game's tables and the system variables.
class EditorDataManager : public SingletonT<EditorDataManager>, public GameTables, public SystemVariates {};

}  // namespace cc
