#pragma once

#include "component/ui/UICustomBase.h"
#include "player/cloud/DataServerManager.h"

namespace zun {

/// "conflict": this device's save beside the cloud's, which is further on. The one that the player keeps replaces the
/// other. There is no way out but to choose.
class UIFormConflict : public cc::CreateSimpleT<UIFormConflict, cc::UICustomBase> {
public:
    explicit UIFormConflict(cc::CustomControlCreateFuncParameters&& parameters);

    /// Asks the player to choose again, against what the cloud holds now, unless they are being asked.
    static void offerAgain();

private:
    void initButton();
    void initLocalData();
    void initCloudData();
    void takeCloudSave();
    void keepLocalSave();

    StorageDataKit cloud_ = DataServerManager::instance().lastPulledSave();
};

}  // namespace zun
