#pragma once

#include <string>
#include <vector>

#include "board/model/PlayKinds.h"
#include "engine/base/Liveness.h"
#include "host/PayType.h"

/// A short history of how the player plays, kept in "LDA.json" in the home folder. Each recorder rewrites the file.
/// A purchase is written only once the save holds its goods, so that a kill never leaves the history ahead; the save
/// holds it for the history, too, until the file has it, so that the next start adds what a kill kept from the file.
/// Times are Unix seconds, and every list has its oldest entry first.
class UserTagModel {
public:
    static constexpr auto kFileName = "LDA.json";

    /// A file that is damaged is logged and kept aside, numbered as the save's copies are, and the history starts
    /// again. One that can't be read at all, as for its permissions, is logged and left alone: the history is not
    /// written in this run, and purchases wait in the save for a run that can read it.
    void load();

    /// Forgets launches of more than thirty days ago.
    void launch();
    void pay(PayType payId, float cash);
    void useProp(PropId propId);
    void failTopLevel();
    void passTopLevel();

private:
    struct Payment {
        int payId;
        int time;
        float cash;
        bool operator==(const Payment&) const = default;
    };
    /// A purchase that the file may lack, told from its twins by how many the history held before it.
    struct Unwritten {
        Payment payment;
        int twinsBefore = 0;
    };
    struct PropUse {
        int time;
        int propId;
    };

    void readFile();
    void keepTheDamagedFileAside();
    void leaveTheFileAlone();
    void takeUnwrittenPayments();
    /// The payments in the history equal to this one.
    int twinsInHistory(const Payment& payment) const;
    void makeRoomForFailRecord();
    std::string toJson() const;
    void save();
    void saveOnceTheGameIsSaved();
    void keepUnwrittenInTheSave() const;

    std::vector<int> launches_;
    std::vector<Payment> payments_;
    std::vector<PropUse> propUses_;
    /// How often each of the last top levels was failed before it was passed.
    std::vector<int> failRecords_;
    int topLevelFailCount_ = 0;
    /// The purchases that the save holds and the file may lack.
    std::vector<Unwritten> unwritten_;
    /// A purchase is recorded, and the file waits for the save.
    bool waitsForSave_ = false;
    /// The file could not be read, so it is not written over.
    bool fileIsKept_ = false;
    engine::Liveness liveness_;
};
