#include "forms/profile/UIFormUnsaved.h"

#include <cctype>

#include "engine/io/SavedValues.h"

namespace zun {
namespace {

constexpr auto kReasonLabel = "tb1";

/// "the disk is full" becomes "The disk is full."
std::string sentence(std::string reason) {
    if (!reason.empty()) reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
    return reason + '.';
}

}  // namespace

UIFormUnsaved::UIFormUnsaved(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    // Opened while saving works, as in a tour of the forms, it keeps the layout's text.
    if (const auto& failure = engine::SavedValues::instance().failure())
        setLabel(kReasonLabel, sentence(failure->reason));
}

}  // namespace zun
