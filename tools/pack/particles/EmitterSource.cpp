#include "pack/particles/EmitterSource.h"

#include <algorithm>
#include <cmath>

#include "component/particles/data/ParticleFile.h"
#include "engine/base/Clock.h"
#include "pack/particles/Spread.h"

namespace pack {
namespace {

using cc::ExtendParticleData;
using Line = cc::TimeLineType;
using Points = std::vector<cc::TimeLine::Point>;

constexpr double kDefaultLife = 0.5;
constexpr double kDefaultSize = 20;
/// A window of this length holds a tick wherever it lies.
constexpr double kOneTick = engine::kTickSeconds * 1.1;
/// A stream has room for this many more particles than are alive on average, since their lives differ.
constexpr double kStreamHeadroom = 1.25;

class EmitterReader {
public:
    EmitterReader(const Value& source, EmitterPlace place, const Names& names)
        : source_(source), names_(names), nested_(place == EmitterPlace::Nested) {}

    ExtendParticleData read() {
        readEmission();
        readBirthplace();
        readMotion();
        readSize();
        readColour();
        readRotation();
        readOffspring();
        return std::move(data_);
    }

private:
    Points& pointsOf(Line type) { return data_.timeLines[static_cast<int>(type)].points; }

    void set(Line type, double value) { pointsOf(type) = {{0, float(value)}, {100, float(value)}}; }

    void set(Line type, Spread spread) {
        set(type, spread.middle);
        if (spread.reach != 0) set(type + 1, spread.reach);
    }

    void setIfGiven(Line type, const Value& value) {
        if (value) set(type, Spread::read(value));
    }

    /// A start line and the end line that belongs to it.
    void setStartAndEnd(Line start, const Value& value, double otherwise = 0) {
        const auto [from, to] = pairOf(value);
        set(start, Spread::read(from, otherwise));
        set(start + 2, Spread::read(to, otherwise));
    }

    /// Values spread evenly over a particle's life, or a map from percent to value.
    void setCurve(Line type, const Value& curve, std::optional<double> otherwise, double scale = 1) {
        if (!curve && otherwise) set(type, *otherwise);
        if (curve.isScalar()) set(type, curve.number() * scale);
        if (!curve || curve.isScalar()) return;

        Points& points = pointsOf(type);
        if (curve.isMap()) {
            for (const auto& [percent, value] : curve.entries()) {
                points.push_back({float(percent.numberIn(0, 100)), float(value.number() * scale)});
                if (points.size() > 1 && points.back().percent <= points.rbegin()[1].percent)
                    percent.fail("percents must rise");
            }
        } else {
            const std::vector<Value> values = curve.items();
            for (const Value& value : values) {
                const double percent = 100.0 * double(points.size()) / std::max<double>(1, double(values.size()) - 1);
                points.push_back({float(percent), float(value.number() * scale)});
            }
        }
        if (points.empty()) curve.fail("a curve needs a value");
        if (points.back().percent < 100) points.push_back({100, points.back().value});
    }

    void readEmission() {
        const Spread life = Spread::read(source_["life"], kDefaultLife);
        set(Line::Life, life);
        data_.loopForever = source_["forever"].flag(nested_);
        data_.autoRemoveOnFinish = !nested_ && !source_["stay"].flag(false);
        data_.loopCount = source_["loops"].integer(1);
        if (source_.has("burst") == source_.has("rate")) source_.fail("an emitter has either \"burst\" or \"rate\"");
        if (source_.has("burst")) {
            readBurst(life);
        } else {
            readStream(life);
        }
        if (data_.totalParticles > cc::ParticleFile::kMostParticles) source_.fail("too many particles");
    }

    void readBurst(Spread life) {
        const int count = source_["burst"].integerIn(1, cc::ParticleFile::kMostParticles);
        const double delay = source_["delay"].number(0);
        // Nested emitters stop with their parent, so it must outlast its particles.
        const double least = delay + (source_.has("nested") ? life.most() : 0) + kOneTick;
        data_.continuousEmission = false;
        data_.duration = float(std::max(least, source_["duration"].number(0)));
        const bool repeats = data_.loopForever || data_.loopCount > 1;
        data_.totalParticles = count * (repeats ? int(std::ceil(life.most() / data_.duration)) + 1 : 1);
        setCountBetween(count, delay, delay + kOneTick);
        // The window may hold two ticks; only the first may fire.
        if (repeats)
            pointsOf(Line::BurstInterval) = {{0, 0}, {float(100 * kOneTick / 2 / data_.duration), 1}, {100, 1}};
        if (repeats && delay > 0) set(Line::BurstInterval, kOneTick);
    }

    void readStream(Spread life) {
        const double alive = std::max(1.0, std::round(source_["rate"].numberIn(0, 1e5) * life.middle));
        const double delay = source_["delay"].number(0);
        data_.duration = float(delay + source_["duration"].number(1));
        data_.totalParticles = int(std::ceil(alive * kStreamHeadroom));
        setCountBetween(alive, delay, data_.duration);
    }

    void setCountBetween(double count, double from, double until) {
        const auto percent = [&](double seconds) { return float(100 * seconds / data_.duration); };
        const auto value = float(count);
        Points& points = pointsOf(Line::Count);
        if (from > 0) points = {{0, 0}, {percent(from), 0}};
        points.insert(points.end(), {{percent(from), value}, {percent(until), value}});
        if (until < data_.duration - kOneTick / 100) points.insert(points.end(), {{percent(until), 0}, {100, 0}});
    }

