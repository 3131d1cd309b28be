/*
 * Starts the player's side of the game from a save that may be damaged, and plays on. The input's
 * first part is cut into keys and saved values, and the second is the file LDA.json. Both must be
 * in place before startPlayer, so that start-up finds them.
 */
#include <sstream>

#include "engine/io/SavedValues.h"
#include "fuzz/Inputs.h"
#include "fuzz/Player.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"
#include "player/profile/UserManager.h"

namespace fuzz {
namespace {

constexpr int kTicksForEveryTimer = 10;

/// Saved values, one a line.
constexpr auto kProfile = R"(UserDefault_MapId=1
UserDefault_TopLevelId=25
UserDefault_Energy=3
UserDefault_UpdateTime=1742039000
UserDefault_PrimaryCurrency=40
UserDefault_SecondaryCurrency=900
UserDefault_IsNewPlayer=false
UserDefault_totalStarCount=50
UserDefault_isCalculateStarCount=true
UserDefault_NotConsumeEnergyBuff=1742040100
UserDefault_Signlv=3
UserDefault_NextSignIndate=20162
UserDefault_Day=20161
UserDefault_ShopCount=1
UserDefault_ShopTime=1742030000
UserDefault_nickName=Pip
UserDefault_userUUID=77
UserDefault_PayCash=4.99
UserDefault_FirstEnterGameDay=20100
UserDefault_AllEnterGameDay=9
UserDefault_Props=5_1,14_3,
UserDefault_Videos=20001_1742040500,
UserDefault_Score=1_3000,2_4500,
UserDefault_Teach=1,2,
UserDefault_NewTeach=0,3,
UserDefault_Dialog=4,
UserDefault_MapGift=10,
UserDefault_MapGiftTimer=10_1742041000,
TreatIsOpen=true
NowTreatLevel=30
NowStartLevel=20
TreatLimitTimmer=1742050000
BankPotIsUnlock=true
BankPotIsOpen=true
NowBankGlodNum=40
BankLimitTimmer=1742300000
FirstValueGiftIsUnlock=true
FirstValueGiftHasOpen=true
FirstValueGiftUnLockDay=20160
FirstValueGiftNowDay=20161
FirstValueGiftLimitTimmer=1742100000
PAYINFOSAVE=spring12-true,
HeldPurchases=1,201,)";

constexpr auto kHistory = R"({"launchRecord":[1742000000],"payRecord":[{"payId":1,"payTime":1742000000,"cash":0.99}],)"
                          R"("topLevelFailRecord":[1,2,3,4,5,6],"usePropRecord":[{"time":5,"propId":1}],)"
                          R"("topLevelFailCount":2})";

// Cuts each line at its first =, so a value may hold more of them. A line without one runs on,
// newline included, into the key of the next. A last key with nothing after its = is dropped,
// because reading the value fails and ends the loop.
void save(std::string_view lines) {
    std::istringstream text{std::string(lines)};
    for (std::string key, value; std::getline(text, key, '=') && std::getline(text, value);) {
        engine::SavedValues::instance().setString(key, value);
    }
}

bool run(std::string_view input) {
    // Gets no input to hash, so this target never draws.
    const Sandbox sandbox;
    const auto [values, history] = splitParts<2>(input);
    save(values);
    sandbox.put("LDA.json", history);

    startPlayer();
    sandbox.tick(kTicksForEveryTimer);
    usePlayer();
    sandbox.tick(kTicksForEveryTimer);
    // A profile that is still at level 1 after all this counts as refused.
    return UserManager::instance().topLevel() > 1;
}

}  // namespace

// The times in kProfile are set around Sandbox::kNow: UserDefault_NotConsumeEnergyBuff is 100
// seconds after it and UserDefault_UpdateTime 1000 before. If the clock moves, they have to move
// with it.
const Target kSaves{"saves", [] { return Inputs{joinParts({kProfile, kHistory})}; }, run};

}  // namespace fuzz
