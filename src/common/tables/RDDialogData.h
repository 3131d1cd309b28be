#pragma once

#include <string>
#include <vector>

#include "common/tables/RunDataManager.h"

namespace zun {

/// The lines of the story dialogs. No editor table feeds it yet, so it is empty.
class RDDialogData : public RDDelegate {
public:
    static constexpr Index kIndex = Index::Dialogs;

    void init() override {}

    const std::vector<std::string>* getDialogListByIndex(int /*index*/) const { return nullptr; }
};

}  // namespace zun
