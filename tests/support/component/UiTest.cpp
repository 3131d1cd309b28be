/*
 * Brings up the UI system on sources compiled for one test, and looks up elements in the forms
 * that are open. load adds the shared styles, compiles and mounts the result, and then runs the
 * loaders before it starts the UI in the scene; show wraps some children in a layout, loads it and
 * opens it. content_ holds the compiled files until the next load or the end of the test.
 */
#include "support/component/UiTest.h"

#include <stdexcept>

#include "component/actions/KivoActionCreater.h"
#include "component/actions/KivoActionDataManager.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/scene/SceneCommonDataManager.h"
#include "component/ui/UIDefaultCreater.h"
#include "engine/io/FileSystem.h"

namespace support {

// The pieces refer to each other by name: dialog uses plate and button, its cross runs the action
// close, and its window enters with spring_open. A renamed one has to be changed in each place.
SourceFiles sharedStyles() {
    return {{"art/styles.svg", R"(<svg>
                <svg id="plate.png" size="60"><rect x="-28" y="-28" width="56" height="56" rx="20" fill="#db8" stroke="#631" stroke-width="4"/></svg>
                <svg id="disc.png" size="48"><circle r="22" fill="#39f"/></svg></svg>)"},
            {"actions/styles.yaml", R"(
                spring_open: {start: {scale: 0.5}, do: {scale_to: [0.25, 1], ease: back_out}}
                fade_and_remove: [{fade_out: 0.2}, remove_own_popup]
                close: [close_own_popup])"},
            {"layouts/_styles.yaml", R"(
                templates:
                  plate: {picture: plate.png, insets: 24, size: 100%}
                  button(text=''): {type: touch_button, size: [300, 100], children: [{use: plate}, {text: $text}]}
                  dialog(content):
                    children:
                      - {backdrop: "#00000080", touch: catch, out: fade_and_remove}
                      - use: plate
                        name: window
                        size: [600, 640]
                        enter: spring_open
                        children:
                          - {use: button, name: cross, text: X, size: 80, from: top_right, click: close}
                          - each element in $content: $element)"}};
}

void UiTest::load(SourceFiles files) {
    // merge keeps keys that are already there, so a test that brings its own
    // "layouts/_styles.yaml" replaces the shared one.
    files.merge(sharedStyles());
    // This compiles and mounts the files, so it has to come before the loaders below.
    content_.emplace(files);

    cc::SceneCommonDataManager::instance().initWithFile("Scene/scene.config");
    // The particle file is loaded only if the compiled content has one, so a test without
    // particles needs no source for it.
    if (constexpr auto kParticles = "ParticleEx/particle.bin"; engine::FileSystem::instance().exists(kParticles)) {
        cc::ExtendParticleDataManager::instance().initWithFile(kParticles);
    }
    cc::KivoActionDataManager::instance().initWithFile("gameaction.bin");
    cc::KivoActionCreater::instance().init();
    ui().initUIDataWithFile("UI/uiform.bin");
    ui().initUIControlDataWithFile("UI/uicontrol.bin");
    cc::registerUIDefaultCreater();
    ui().initUISystem(&scene());
}

cc::UIBase& UiTest::show(const std::string& children, SourceFiles others) {
    // The children are put in as they stand, so they must be a YAML list that fits below this key.
    // A "layouts/form.yaml" among the others is overwritten.
    others["layouts/form.yaml"] = "children:\n" + children;
    load(std::move(others));
    cc::UIBase& form = *ui().runWithFormByName("form");
    tick();
    return form;
}

cc::UIBase& UiTest::findElement(const std::string& name) {
    cc::UIBase::Elements forms = ui().getPopUpForms();
    // The main form goes in front of the popups and the search runs from the back, so the last
    // popup is asked first and the main form last.
    forms.insert(forms.begin(), ui().getCurrentForm());
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
        // A null entry, such as a main form that is not there, is passed over.
        if (cc::UIBase* found = *form ? (*form)->find(name) : nullptr) return *found;
    }
    throw std::runtime_error("no open form has an element " + name);
}

}  // namespace support
