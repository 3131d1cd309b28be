/*
 * Looks an item up in the item table and builds its picture, trail or landing burst from the names
 * in its row. The functions differ in how they treat a missing item: `icon` gives null,
 * `flyingIcon` an empty node, and `addArrival` does nothing.
 */
#include "widgets/ItemLooks.h"

#include "common/tables/RDItemData.h"
#include "component/animation/AniPlayer.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleGroup.h"

namespace itemLooks {
namespace {

constexpr int kUnderIconZ = -1;

const zun::Item* itemOf(ItemType id) {
    return zun::runData<zun::RDItemData>().getItemById(id);
}

engine::Node* particles(const std::string& name, engine::Vec2 position) {
    if (name.empty()) return nullptr;
    return cc::ExtendParticleDataManager::instance().createParticleGroupByName(name, position);
}

}  // namespace

engine::Node* icon(ItemType id, float scale) {
    const zun::Item* item = itemOf(id);
    engine::Node* picture = item ? cc::AniPlayer::create(item->icon) : nullptr;
    if (picture) picture->setScale(scale);
    return picture;
}

engine::Node* flyingIcon(ItemType id, float scale) {
    engine::Node* picture = icon(id, scale);
    // Also reached when the item is known but its picture can't be created. The empty node can
    // still be moved and can run actions.
    if (!picture) return engine::Node::create();
    // `icon` gives a picture only for an item that the table has, so this second lookup finds it
    // again.
    picture->addChild(particles(itemOf(id)->trailParticles, {0, 0}), kUnderIconZ);
    return picture;
}

void addArrival(ItemType id, engine::Node& parent, engine::Vec2 position, int z) {
    if (const zun::Item* item = itemOf(id)) parent.addChild(particles(item->arrivalParticles, position), z);
}

std::string amountText(const zun::Goods& goods, const std::string& prefix) {
    const std::string count = std::to_string(goods.count);
    // The prefix is dropped for a time: 30 with "x" gives "30 min", not "x30 min".
    return goods.id == ItemType::UnlimitedLives ? count + " min" : prefix + count;
}

}  // namespace itemLooks
