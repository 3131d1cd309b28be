#pragma once

#include <initializer_list>

#include "board/model/TileConst.h"

/// A cell that holds one of these never gets a gold floor: worm holes, flip floors and conveyors.
inline constexpr std::initializer_list<TileConst> kNeverGoldFloor{TileConst::WormHoleEnter,
                                                                  TileConst::WormHoleExit,
                                                                  TileConst::FlipFloorCovering,
                                                                  TileConst::FlipFloorOpen,
                                                                  TileConst::ConveyorUp,
                                                                  TileConst::ConveyorDown,
                                                                  TileConst::ConveyorLeft,
                                                                  TileConst::ConveyorRight,
                                                                  TileConst::ConveyorUpThenLeft,
                                                                  TileConst::ConveyorLeftThenDown,
                                                                  TileConst::ConveyorDownThenRight,
                                                                  TileConst::ConveyorRightThenUp,
                                                                  TileConst::ConveyorDownThenLeft,
                                                                  TileConst::ConveyorLeftThenUp,
                                                                  TileConst::ConveyorUpThenRight,
                                                                  TileConst::ConveyorRightThenDown};
