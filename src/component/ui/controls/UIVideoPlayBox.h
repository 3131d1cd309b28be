#pragma once

/// Plays a video from the moment it is made, once or in a loop. The layout's end action runs after the first time.

#include "component/ui/controls/UIWidgetBox.h"
#include "engine/widgets/VideoPlayer.h"

namespace cc {

class UIVideoPlayBox : public CreateT<UIVideoPlayBox, UIWidgetBox> {
public:
    enum class SourceType { File = 0, Url = 1 };

    UIVideoPlayBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data);
    ~UIVideoPlayBox() override;

    void playVideo(SourceType type, const std::string& path, std::function<void()> onEnd = {});
    engine::VideoPlayer* getVideoPlayer() const { return player_; }

private:
    void onCompleted();

    engine::RefPtr<engine::VideoPlayer> player_;
    bool loops_;
    int endAction_;
    std::function<void()> onEnd_;
};

}  // namespace cc
