#pragma once

/// Rewards a video that was watched to its end. It gives lives itself; for the rest it fires the event on which the
/// form that offered the video hands the reward out.
class ADsLogic {
public:
    /// Becomes the handler of the host's videos.
    static void init();
};
