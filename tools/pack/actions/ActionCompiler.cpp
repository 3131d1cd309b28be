/*
 * Gives each action in the sources an id and writes them all into one binary table. Ids are
 * settled in `declare`, because a step may name an action from another file and `compile` stores
 * that name as a number. `ActionWriter` puts the list of step types first, then one entry for each
 * id from 0 to the highest. Steps are written depth first, and each call hands back the cost of
 * what it wrote, so that a repeat can be judged once its contents are known.
 */
#include "pack/actions/ActionCompiler.h"

#include <fmt/core.h>

#include <cmath>

#include "component/actions/StepCost.h"
#include "pack/actions/ActionVerbs.h"
#include "pack/core/RecordWriter.h"

namespace pack {
namespace {

using cc::ActionType;

constexpr auto kActionFile = "gameaction.bin";
// Entries are stored by position, so a single action with id 9999 makes a table of 10000 entries.
constexpr int kHighestId = 9999;
constexpr int kMostRepeats = 100000;

// Right only while the verb table keeps the order of the enum's numbers.
const Verb& verbOf(ActionType type) {
    return actionVerbs()[static_cast<std::size_t>(type)];
}

// Finds wrappers such as "forever" and the eases too, so the callers decide which types they
// accept.
std::optional<ActionType> typeNamed(std::string_view name) {
    for (int type = 0; type < cc::kActionTypeCount; ++type) {
        if (verbOf(ActionType{type}).name == name) return ActionType{type};
    }
    return std::nullopt;
}

/// The types that are not steps of their own, but are put round one by "ease" and "repeat".
bool isWrapper(ActionType type) {
    return cc::isEase(type) || type == ActionType::Repeat || type == ActionType::RepeatForever;
}

// A lone number is the third angle: 30 gives 0, 0, 30.
std::vector<double> anglesOf(const Value& value) {
    return value.isList() ? value.numbers(3) : std::vector{0.0, 0.0, value.number(0)};
}

class ActionWriter {
public:
    explicit ActionWriter(const Names& names) : names_(names) {}

    const std::string& bytes() const { return out_.bytes(); }

    void writeFile(const std::map<int, Value>& actions) {
        out_.count(actionVerbs().size());
        for (const Verb& verb : actionVerbs()) writeType(verb);

        // The map is sorted, so its last key is the highest id. Ids 0 and 3 give a count of 4,
        // with empty entries at 1 and 2.
        const int count = actions.empty() ? 0 : actions.rbegin()->first + 1;
        out_.count(count);
        for (int id = 0; id < count; ++id) writeEntry(actions.contains(id) ? actions.at(id) : Value());
    }

private:
    void writeType(const Verb& verb) {
        const auto kinds = storedKinds(verb);
        out_.string(verb.name).count(kinds.size());
        for (const auto kind : kinds) out_.int16(static_cast<int>(kind));
    }

    // A map is read by its "start" and "do", while a list or a single word is itself the steps.
    // Either way there is at most one root node, because a list becomes one sequence.
    void writeEntry(const Value& action) {
        const Value start = action.isMap() ? action["start"] : Value();
        const Value steps = action.isMap() ? action["do"] : action;
        out_.boolean(static_cast<bool>(start));
        if (start) writeStart(start);
        out_.int16(steps ? 1 : 0);
        if (steps) writeStep(steps);
    }

    void writeStart(const Value& start) {
        const Point offset = start["offset"].point({0, 0});
        const Point scale = start["scale"].point({1, 1});
        const Colour colour = start["colour"].colour({});
        // An "opacity" given by itself wins over the alpha of "colour".
        const int opacity = start["opacity"] ? start["opacity"].integerIn(0, 255) : colour.alpha;

        // Offsets and angles are rounded to whole numbers but scales to hundredths: an offset of
        // 10.4 is kept as 10, a scale of 1.25 as it is.
        out_.at(start.where()).int32(std::lround(offset.x)).int32(std::lround(offset.y));
        out_.hundredths(scale.x).hundredths(scale.y);
        for (double degrees : anglesOf(start["rotation"])) out_.int16(std::lround(degrees));
        out_.uint8(opacity).uint8(colour.red).uint8(colour.green).uint8(colour.blue);
    }

    // Wrappers go out before what they wrap: `repeat: 3` and `ease: sine_in` on a move give
    // repeat, sine_in, move, whatever their order in the source. The cost returned is that of the
    // whole step, its repeat included.
    cc::StepCost writeStep(const Value& step) {
        out_.at(step.where());
        if (step.isList()) return writeNode(ActionType::Sequence, step);
        if (step.isScalar()) return writeNode(stepType(step), Value::nothing(step.where()));

        const Value times = step["repeat"];
        if (times) openRepeat(times);
        if (const Value ease = step["ease"]) openEase(ease);
        const Value::Entry& verb = onlyVerbOf(step);
        const cc::StepCost once = writeNode(stepType(verb.key), verb.value);
        return times ? repeatCost(times, once) : once;
    }

