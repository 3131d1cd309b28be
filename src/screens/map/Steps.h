#pragma once

#include <functional>
#include <string_view>

namespace cc {
class Spine;
}
namespace engine {
class Node;
}

/// The links of the map's sequences. Each goes on at once if what it would wait for is missing, since the map takes no
/// touches until its sequence has ended.
namespace mapSteps {

using Step = std::function<void()>;

/// Does nothing without a skeleton.
void loop(cc::Spine* spine, std::string_view animation);
/// Goes on once the first round of the loop has played, or at once without the skeleton or without that animation.
void loop(cc::Spine* spine, std::string_view animation, Step afterFirstRound);
/// Goes on at once without the skeleton or without that animation.
void playOnce(cc::Spine* spine, std::string_view animation, Step then);
/// Goes on when the pop-up has closed; not if it only leaves with the scene that `owner` is in.
void afterClosing(engine::Node* popUp, engine::Node& owner, Step then);

}  // namespace mapSteps
