/*
 * Shows its content element as soon as `initWith` has run, and wires nothing.
 */
#include "forms/settings/UIFormTools.h"

namespace zun {
namespace {

constexpr auto kContent = "or3";

}  // namespace

UIFormTools::UIFormTools(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    showElement(kContent);
}

}  // namespace zun
