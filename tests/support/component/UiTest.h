#pragma once

#include <optional>
#include <string>

#include "component/ui/UIManager.h"
#include "support/component/Content.h"
#include "support/engine/PixelTest.h"

namespace support {

/// For tests of forms and controls: compiles sources on top of `sharedStyles()`, loads the result
/// as the game does, and sets the UI up in the running scene.
class UiTest : public PixelTest {
public:
    explicit UiTest(engine::Size screen = {720, 1280}) : PixelTest(screen) {}

    void load(SourceFiles files);
    /// Loads one layout, "form", with these children, and shows it as the main form.
    cc::UIBase& show(const std::string& children, SourceFiles others = {});

    static cc::UIManager& ui() { return cc::UIManager::instance(); }
    /// An element of the topmost form that has one of this name. A missing one, or one of another class, ends the test.
    template <class T = cc::UIBase>
    static T& element(const std::string& name) {
        return dynamic_cast<T&>(findElement(name));
    }
    static engine::Vec2 centreOf(const std::string& name) {
        return element(name).getTouchRectInWorldTransform().centre();
    }
    static void tapOn(const std::string& name) { tap(centreOf(name)); }

private:
    static cc::UIBase& findElement(const std::string& name);

    std::optional<Content> content_;
};

/// The pictures "plate.png" and "disc.png", and the templates `plate`, `button(text)` and `dialog(content)`. A dialog
/// has a backdrop, the panel "window" and the close button "cross".
SourceFiles sharedStyles();

}  // namespace support
