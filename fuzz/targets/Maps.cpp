/*
 * Loads a Tiled map from the input's first part and ticks a scene that shows it. The second part
 * is written beside it as a tile set, so a map that names fuzzed.tsx as a source finds it there.
 */
#include "engine/tmx/TiledMap.h"
#include "fuzz/Inputs.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"

namespace fuzz {
namespace {

constexpr auto kMapPath = "background/fuzzed.tmx";
// kTiledMap refers to this file by its bare name, so the two names have to change together.
constexpr auto kTileSetPath = "background/fuzzed.tsx";

/// What the game's own maps have no use for: every encoding of tiles, and a tile set in a file of its own.
constexpr auto kTiledMap = R"(<map orientation="orthogonal" width="2" height="2" tilewidth="16" tileheight="16">
<properties><property name="kind" value="1"/></properties>
<tileset firstgid="1" source="fuzzed.tsx"/>
<tileset firstgid="9" tilewidth="8" tileheight="8"><tile id="0"><image source="../tutorial/hole.png"/></tile></tileset>
<layer name="xml" width="2" height="2" opacity="0.5"><data><tile gid="1"/><tile/><tile gid="9"/><tile/></data></layer>
<layer name="csv" width="2" height="2" offsetx="3" offsety="4"><data encoding="csv">1,2,0,2147483651</data></layer>
<layer name="plain" width="2" height="2"><data encoding="base64">AQAAAAIAAAADAACABAAAoA==</data></layer>
<layer name="zlib" width="2" height="2"><data encoding="base64" compression="zlib">eJxjZGBgYAJiZgaGBhYGhgUAA4ABKw==</data></layer>
<layer name="gzip" width="2" height="2" visible="0">
<data encoding="base64" compression="gzip">H4sIAAAAAAACA2NkYGBgAmJmBoYGFgaGBQCVxzXIEAAAAA==</data></layer>
<imagelayer name="sky" offsetx="1" offsety="2"><image source="../tutorial/hole.png"/></imagelayer>
<objectgroup name="things"><object id="1" gid="2" x="4" y="20" width="16" height="16" rotation="30"/>
<object id="2" name="road" x="1" y="2"><polyline points="0,0 5,6 7,8"/></object></objectgroup></map>)";

// The map gives this set the ids from 1 and its own second set those from 9, so gid 2 is tile 1 of
// this one and gid 9 is tile 0 of the other.
constexpr auto kTileSet = R"(<tileset name="set" tilewidth="16" tileheight="16" spacing="1" margin="1" columns="2">
<tileoffset x="1" y="2"/><image source="../tutorial/round_hole.png" width="64" height="64"/></tileset>)";

// The game's maps go in as they are, with no tile set joined to them. Only the handwritten sample
// fills both parts.
Inputs seeds() {
    Inputs inputs = contentFiles("background", ".tmx");
    inputs.push_back(joinParts({kTiledMap, kTileSet}));
    return inputs;
}

bool run(std::string_view input) {
    const Sandbox sandbox(input);
    const auto [map, tileSet] = splitParts<2>(input);
    sandbox.put(kMapPath, map);
    // Has to be in place before the map is created, since the map and not the caller names it.
    sandbox.put(kTileSetPath, tileSet);
    // A map that could not be created is null, for which show gives false, and the input counts as
    // refused without a tick.
    if (!sandbox.show(engine::TiledMap::create(kMapPath))) return false;
    sandbox.tick();
    return true;
}

}  // namespace

const Target kMaps{"maps", seeds, run};

}  // namespace fuzz