    /// Nested repeats of steps that take no time multiply: the repeat that passes the limit is refused.
    static cc::StepCost repeatCost(const Value& times, const cc::StepCost& round) {
        // Costs come back from the inside out, so an inner repeat is checked before the one round
        // it. A repeat of 100 within another of 100 runs an instant step 10000 times.
        const cc::StepCost repeated =
            times.text() == "forever" ? round.repeatedForever() : round.repeated(times.integerIn(0, kMostRepeats));
        if (repeated.isTooBusy()) {
            times.fail(fmt::format("this repeat runs more than {} steps that take no time in one tick",
                                   cc::kMostInstantStepsInOneTick));
        }
        return repeated;
    }

    // Modifiers are skipped wherever they stand, and exactly one other key must remain. A second
    // one is reported at its own key, a lack of any at the step.
    static const Value::Entry& onlyVerbOf(const Value& step) {
        const Value::Entry* verb = nullptr;
        for (const Value::Entry& entry : step.entries()) {
            if (entry.key.text() == "repeat" || entry.key.text() == "ease") continue;
            if (verb) entry.key.fail("a step does one thing; list the others under \"together\"");
            verb = &entry;
        }
        if (!verb) step.fail("this step does nothing");
        return *verb;
    }

    // Wrappers are in the verb table as well, but written as a plain step they would have no
    // child, so they are refused here.
    static ActionType stepType(const Value& name) {
        const auto type = typeNamed(name.text());
        if (!type || isWrapper(*type)) name.fail("unknown step " + inQuotes(name.text()));
        return *type;
    }

    // A wrapper's one child is whatever is written next.
    void openRepeat(const Value& times) {
        // "forever" stores no value, so only a counted repeat puts a number between the head of
        // its node and the child count.
        if (times.text() == "forever") {
            openNode(ActionType::RepeatForever);
        } else {
            openNode(ActionType::Repeat);
            out_.int32(times.integerIn(0, kMostRepeats));
        }
        out_.count(1);
    }

    void openEase(const Value& name) {
        const auto type = typeNamed(name.text());
        if (!type || !cc::isEase(*type)) name.fail("unknown ease " + inQuotes(name.text()));
        openNode(*type);
        out_.count(1);
    }

    // A node is its type, the number of its values, the values, the number of its children, and
    // the children. This writes the first two and the caller owes the rest, in that order. Stored
    // positions are counted, not arguments: tint_to takes two arguments but announces 4 values.
    void openNode(ActionType type) { out_.int16(static_cast<int>(type)).count(storedKinds(verbOf(type)).size()); }

    cc::StepCost writeNode(ActionType type, const Value& given) {
        openNode(type);
        const std::vector<Value> items = given.items();
        // These two store no values and take any number of steps, so the child count follows the
        // head directly.
        if (type == ActionType::Sequence || type == ActionType::Spawn) {
            out_.count(items.size());
            std::vector<cc::StepCost> steps;
            for (const Value& step : items) steps.push_back(writeStep(step));
            return type == ActionType::Sequence ? cc::StepCost::inSequence(steps) : cc::StepCost::together(steps);
        }

        const Verb& verb = verbOf(type);
        // The head already announced the verb's own number of values, so a different number of
        // items would contradict it.
        if (items.size() != verb.arguments.size()) {
            given.fail(
                fmt::format("{} takes {} values, not {}", inQuotes(verb.name), verb.arguments.size(), items.size()));
        }
        for (std::size_t index = 0; index < items.size(); ++index) writeArgument(verb.arguments[index], items[index]);
        out_.count(0);
        // A step that takes time has its duration first. The cost is reckoned from the rounded
        // figure that the file keeps: 0.004 seconds is stored as 0 and so costs 0.
        return cc::StepCost::leaf(type, cc::takesTime(type) ? storedHundredths(items.front().number()) : 0);
    }

    /// What the file keeps of a number of seconds.
    static double storedHundredths(double seconds) { return static_cast<double>(std::llround(seconds * 100)) / 100; }

