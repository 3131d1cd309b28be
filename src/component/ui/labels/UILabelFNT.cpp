/*
 * Shows a text at once or counts towards a number over a fixed number of frames. The count lives
 * in count_, and its presence is what keeps update() going: each frame advances it, may tick,
 * shows a value and calls the step callback, until finishCount() shows the target. A plain
 * setString() clears it, and update() then unschedules itself.
 */
#include "component/ui/labels/UILabelFNT.h"

#include "component/sound/SoundManager.h"
#include "component/ui/labels/LabelStyle.h"
#include "engine/io/FileSystem.h"
#include "engine/text/Label.h"

namespace cc {
namespace {

constexpr int kTickOnlyAtStart = -1;

}  // namespace

UILabelFNT::UILabelFNT(const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
    const ControlFields<ControlType::LabelFNT> fields(data);
    countFrames_ = fields.integer("count_frames");
    tickSound_ = fields.name("tick_sound");
    // Ticks are still counted without a sound, since getTickValue() depends on them.
    if (!engine::FileSystem::instance().exists(tickSound_)) tickSound_.clear();
    tickInterval_ = fields.integer("tick_interval");
    tickStart_ = fields.decimal("tick_start");
    tickStep_ = fields.decimal("tick_step");

    initFromLayout(formName, elementName, data);
    engine::TextStyle style = readCommonStyle(fields);
    if (fields.flag("wrap")) style.maxLineWidth = getContentSize().width;
    setBaseLabel(engine::Label::createWithBitmapFont(fields.text("text"), fields.name("font"), style));
}

void UILabelFNT::setString(const std::string& text) {
    count_.reset();
    UILabelBase::setString(text);
}

void UILabelFNT::setString(int from, int to, Format format) {
    if (!getBaseLabel()) return;
    count_ = Count{from, to, std::move(format)};
    // Also keeps update() from dividing by zero.
    if (countFrames_ <= 0) return finishCount();
    show(*count_, from);
    scheduleUpdate();
}

void UILabelFNT::update(float) {
    if (!count_) return unscheduleUpdate();
    // Taken as double because the difference of two ints can overflow.
    const double distance = static_cast<double>(count_->to) - count_->from;
    const bool arrives = ++count_->frame >= countFrames_ || distance == 0;
    if (!arrives) {
        playTick();
        // Counting from 0 to 100 in 30 frames, frame 10 shows 33; the fraction is cut off.
        show(*count_, static_cast<int>(count_->from + distance * count_->frame / countFrames_));
    }
    if (const auto onStep = onStep_) onStep(static_cast<float>(distance / countFrames_));
    // The step callback may have ended the count through setString().
    if (arrives && count_) finishCount();
}

void UILabelFNT::show(const Count& count, int value) {
    // The override in this class would clear count_ in the middle of a count.
    UILabelBase::setString(count.format ? count.format(value) : formatted(value));
}

void UILabelFNT::playTick() {
    // An interval of 3 ticks on frames 3, 6 and so on, but not on the frame that arrives.
    const bool isDue = tickInterval_ == kTickOnlyAtStart ? count_->frame == 1
                                                         : tickInterval_ > 0 && count_->frame % tickInterval_ == 0;
    if (!isDue) return;
    ++count_->ticks;
    if (!tickSound_.empty()) SoundManager::instance().playSound(tickSound_);
}

void UILabelFNT::finishCount() {
    // Emptied before the callback runs, so that it can start a new count.
    const Count count = *std::exchange(count_, std::nullopt);
    show(count, count.to);
    if (const auto onFinish = onFinish_) onFinish();
}

}  // namespace cc
