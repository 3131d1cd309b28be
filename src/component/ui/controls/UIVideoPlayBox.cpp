/*
 * Starts a video player inside the constructor, and keeps the box listed in UIVideoPlayBoxCache
 * until the destructor takes it out. When the video completes, the layout's action, the restart of
 * a loop and the caller's callback follow in that order.
 */
#include "component/ui/controls/UIVideoPlayBox.h"

#include "component/ui/controls/UIVideoPlayBoxCache.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/io/FileSystem.h"

namespace cc {

UIVideoPlayBox::UIVideoPlayBox(const std::string& formName, const std::string& elementName,
                               const UISourceControlData& data) {
    const ControlFields<ControlType::VideoPlayBox> fields(data);
    loops_ = fields.flag("loop");
    endAction_ = fields.integer("end");
    initFromLayout(formName, elementName, data);

    player_ = wrap(engine::make<engine::VideoPlayer>());
    player_->setOnCompleted(liveness().guard([this] { onCompleted(); }));
    playVideo(fields.choice<SourceType>("source"), fields.name("path"));
    UIVideoPlayBoxCache::instance().add(this);
}

UIVideoPlayBox::~UIVideoPlayBox() {
    if (UIVideoPlayBoxCache* cache = UIVideoPlayBoxCache::existing()) cache->remove(this);
}

void UIVideoPlayBox::playVideo(SourceType type, const std::string& path, std::function<void()> onEnd) {
    onEnd_ = std::move(onEnd);
    const std::string file = type == SourceType::File ? engine::FileSystem::instance().fullPath(path) : "";
    // If the lookup of a file comes back empty, the path is used as given, just as for a Url.
    player_->setSource(file.empty() ? path : file);
    player_->play();
}

void UIVideoPlayBox::onCompleted() {
    runDataAction(std::exchange(endAction_, kNoAction));
    if (loops_) player_->play();
    // Taken out of onEnd_ before it runs, so that a playVideo() inside the callback can store a
    // new one.
    if (const auto onEnd = std::exchange(onEnd_, {})) onEnd();
}

}  // namespace cc
