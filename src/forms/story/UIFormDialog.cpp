/*
 * Builds the form from its layout parameters and adds no behaviour.
 */
#include "forms/story/UIFormDialog.h"

namespace zun {

UIFormDialog::UIFormDialog(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
}

}  // namespace zun
