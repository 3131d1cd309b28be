/*
 * Places a node of an effect from its record and hands its motion path to the manager to run.
 */
#include "component/particles/ParticleNode.h"

#include "component/particles/ExtendParticleDataManager.h"

namespace cc {

ParticleNode::ParticleNode() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void ParticleNode::placeAs(const ParticleNodeEditorData& record, engine::Node* rootGroup) {
    setName(record.name);
    setPosition(record.position);
    setLocalZOrder(record.z);
    setRootNode(rootGroup);
    basePosition_ = record.position;
    pathName_ = record.pathName;
    // Comes last, since the path sets the node's position from `basePosition_`.
    restartPath(pathName_);
}

void ParticleNode::setRootNode(engine::Node* root) {
    root_ = root;
    // The token lets `getRootNode` give null instead of a dangling pointer.
    rootIsAlive_ = root ? root->liveness().token() : engine::Liveness::Token{};
}

void ParticleNode::restartPath(const std::string& pathName) {
    stopActionByTag(kPathActionTag);
    if (!pathName.empty()) ExtendParticleDataManager::instance().runPathToNode(pathName, this);
}

}  // namespace cc
