/*
 * Turns the documents under "skeletons" into output files in two phases. declare reads them,
 * registers the names and keeps the drafts, grouped by atlas, beside the frame clips; compile then
 * writes what declare has kept, so it must run second. Skeletons of one group share a texture
 * page, and a map file lists which skeletons use which atlas.
 */
#include "pack/skeletons/SkeletonCompiler.h"

#include <fmt/format.h>

#include "engine/render/BlockImage.h"
#include "pack/skeletons/SkeletonBuilder.h"
#include "pack/skeletons/SkeletonWriter.h"
#include "pack/source/Text.h"

namespace pack {
namespace {

using skeletons::SkeletonDraft;

/// "skeletons/board/pieces.yaml" and "skeletons/board.yaml" both go to "atlas_board". The prefix keeps a skeleton
/// from taking another's atlas for its own.
std::string atlasOf(const std::string& path) {
    // The word at 0 is the folder "skeletons", so the one at 1 is a subfolder or, without one, the
    // file's name. Files in one subfolder therefore share an atlas.
    return "atlas_" + words(path, "/.")[1];
}

void declareNames(const SkeletonDraft& skeleton, Names& names) {
    names.declare(NameKind::Skeleton, skeleton.name, skeleton.where);
    names.declare(NameKind::AnimationFile, skeleton.name, skeleton.where);
    int position = 0;
    for (const auto& animation : skeleton.animations) {
        // The position is the animation's index in the draft. sideFile writes its records in the
        // same order, so the two must change together.
        names.declare(NameKind::Animation, skeleton.name + '/' + animation.name, skeleton.where, position++);
    }
}

void addSkeleton(const SkeletonDraft& skeleton, Build& build) {
    for (const auto& animation : skeleton.animations) {
        for (const auto& event : animation.events) {
            // What the call returns isn't needed, as the JSON refers to a sound by its name.
            if (event.isSound) build.names.id(NameKind::Sound, event.name, event.where);
        }
    }
    build.output.add("EFFECT/" + skeleton.name + ".json", skeletonJson(skeleton), skeleton.where);
    build.output.add("ANIMATION/" + skeleton.name + ".sp", sideFile(skeleton), skeleton.where);
}

void addAtlas(const std::string& name, const std::vector<SkeletonDraft>& users, Output& output) {
    std::vector<const Picture*> pictures;
    for (const SkeletonDraft& skeleton : users) {
        for (const auto& skin : skeleton.skins) {
            // The skins are enough, because buildSkeleton puts the slots' own pictures into the
            // default skin. A picture used in several places is listed once for each.
            for (const auto& [place, picture] : skin.pictures) pictures.push_back(picture);
        }
    }
    const AtlasPage page(pictures, users.front().where);
    const std::string texture = name + std::string(engine::BlockImage::kExtension);
    page.addTo(output, "EFFECT/" + texture);
    output.add("EFFECT/" + name + ".atlas", skeletons::atlasJson(page, texture));
}

}  // namespace

void SkeletonCompiler::declare(Build& build) {
    for (const Document& document : build.sources.loadFolder("skeletons")) {
        const skeletons::Context context{build.gallery, build.sources.definitionsFor(document.path)};
        for (const auto& entry : document.root.entries()) {
            // The field "frames" is what tells a frame clip from a skeleton; both may stand in one
            // document.
            if (entry.value.has("frames")) {
                clips_.emplace_back(entry, build.gallery).declare(build.names);
            } else {
                auto& group = skeletonsByAtlas_[atlasOf(document.path)];
                declareNames(group.emplace_back(buildSkeleton(entry, context)), build.names);
            }
        }
    }
}

void SkeletonCompiler::compile(Build& build) {
    std::string atlasMap;
    for (const auto& [atlas, users] : skeletonsByAtlas_) {
        std::vector<std::string> names;
        for (const SkeletonDraft& skeleton : users) {
            addSkeleton(skeleton, build);
            names.push_back(skeleton.name);
        }
        addAtlas(atlas, users, build.output);
        // One line for each atlas, such as "atlas_board:pieces,border".
        atlasMap += fmt::format("{}:{}\n", atlas, fmt::join(names, ","));
    }
    if (!atlasMap.empty()) build.output.add("EFFECT/atlas.map", atlasMap);
    for (const auto& clip : clips_) clip.addTo(build.output);
}

}  // namespace pack
