#pragma once

class LevelTargetPanel;

namespace engine {
class Node;
}

namespace zun {

enum class TargetLook { AsInPlay, Failed };

/// Puts copies of the targets that are still open into a holder, as a centred row. A null holder is skipped.
void showOpenTargets(engine::Node* holder, const LevelTargetPanel& targets, TargetLook look);

}  // namespace zun
