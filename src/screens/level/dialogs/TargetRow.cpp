/*
 * Fills a holder with clones, so that the panel keeps its own targets and the failed look touches
 * only the copies.
 */
#include "screens/level/dialogs/TargetRow.h"

#include "screens/level/targets/LevelTargetPanel.h"

namespace zun {

void showOpenTargets(engine::Node* holder, const LevelTargetPanel& targets, TargetLook look) {
    const std::vector<TargetBase*>& open = targets.targetItems();
    if (!holder || open.empty()) return;

    const float pitch = open.front()->getContentSize().width;
    // Three targets 80 wide stand at -80, 0 and 80. The list is not empty here, so size() - 1
    // cannot wrap round.
    float x = -pitch * static_cast<float>(open.size() - 1) / 2;
    for (const TargetBase* target : open) {
        TargetBase* copy = target->clone();
        if (look == TargetLook::Failed) copy->initFailPanel();
        copy->setPosition({std::exchange(x, x + pitch), 0});
        copy->setCascadeOpacityEnabled(true);
        holder->addChild(copy);
    }
}

}  // namespace zun