    // Has to write what `kindsOf` in ActionVerbs.cpp declares for the same argument, in the same
    // order. Change the two together.
    void writeArgument(Argument argument, const Value& value) {
        switch (argument) {
            case Argument::Number: out_.hundredths(value.number()); break;
            case Argument::Integer: out_.int32(value.integer()); break;
            case Argument::Flag: out_.int32(value.flag()); break;
            // Both are written as two hundredths. They differ only in the declared kinds, where a
            // point is one position and a pair is two.
            case Argument::Point:
            case Argument::Pair: writePoint(value.point()); break;
            case Argument::Angles:
                for (double degrees : anglesOf(value)) out_.int32(std::lround(degrees));
                break;
            case Argument::Colour:
                out_.int32(value.colour().red).int32(value.colour().green).int32(value.colour().blue);
                break;
            case Argument::Path: writePath(value); break;
            case Argument::Text: out_.string(value.text()); break;
            case Argument::Components: writeComponents(value.numbers(4)); break;
            case Argument::Place: writePlace(value); break;
            case Argument::Action: out_.int32(names_.id(NameKind::Action, value)); break;
            case Argument::Form: out_.string(names_.checked(NameKind::Form, value)); break;
            // The second value has no source and is always 1.
            case Argument::Sound: out_.string(names_.checked(NameKind::Sound, value)).hundredths(1); break;
            // "off" is not looked up, so music of that name could not be chosen.
            case Argument::Music:
                out_.string(value.text() == "off" ? "" : names_.checked(NameKind::Music, value));
                break;
            case Argument::Animation: writeAnimation(value); break;
            case Argument::ParticleGroup: out_.string(names_.checked(NameKind::ParticleGroup, value)); break;
        }
    }

    void writePoint(Point point) { out_.hundredths(point.x).hundredths(point.y); }

    void writePath(const Value& path) {
        const std::vector<Value> points = path.items();
        if (points.empty() || std::ssize(points) > cc::kSplinePointCount) {
            path.fail(fmt::format("a path has 1 to {} points", cc::kSplinePointCount));
        }
        constexpr double kUnused = cc::kUnusedSplineCoordinate;
        for (const Value& point : points) {
            // A real point with the filler's value in either coordinate could not be told from an
            // empty slot.
            if (point.point().x == kUnused || point.point().y == kUnused) point.fail("-1 would drop this point");
            writePoint(point.point());
        }
        // The file has a fixed number of slots, so 3 points are followed by 7 fillers.
        for (auto slot = std::ssize(points); slot < cc::kSplinePointCount; ++slot) writePoint({kUnused, kUnused});
    }

    // Joins the numbers with bars, such as 0.5|0.25|0.75|0.5, to fill a single text position.
    void writeComponents(const std::vector<double>& parts) {
        out_.string(fmt::format("{}|{}|{}|{}", parts[0], parts[1], parts[2], parts[3]));
    }

    void writePlace(const Value& place) {
        using cc::FormPlace;
        out_.int32(static_cast<int>(
            place.choice<FormPlace>({{"screen", FormPlace::MainLayer}, {"popup", FormPlace::PopUpStack}})));
    }

    void writeAnimation(const Value& name) {
        const int index = names_.animation(name).index;
        // Cuts at the last slash, so "a/b/run" is stored as "a/b" and the index. The lookup above
        // comes first and checks the name.
        out_.string(name.text().substr(0, name.text().rfind('/'))).int32(index);
    }

    // Only a reference, so the names must outlive the writer.
    const Names& names_;
    RecordWriter out_;
};

}  // namespace

void ActionCompiler::declare(Build& build) {
    // Both passes go through here, so no id is used twice and each action's name is declared with
    // its final id.
    const auto claim = [&](const Value::Entry& action, int id) {
        if (!actions_.emplace(id, action.value).second) action.key.fail(fmt::format("id {} is taken", id));
        build.names.declare(NameKind::Action, action.key.text(), action.key.where(), id);
    };

    // These wait until every file has been read. Numbering them at once could take an id that a
    // later action asks for.
    std::vector<Value::Entry> unnumbered;
    for (const Document& document : build.sources.loadFolder("actions")) {
        for (const Value::Entry& action : document.root.entries()) {
            if (action.value.has("id")) {
                claim(action, action.value["id"].integerIn(0, kHighestId));
            } else {
                unnumbered.push_back(action);
            }
        }
    }
    // Fills the gaps from below: with 0, 1 and 3 taken, three unnumbered actions get 2, 4 and 5. A
    // new action can therefore shift the ids of other unnumbered ones.
    int id = 0;
    for (const Value::Entry& action : unnumbered) {
        while (actions_.contains(id)) ++id;
        claim(action, id);
    }
}

void ActionCompiler::compile(Build& build) {
    // Without actions no file is added at all, not even the list of types.
    if (actions_.empty()) return;
    ActionWriter writer(build.names);
    writer.writeFile(actions_);
    build.output.add(kActionFile, writer.bytes());
}

}  // namespace pack