    void readBirthplace() {
        using Shape = ExtendParticleData::SpawnShape;
        using Position = ExtendParticleData::PositionType;
        if (source_.has("ellipse")) data_.spawnShape = Shape::Ellipse;
        if (source_.has("zone")) data_.spawnShape = Shape::Zone;
        if (const Value area = source_[source_.has("ellipse") ? "ellipse" : "area"]) {
            set(Line::AreaWidth, area.point().x);
            set(Line::AreaHeight, area.point().y);
        }
        data_.edgeOnly = source_["edge"].flag(false);

        const Value follow = source_["follow"];
        if (!follow && !nested_) data_.positionType = Position::Grouped;
        if (!follow) return;
        data_.positionType = follow.choice<Position>(
            {{"nothing", Position::Free}, {"parent", Position::Relative}, {"emitter", Position::Grouped}});
    }

    void readMotion() {
        set(Line::Angle,
            source_["angle"] ? Spread::read(source_["angle"]) : Spread{180, source_.has("fan") ? 0. : 180.});
        setCurve(Line::SpeedPercent, source_["speed_over_life"], 100);
        if (const Value radius = source_["radius"]) {
            data_.emitterType = ExtendParticleData::EmitterType::Radius;
            setStartAndEnd(Line::StartRadius, radius);
            setIfGiven(Line::RotatePerSecond, source_["orbit"]);
            return;
        }

        setIfGiven(Line::Speed, source_["speed"]);
        setIfGiven(Line::RadialAccel, source_["outward"]);
        setIfGiven(Line::TangentialAccel, source_["swirl"]);
        set(Line::RadialPercent, 100);
        set(Line::TangentialPercent, 100);
        setCurve(Line::DirectionChange, source_["turn_over_life"], {});
        if (const Value gravity = source_["gravity"]) {
            set(Line::GravityX, gravity.numbers(2)[0]);
            set(Line::GravityY, gravity.numbers(2)[1]);
        }
        if (const Value fan = source_["fan"]) {
            data_.evenAngleSpread = true;
            set(Line::FanSpread, fan.number() / 2);
            set(Line::FanJitter, source_["jitter"].number(0));
        }
    }

    void readSize() {
        data_.separateSizeXY = source_.has("width") || source_.has("height");
        data_.sharedStartSize = source_["same_size"].flag(false);
        if (data_.separateSizeXY) {
            data_.keepStartSize = !source_["width"].isList() && !source_["height"].isList();
            setStartAndEnd(Line::StartWidth, source_["width"], kDefaultSize);
            setStartAndEnd(Line::StartHeight, source_["height"], kDefaultSize);
            setCurve(Line::WidthPercent, source_["width_over_life"], 100);
            setCurve(Line::HeightPercent, source_["height_over_life"], 100);
        } else {
            data_.keepStartSize = !source_["size"].isList();
            setStartAndEnd(Line::StartSize, source_["size"], kDefaultSize);
            setCurve(Line::SizePercent, source_["size_over_life"], 100);
        }
    }

    void setColour(Line first, Colour colour) {
        int channel = 0;
        for (int value : {colour.red, colour.green, colour.blue, colour.alpha}) set(first + channel++, value);
    }

    void readColour() {
        const Value colour = source_["colour"];
        const auto [from, to] = pairOf(colour);
        setColour(Line::StartColour, from.colour({}));
        setColour(Line::EndColour, to.colour({}));
        if (!colour.isList()) data_.colorMode = ExtendParticleData::ColorMode::None;
        if (const Value spread = source_["colour_spread"]) {
            Colour reach = spread.colour();
            reach.alpha = 0;
            setColour(Line::StartColourVar, reach);
        }
        data_.sharedStartColor = source_["same_colour"].flag(false);
        setCurve(Line::Alpha, source_["opacity_over_life"], {}, 255.0 / 100);
        if (source_["additive"].flag(false)) data_.blendFunc = engine::kBlendAdditive;
    }

    void readRotation() {
        setIfGiven(Line::BaseRotation, source_["rotation"]);
        setIfGiven(Line::EndSpin, source_["spin"]);
        data_.rotationIsDir = source_["face_motion"].flag(false);
    }

    void readOffspring() {
        if (const Value group = source_["on_death"])
            data_.deathGroupName = names_.checked(NameKind::ParticleGroup, group);
        data_.emitterEvents = readEvents(source_["events"]);
        data_.particleEvents = readEvents(source_["particle_events"]);
        for (const Value& trait : source_["inherit"].items()) {
            *trait.choice<bool*>({{"angle", &data_.inheritParentAngle},
                                  {"speed", &data_.inheritParentSpeed},
                                  {"colour", &data_.inheritParentColor}}) = true;
        }
    }

    std::vector<cc::EventData> readEvents(const Value& list) const {
        std::vector<cc::EventData> events;
        for (const Value& event : list.items()) events.push_back(readParticleEvent(event, names_));
        std::ranges::stable_sort(events, {}, &cc::EventData::percent);
        return events;
    }

    const Value& source_;
    const Names& names_;
    bool nested_;
    ExtendParticleData data_;
};

}  // namespace

ExtendParticleData readEmitter(const Value& source, EmitterPlace place, const Names& names) {
    return EmitterReader(source, place, names).read();
}

cc::EventData readParticleEvent(const Value& source, const Names& names) {
    cc::EventData event{.percent = source["at"] ? float(source["at"].numberIn(0, 100)) : 0};
    if (source.has("sound")) {
        event.text2 = names.checked(NameKind::Sound, source["sound"]);
    } else {
        event.type = cc::ParticleEventType::CreateGroup;
        event.text = names.checked(NameKind::ParticleGroup, source["group"]);
    }
    return event;
}

}  // namespace pack
