/*
 * Fills in, joins and completes animation steps: the setters return the step itself for chaining,
 * merge folds a second step into one, and the call operator reports the end to the callbacks
 * gathered so far.
 */
#include "tiles/TileAnimation.h"

TileAnimation& TileAnimation::setCoord(IntCoord cell) {
    from = cell;
    return *this;
}

TileAnimation& TileAnimation::setCoord(IntCoord fromCell, IntCoord toCell) {
    to = toCell;
    return setCoord(fromCell);
}

TileAnimation& TileAnimation::setTimes(int plays) {
    times = plays;
    return *this;
}

TileAnimation& TileAnimation::setColor(Colour colour) {
    color = colour;
    return *this;
}

TileAnimation& TileAnimation::setStage(TileStage& view) {
    stage = &view;
    return *this;
}

TileAnimation& TileAnimation::setAction(GameBoardActionDataSet& record) {
    action = record.handle();
    return *this;
}

TileAnimation& TileAnimation::setOnCompleted(std::function<void()> callback) {
    // Wrapping an empty function would hide it from the check in operator(), and calling it would
    // throw.
    if (!callback) return setCallback({});
    return setCallback([callback = std::move(callback)](State) { callback(); });
}

TileAnimation& TileAnimation::setCallback(Callback callback) {
    if (callbacks.empty()) callbacks.emplace_back();
    callbacks.front() = std::move(callback);
    return *this;
}

void TileAnimation::merge(const TileAnimation& other) {
    // Two steps of one play each become one of two. Cell, colour, stage and record stay this
    // step's own, and the other's callbacks will receive this step's state.
    times += other.times;
    callbacks.insert(callbacks.end(), other.callbacks.begin(), other.callbacks.end());
}

void TileAnimation::operator()() const {
    for (const Callback& callback : callbacks) {
        if (callback) callback(state);
    }
}
