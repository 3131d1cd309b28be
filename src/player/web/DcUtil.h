#pragma once

#include <string>

#include "board/model/PlayKinds.h"
#include "engine/base/Service.h"

/// Level analytics: a record of the attempt being played, which goes to the web service when the attempt ends.
/// The reply is not read, and a record that can't be delivered is lost.
///
///     DcUtil::startLevel(levelId);
///     ++DcUtil::levelInfo().costRetry;
///     DcUtil::finishLevel(movesLeft);
class DcUtil : public engine::Service<DcUtil> {
public:
    enum class LevelState { Failed = 0, Won = 1, Left = 2 };

    struct LevelInfo {
        int levelId = 0;
        LevelState levelState = LevelState::Failed;
        int startTime = 0;
        int endTime = 0;
        int videoRetry = 0;  ///< Continues for a video...
        int costRetry = 0;   ///< ...for gems...
        int payRetry = 0;    ///< ...and with the revive pack.
        int remainStep = 0;
        int remainTarget = 0;
        // Uses of boosters: see `countPropUse`.
        int prop1 = 0, prop2 = 0, prop3 = 0, prop4 = 0, prop5 = 0;
        int preProp1 = 0, preProp2 = 0, preProp3 = 0;
    };

    /// Begins a new record, and notes the version of the level's file.
    static void startLevel(int levelId);
    static LevelInfo& levelInfo() { return instance().levelInfo_; }
    /// A booster took effect. The colour blast has no counter.
    static void countPropUse(PropId id);

    // Each of these sends the record, unless the host lacks an application id, a user id or a version.

    static void finishLevel(int movesLeft);
    static void failLevel(int targetsLeft);
    static void exitLevel();

private:
    void endAttempt(LevelState state);
    void uploadLevelInfo(const std::string& json);

    LevelInfo levelInfo_;
    std::string subVersion_;
    std::string appId_;
    std::string userId_;
    std::string version_;
};
