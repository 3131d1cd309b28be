#include "component/actions/ActionFile.h"

#include <array>
#include <map>

#include "component/editorData/InputStream.h"

namespace cc {
namespace {

using Kind = SourceActionType::BaseElementType;

/// Far deeper than any real tree, and far shallower than the stack.
constexpr int kDeepestTree = 64;

template <class Key, class T>
int intern(std::map<Key, int>& seen, const Key& key, ValuePool<T>& pool, const T& value) {
    const auto [entry, isNew] = seen.try_emplace(key, static_cast<int>(pool.values.size()));
    if (isNew) pool.values.push_back(value);
    return entry->second;
}

class Reader {
public:
    explicit Reader(InputStream& stream) : stream_(stream) {}

    ActionFile read() {
        file_.types = stream_.ReadList([this] { return readType(); });
        file_.actions = stream_.ReadList([this] { return readEntry(); });
        return std::move(file_);
    }

private:
    SourceActionType readType() {
        return {stream_.ReadStringUTF8(), stream_.ReadList([this] { return Kind{stream_.ReadJInt16()}; })};
    }

    ControlActionData readEntry() {
        ControlActionData entry;
        entry.hasInitData = stream_.ReadBool();
        if (entry.hasInitData) {
            entry.offset = {stream_.ReadJInt32(), stream_.ReadJInt32()};
            entry.scale = {stream_.ReadHundredths(), stream_.ReadHundredths()};
            entry.rotation = {stream_.ReadJInt16(), stream_.ReadJInt16(), stream_.ReadJInt16()};
            entry.colour = engine::Rgba::fromArgb(stream_.ReadJUInt32());
        }
        if (stream_.ReadJInt16() == 1) {
            entry.action = readNode(0);
            entry.action.present = true;
        }
        return entry;
    }

    ActionData readNode(int depth) {
        const int type = stream_.ReadJInt16();
        ActionData node{.type = ActionType{type}};
        if (type < 0) return node;

        const std::size_t typeIndex = stream_.checkIndex(type, file_.types.size());
        const int valueCount = stream_.ReadJInt16();
        if (valueCount < 0 || depth > kDeepestTree) stream_.fail();
        if (stream_.failed()) return node;

        // Positions that the type has no kind for take no bytes and keep index 0.
        const std::vector<Kind>& kinds = file_.types[typeIndex].kinds;
        node.values.resize(valueCount);
        for (std::size_t position = 0; position < std::min(node.values.size(), kinds.size()); ++position) {
            node.values[position] = readValue(kinds[position]);
        }
        node.children = stream_.ReadList([&] { return readNode(depth + 1); });
        return node;
    }

    int readValue(Kind kind) {
        switch (kind) {
            case Kind::Int32: return add(stream_.ReadJInt32());
            case Kind::Int16: return add(int{stream_.ReadJInt16()});
            case Kind::Hundredths: return add(stream_.ReadHundredths());
            case Kind::Point: return add(engine::Vec2{stream_.ReadJInt32(), stream_.ReadJInt32()});
            case Kind::PointInHundredths: return add(engine::Vec2{stream_.ReadHundredths(), stream_.ReadHundredths()});
            case Kind::Vector:
                return add(engine::Vec3{stream_.ReadJInt32(), stream_.ReadJInt32(), stream_.ReadJInt32()});
            case Kind::Text: return add(stream_.ReadStringUTF8());
        }
        return 0;
    }

    int add(int value) { return intern(seenInts_, value, file_.ints, value); }
    int add(float value) { return intern(seenFloats_, value, file_.floats, value); }
    int add(engine::Vec2 value) { return intern(seenPoints_, {value.x, value.y}, file_.points, value); }
    int add(engine::Vec3 value) { return intern(seenVectors_, {value.x, value.y, value.z}, file_.vectors, value); }
    int add(const std::string& value) { return intern(seenTexts_, value, file_.texts, value); }

    InputStream& stream_;
    ActionFile file_;
    std::map<int, int> seenInts_;
    std::map<float, int> seenFloats_;
    std::map<std::array<float, 2>, int> seenPoints_;
    std::map<std::array<float, 3>, int> seenVectors_;
    std::map<std::string, int> seenTexts_;
};

}  // namespace

ActionFile ActionFile::read(InputStream& stream) {
    return Reader(stream).read();
}

}  // namespace cc
