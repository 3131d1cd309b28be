#pragma once

#include <string>
#include <utility>
#include <vector>

#include "component/SingletonT.h"
#include "component/editorData/ValuePool.h"
#include "component/teach/TeachStepType.h"
#include "engine/base/Geometry.h"

namespace cc {

class InputStream;

/// One step of a tutorial: its type, and for each of its values an index into the pool of that value's kind.
struct TeachData {
    int sourceType = -1;
    std::vector<std::size_t> values;
};

/// The tutorials of "teachData.bin". A value is addressed by tutorial, step and field, and must be read with the
/// getter of its kind. A bad index gives 0 or an empty value; for a list, an action or an animation, -1.
class TeachDataManager : public SingletonT<TeachDataManager> {
public:
    /// The UI's id of an animation file, and an animation's position in it.
    using Animation = std::pair<int, int>;

    /// A missing or malformed file is logged, and leaves no tutorials.
    void initWithFile(const std::string& path);

    int getTeachDataCount() const { return static_cast<int>(teaches_.size()); }
    /// The steps of a tutorial; -1 if there is no such tutorial.
    int getTeachDataCountByIndex(int teach) const;
    int getTeachDataSourceTypeByIndex(int teach, int step) const { return getTeachDataByIndex(teach, step).sourceType; }
    const TeachData& getTeachDataByIndex(int teach, int step) const;
    bool checkIndexVaild(int teach, int step, int field) const;

    int getTeachIntDataBy(int teach, int step, int field) const;
    int getTeachListDataBy(int teach, int step, int field) const;
    int getTeachActionDataBy(int teach, int step, int field) const;
    float getTeachFloatDataBy(int teach, int step, int field) const;
    const std::string& getTeachStringDataBy(int teach, int step, int field) const;
    engine::Rect getTeachRectDataBy(int teach, int step, int field) const;
    engine::Vec2 getTeachVec2DataBy(int teach, int step, int field) const;
    Animation getTeachAniDataBy(int teach, int step, int field) const;

private:
    struct SourceTeachType {
        std::string name;
        std::vector<TeachFieldKind> fields;
    };
    struct Pools {
        ValuePool<int> integers;
        ValuePool<float> floats;
        ValuePool<std::string> strings;
        ValuePool<engine::Rect> rects;
        ValuePool<engine::Vec2> points;
        ValuePool<Animation> animations;
    };

    void read(InputStream& in);
    TeachData readStep(InputStream& in, const std::vector<SourceTeachType>& types);
    std::size_t readValue(InputStream& in, TeachFieldKind kind);

    template <class T>
    const T& valueOr(const T& neutral, const ValuePool<T>& pool, int teach, int step, int field) const;

    std::vector<std::vector<TeachData>> teaches_;
    Pools pools_;
};

}  // namespace cc
