/*
 * Lets the code box fade with its form, and judges a service reply by its JSON alone.
 */
#include "forms/settings/UIFormCDKey.h"

#include "component/ui/controls/UIEditBox.h"
#include "engine/io/Json.h"

namespace zun {
namespace {

constexpr auto kCodeBox = "tb3";
constexpr int kStatusOk = 200;

}  // namespace

UIFormCDKey::UIFormCDKey(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    if (auto* box = find<cc::UIEditBox>(kCodeBox)) box->getEditBox()->setCascadeOpacityEnabled(true);
}

bool UIFormCDKey::praseCDCodeInfo(std::string_view reply) {
    namespace json = engine::json;
    const auto root = json::parseObject(reply);
    if (!root) return false;
    // A missing status is let through, so `{"data":[1]}` is accepted, while `{"status":200}` fails
    // on the next line for want of a list.
    if (json::has(*root, "status") && json::getInt(*root, "status") != kStatusOk) return false;
    return json::findArray(*root, "data") != nullptr;
}

}  // namespace zun
