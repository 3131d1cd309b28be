/*
 * Reads the action file from a stream into trees of nodes and works out how much each tree asks of
 * a single tick. Node values go into pools shared by the whole file, and a node keeps only their
 * indices, so a node means nothing without the ActionFile it came from. The type table is read
 * before the entries, because it alone says how many bytes each value of a node takes. The cost is
 * then computed over the finished trees, with the same values that the factories will use.
 */
#include "component/actions/ActionFile.h"

#include <algorithm>

#include "component/editorData/InputStream.h"

namespace cc {
namespace {

using Kind = SourceActionType::BaseElementType;

/// Far deeper than any real tree, and far shallower than the stack.
constexpr int kDeepestTree = 64;

// Holds the half-built file while the recursive reading adds to its pools. The result is moved out
// at the end, so one Reader serves one read.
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
        // Braces evaluate their items from left to right, which the order of the bytes relies on;
        // the same calls as arguments in parentheses could run in any order.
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
        // With any other number no node follows, and the entry keeps its default action, whose
        // `present` is false.
        if (stream_.ReadJInt16() == 1) {
            entry.action = readNode(0);
            entry.action.present = true;
        }
        return entry;
    }

    // Reads a node and then, through itself, its children. The root has depth 0, so a node at
    // depth 65 fails the stream.
    ActionData readNode(int depth) {
        const int type = stream_.ReadJInt16();
        ActionData node{.type = ActionType{type}};
        // A negative type is a complete node: no value count or child list is read for it.
        if (type < 0) return node;

        const std::size_t typeIndex = stream_.checkIndex(type, file_.types.size());
        const int valueCount = stream_.ReadJInt16();
        if (valueCount < 0 || depth > kDeepestTree) stream_.fail();
        // Must come before the type index and the count are used, since either may be wrong once
        // the stream has failed.
        if (stream_.failed()) return node;

        // Positions that the type has no kind for take no bytes and keep index 0.
        const std::vector<Kind>& kinds = file_.types[typeIndex].kinds;
        node.values.resize(valueCount);
        // Stops at the shorter of the two lists: with 5 values and 3 kinds, three are read; with 2
        // values and 3 kinds, two are.
        for (std::size_t position = 0; position < std::min(node.values.size(), kinds.size()); ++position) {
            node.values[position] = static_cast<int>(readValue(kinds[position]));
        }
        node.children = stream_.ReadList([&] { return readNode(depth + 1); });
        return node;
    }

    // Reads one value and returns its index in the pool that fits its C++ type. Both integer kinds
    // share `ints`, and both point kinds share `points`. A kind outside the enum reads nothing and
    // gives index 0.
    std::size_t readValue(Kind kind) {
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

    std::size_t add(int value) { return file_.ints.intern(value); }
    std::size_t add(float value) { return file_.floats.intern(value); }
    std::size_t add(engine::Vec2 value) { return file_.points.intern(value); }
    std::size_t add(engine::Vec3 value) { return file_.vectors.intern(value); }
    std::size_t add(const std::string& value) { return file_.texts.intern(value); }

    InputStream& stream_;
    ActionFile file_;
};

/// Where a timed step keeps its seconds and a repeat its count, as their factories read them.
constexpr std::size_t kSecondsPosition = 0;
constexpr std::size_t kRepeatsPosition = 0;

// Gives zero or an empty value when the node lacks the position or the pool lacks the index.
template <class T>
T valueAt(const ValuePool<T>& pool, const ActionData& node, std::size_t position) {
    const T* value =
        position < node.values.size() ? pool.find(static_cast<std::size_t>(node.values[position])) : nullptr;
    return value ? *value : T{};
}

}  // namespace

ActionFile ActionFile::read(InputStream& stream) {
    return Reader(stream).read();
}

// Works from the leaves up: the children's costs are known before the node's type decides how they
// combine.
StepCost ActionFile::costOf(const ActionData& node) const {
    std::vector<StepCost> children;
    for (const ActionData& child : node.children) children.push_back(costOf(child));
    // A wrapper takes its first child alone.
    const StepCost first = children.empty() ? StepCost{} : children.front();
    switch (node.type) {
        case ActionType::Sequence: return StepCost::inSequence(children);
        case ActionType::Spawn: return StepCost::together(children);
        case ActionType::RepeatForever: return first.repeatedForever();
        // The factory of Repeat makes the same cast, so a count of -1 is 4294967295 in both
        // places.
        case ActionType::Repeat: return first.repeated(static_cast<unsigned>(valueAt(ints, node, kRepeatsPosition)));
        default: break;
    }
    if (isEase(node.type)) return first;
    // A type that takes no time counts as 0 seconds, whatever its first value is; that value may
    // not even belong to the float pool.
    return StepCost::leaf(node.type, takesTime(node.type) ? valueAt(floats, node, kSecondsPosition) : 0);
}

std::optional<int> ActionFile::firstTooBusyAction() const {
    for (std::size_t id = 0; id < actions.size(); ++id) {
        const ControlActionData& entry = actions[id];
        if (entry.action.present && costOf(entry.action).isTooBusy()) return static_cast<int>(id);
    }
    return std::nullopt;
}

}  // namespace cc
