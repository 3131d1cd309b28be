/*
 * Loads tutorials from a binary record file and answers lookups by tutorial, step and field. The
 * file begins with a table of step types that tells how each step's values are encoded, so it has
 * to be read before the steps. Values go into shared pools, and a step keeps only indices into
 * them. The getters share valueOr, which turns a failed lookup into a neutral value but can't
 * notice that an index belongs to a pool of another kind.
 */
#include "component/teach/TeachDataManager.h"

#include "component/editorData/InputStream.h"

namespace cc {
namespace {

constexpr int kNone = -1;

engine::Rect readRect(InputStream& in) {
    const auto next = [&in] { return static_cast<float>(in.ReadJInt32()); };
    // Braces evaluate the four reads from left to right, which keeps them in file order; the
    // arguments of a plain call would have no such guarantee.
    return {next(), next(), next(), next()};
}

}  // namespace

void TeachDataManager::initWithFile(const std::string& path) {
    pools_ = {};
    // A failure part way through can leave some tutorials filled in, so all of them are dropped.
    if (!readRecordFile(path, [this](InputStream& in) { read(in); })) teaches_.clear();
}

void TeachDataManager::read(InputStream& in) {
    const auto readKind = [&in] { return static_cast<TeachFieldKind>(in.ReadJInt16()); };
    const auto types = in.ReadList([&] { return SourceTeachType{in.ReadStringUTF8(), in.ReadList(readKind)}; });
    teaches_.assign(in.checkCount(std::max<int>(in.ReadJInt16(), 0)), {});
    for (auto& steps : teaches_) steps = in.ReadList([&] { return readStep(in, types); });
}

TeachData TeachDataManager::readStep(InputStream& in, const std::vector<SourceTeachType>& types) {
    TeachData step{.sourceType = in.ReadJInt16()};
    // The stored type serves twice: here as an index into the file's own table, and later as the
    // key of the registered callbacks.
    const auto type = in.checkIndex(step.sourceType, types.size());
    // Values beyond the type's fields take no bytes, so the size of the file sets no bound on them.
    constexpr std::size_t kMostValues = 256;
    step.values.resize(in.checkIndex(in.ReadJInt16(), kMostValues));
    // Stops at the shorter of the two. With 5 values and 3 fields, three are read and the last two
    // keep the index 0 that resize gave them.
    for (std::size_t i = 0; i < step.values.size() && i < types[type].fields.size(); ++i) {
        step.values[i] = readValue(in, types[type].fields[i]);
    }
    return step;
}

std::size_t TeachDataManager::readValue(InputStream& in, TeachFieldKind kind) {
    switch (kind) {
        case TeachFieldKind::Int: return pools_.integers.intern(in.ReadJInt32());
        case TeachFieldKind::String: return pools_.strings.intern(in.ReadStringUTF8());
        case TeachFieldKind::Rect: return pools_.rects.intern(readRect(in));
        case TeachFieldKind::Float: return pools_.floats.intern(in.ReadHundredths());
        case TeachFieldKind::Animation: return pools_.animations.intern({in.ReadJInt16(), in.ReadJInt16()});
        case TeachFieldKind::Point: return pools_.points.intern({in.ReadHundredths(), in.ReadHundredths()});
        // Lists and actions share the pool of the integers, so their getters differ from the
        // integer one only in the neutral value.
        case TeachFieldKind::List:
        case TeachFieldKind::Action: return pools_.integers.intern(in.ReadJInt16());
    }
    // Reached if the file names a kind outside the enumeration; nothing is read for it.
    return 0;
}

int TeachDataManager::getTeachDataCountByIndex(int teach) const {
    const auto* steps = entryAt(teaches_, teach);
    return steps ? static_cast<int>(steps->size()) : kNone;
}

const TeachData& TeachDataManager::getTeachDataByIndex(int teach, int step) const {
    // Static, because a reference to it is returned. It has no values, so a field lookup in it
    // finds nothing.
    static const TeachData kNoStep;
    const auto* steps = entryAt(teaches_, teach);
    const auto* found = steps ? entryAt(*steps, step) : nullptr;
    return found ? *found : kNoStep;
}

bool TeachDataManager::checkIndexVaild(int teach, int step, int field) const {
    return entryAt(getTeachDataByIndex(teach, step).values, field) != nullptr;
}

// Goes from tutorial and step to the field's index and from there to the pool, and falls back to
// neutral where a lookup fails. The result may refer to neutral itself, so a caller that passes a
// temporary has to copy the result within the same expression, as the getters that return by value
// do.
template <class T>
const T& TeachDataManager::valueOr(const T& neutral, const ValuePool<T>& pool, int teach, int step, int field) const {
    const auto* index = entryAt(getTeachDataByIndex(teach, step).values, field);
    const auto* value = index ? pool.find(*index) : nullptr;
    return value ? *value : neutral;
}

int TeachDataManager::getTeachIntDataBy(int teach, int step, int field) const {
    return valueOr(0, pools_.integers, teach, step, field);
}

int TeachDataManager::getTeachListDataBy(int teach, int step, int field) const {
    return valueOr(kNone, pools_.integers, teach, step, field);
}

int TeachDataManager::getTeachActionDataBy(int teach, int step, int field) const {
    return valueOr(kNone, pools_.integers, teach, step, field);
}

float TeachDataManager::getTeachFloatDataBy(int teach, int step, int field) const {
    return valueOr(0.0f, pools_.floats, teach, step, field);
}

const std::string& TeachDataManager::getTeachStringDataBy(int teach, int step, int field) const {
    // Static, since the caller may be handed a reference to it.
    static const std::string kEmpty;
    return valueOr(kEmpty, pools_.strings, teach, step, field);
}

engine::Rect TeachDataManager::getTeachRectDataBy(int teach, int step, int field) const {
    return valueOr({}, pools_.rects, teach, step, field);
}

engine::Vec2 TeachDataManager::getTeachVec2DataBy(int teach, int step, int field) const {
    return valueOr({0, 0}, pools_.points, teach, step, field);
}

TeachDataManager::Animation TeachDataManager::getTeachAniDataBy(int teach, int step, int field) const {
    return valueOr({kNone, kNone}, pools_.animations, teach, step, field);
}

}  // namespace cc
