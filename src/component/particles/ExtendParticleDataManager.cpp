/*
 * Keeps the particle records read from files, builds groups from them by name, and acts on the
 * events that particles fire. Groups hold layers, layers hold emitters, and emitters hold child
 * emitters, so a split name path is followed one table at a time. Events go through a table of
 * handlers by type, which `initWithFile` fills; before that, `fireEvent` finds none of the
 * built-in ones.
 */
#include "component/particles/ExtendParticleDataManager.h"

#include "component/Tools.h"
#include "component/editorData/InputStream.h"
#include "component/sound/SoundManager.h"
#include "engine/base/MissingAssets.h"

namespace cc {
namespace {

using Manager = ExtendParticleDataManager;
using Emitters = std::map<std::string, ParticleEmitterEditorData>;

void playEventSound(const EventData& event, const Manager::EventSource&) {
    SoundManager::instance().playSound(event.text2);
}

// The new group becomes a sibling of the root group, one step above it in z order. A root group
// without a parent offers no place for it, so nothing happens.
void createEventGroup(const EventData& event, const Manager::EventSource& source) {
    if (!source.rootGroup || !source.rootGroup->getParent()) return;
    source.rootGroup->getParent()->addChild(Manager::instance().createParticleGroupByName(event.text, source.position),
                                            source.rootGroup->getLocalZOrder() + 1, Manager::kEventGroupTag);
}

/// The table that holds the emitter which `parts` name, or would; null if the way there is broken.
template <class Groups>
auto emitterTableOf(Groups& groups, const std::vector<std::string>& parts) {
    using Table = std::conditional_t<std::is_const_v<Groups>, const Emitters, Emitters>;
    // A typed null, because all returns of an `auto` function must deduce the same type.
    Table* const none = nullptr;
    if (parts.size() < 3 || !groups.contains(parts[0]) || !groups.at(parts[0]).layers.contains(parts[1])) return none;

    Table* table = &groups.at(parts[0]).layers.at(parts[1]).emitters;
    // Stops before the last name, which the caller looks up or erases itself. For the parts group,
    // layer, a, b this returns the children of a, whether or not b is among them.
    for (auto name = parts.begin() + 2; name + 1 != parts.end(); ++name) {
        if (!table->contains(*name)) return none;
        table = &table->at(*name).children;
    }
    return table;
}

}  // namespace

void Manager::initWithFile(const std::string& path) {
    ParticleFile loaded;
    // A malformed file leaves the records loaded earlier as they were.
    if (readRecordFile(path, [&](InputStream& stream) { loaded = ParticleFile::read(stream); })) {
        file_.merge(std::move(loaded));
    }
    // `emplace` keeps a handler that is already there, so loading another file does not replace
    // it.
    eventHandlers_.emplace(ParticleEventType::PlaySound, playEventSound);
    eventHandlers_.emplace(ParticleEventType::CreateGroup, createEventGroup);
}

ParticleGroup* Manager::createParticleGroupByName(const std::string& name) const {
    if (const auto* record = findRecord(file_.groups, name)) return engine::make<ParticleGroup>(*record);
    engine::MissingAssets::instance().report(name, "no such particle group");
    return nullptr;
}

ParticleGroup* Manager::createParticleGroupByName(const std::string& name, engine::Vec2 position) const {
    ParticleGroup* group = createParticleGroupByName(name);
    if (group) {
        group->setPosition(position);
        group->setBasePosition(position);
    }
    return group;
}

std::shared_ptr<const ExtendParticleData> Manager::getParticleDataByNamePath(const std::string& namePath) const {
    const auto* data = findRecord(file_.particleData, namePath);
    // The caller shares ownership, so the data stays alive even if its entry is replaced.
    return data ? *data : nullptr;
}

const ParticleEmitterEditorData* Manager::getParticleEmitterEditorData(std::vector<std::string>& parts) const {
    // Empties the caller's vector, even if nothing is found.
    const std::vector<std::string> path = std::exchange(parts, {});
    const Emitters* table = emitterTableOf(file_.groups, path);
    // A table implies at least three parts, so `back` is not called on an empty path. The result
    // points into `file_` and is gone once that emitter is deleted.
    return table ? findRecord(*table, path.back()) : nullptr;
}

void Manager::fireEvent(const EventData& event, engine::Node& node, engine::Vec2 point) const {
    const auto found = eventHandlers_.find(event.type);
    if (found == eventHandlers_.end()) return;

    EventSource source{.node = &node};
    const auto* particleNode = dynamic_cast<const ParticleNode*>(&node);
    // A sound needs no place, so the search for the root group is skipped. For a node that is not
    // a particle node the root group stays unset, and `createEventGroup` then does nothing.
    if (particleNode && event.type != ParticleEventType::PlaySound) source.rootGroup = particleNode->getRootNode();
    if (source.rootGroup && source.rootGroup->getParent()) {
        // The point is given in the node's own space, but a new group is added to the root group's
        // parent, so it goes through world space into that one.
        source.position = source.rootGroup->getParent()->convertToNodeSpace(node.convertToWorldSpace(point));
    }
    // Calls a copy, which outlives a change to the handler table made during the call.
    if (const EventHandler handler = found->second) handler(event, source);
}

// The number of parts picks the level: one erases a group, two a layer, three or more an emitter
// together with its children. A path that leads nowhere changes nothing, and `particleData` is
// left alone.
void Manager::DeleteParticleEditorDataByPath(const std::string& namePath) {
    const std::vector<std::string> parts = Tools::split(namePath, kNamePathSeparator);
    if (parts.size() == 1) {
        file_.groups.erase(parts[0]);
    } else if (parts.size() == 2 && file_.groups.contains(parts[0])) {
        file_.groups.at(parts[0]).layers.erase(parts[1]);
    } else if (Emitters* table = emitterTableOf(file_.groups, parts)) {
        table->erase(parts.back());
    }
}

void Manager::initTestData() {
    using enum TimeLineType;
    auto data = std::make_shared<ExtendParticleData>();
    data->name = data->namePath = "test1";
    const std::pair<TimeLineType, float> values[] = {{Count, 20},         {Life, 1},       {Angle, 90},
                                                     {AngleVar, 15},      {Speed, 200},    {GravityY, -300},
                                                     {SpeedPercent, 100}, {StartSize, 12}, {SizePercent, 100}};
    // Equal values at 0 and 100 give both ends of the line the same height; Count, for example,
    // gets 20 at each.
    for (const auto& [type, value] : values)
        data->timeLines[static_cast<int>(type)].points = {{0, value}, {100, value}};
    // Replaces an entry already stored under "test1".
    file_.particleData[data->namePath] = data;
}

}  // namespace cc
