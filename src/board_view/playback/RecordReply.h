#pragma once

#include <memory>
#include <utility>

#include "board/model/GameBoardActionDataSet.h"

/// The answer to a record that waits for the view. Calling it writes the phase. So does dropping its last copy, as when
/// the sprite that was to call it is missing or is removed first: the board is never left waiting. It is safe after the
/// record has gone.
class RecordReply {
public:
    explicit RecordReply(GameBoardActionDataSet& record, ActionPhase phase = phase::kOver)
        : pending_(std::make_shared<Pending>(record.handle(), phase)) {}

    void operator()() const { pending_->send(); }

private:
    class Pending {
    public:
        Pending(ActionHandle record, ActionPhase phase) : record_(std::move(record)), phase_(phase) {}
        ~Pending() { send(); }
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;

        void send() { std::exchange(record_, {}).setPhase(phase_); }

    private:
        ActionHandle record_;
        ActionPhase phase_;
    };

    std::shared_ptr<Pending> pending_;
};
