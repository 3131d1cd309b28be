#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class PrevPropItem;

/// The row of boosters that a game mode offers before a level.
class PrevPropItemPanel : public engine::Node {
public:
    static PrevPropItemPanel* create(const std::string& modeName) { return engine::make<PrevPropItemPanel>(modeName); }
    explicit PrevPropItemPanel(const std::string& modeName);

    void setAllTouchEnable(bool enable);
    void addLock();
    /// One after the other.
    void showUnLock();

private:
    std::vector<engine::RefPtr<PrevPropItem>> items_;
};
