#pragma once

namespace zun {

/// How the level-start form was opened. The lives shop is told too, since it decides where giving up leads.
enum class StandyByEnterType {
    Map = 0,
    AfterFail = 1,
    Restart = 2,
    None = 3,  ///< The lives shop was not opened by the level-start form.
};

}  // namespace zun
