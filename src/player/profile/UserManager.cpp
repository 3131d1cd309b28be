/*
 * Holds the player's profile in memory: three records, and eight lists that each have a key of
 * their own. A change to a list writes that list alone, at once. Changes to currency, lives and
 * boosters also fire the events by which the screens refresh, except where the caller declines
 * them or, as with recovered lives, fires them itself. Sums are held to the range of int, so a
 * huge reward cannot wrap round to a negative balance.
 */
#include "player/profile/UserManager.h"

#include <algorithm>
#include <limits>

#include "common/RefreshEvents.h"
#include "common/Time.h"
#include "common/tables/Lookup.h"
#include "player/Saved.h"

namespace {

// A double holds every int exactly, so both limits are exact. The clamp has to come before the
// cast, since casting a double outside the range of int is undefined.
int cappedToInt(double number) {
    return static_cast<int>(
        std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// An id without an entry gives 0, which as Unix seconds lies long in the past.
int timeOf(const std::vector<TimeRef>& times, int id) {
    const TimeRef* entry = zun::findRow(times, &TimeRef::id, id);
    return entry ? entry->time : 0;
}

/// Overwrites every entry with that id, of which a damaged save may hold several, or else adds one.
template <class Entry>
void put(std::vector<Entry>& entries, const Entry& entry) {
    // The search comes first, so at most one entry is added. The replacement below then reaches
    // every entry with the id, including a new one, which it leaves as it was.
    if (!zun::findRow(entries, &Entry::id, entry.id)) entries.push_back(entry);
    std::replace_if(
        entries.begin(), entries.end(), [&](const Entry& old) { return old.id == entry.id; }, entry);
}

}  // namespace

// The one table that ties each list to its state and its saved key; loading and saving both walk
// it, so a list left out here would be neither read nor written. As `self` is a template
// parameter, the same table serves the changeable object in `load` and the const one in `save`.
void UserManager::forEachList(auto& self, auto visit) {
    visit(SaveState::Props, "UserDefault_Props", self.props_);
    visit(SaveState::Videos, "UserDefault_Videos", self.videos_);
    visit(SaveState::Scores, "UserDefault_Score", self.scores_);
    visit(SaveState::Teach, "UserDefault_Teach", self.teach_);
    visit(SaveState::NewTeach, "UserDefault_NewTeach", self.newTeach_);
    visit(SaveState::Dialogs, "UserDefault_Dialog", self.dialogs_);
    visit(SaveState::MapGifts, "UserDefault_MapGift", self.mapGifts_);
    visit(SaveState::MapGiftTimers, "UserDefault_MapGiftTimer", self.mapGiftTimers_);
}

UserManager::UserManager() {
    // Until the profile is loaded, no life is due and no story is waiting.
    user_.updateTime = unixNow();
    extend_.isPopUpOpenScene = false;
}

void UserManager::load() {
    user_.load();
    extend_.load();
    stats_.load();
    forEachList(*this, [](SaveState, const char* key, auto& list) {
        std::string text;
        saved::read(key, text);
        // Decoding adds to the list, so without this a second load would double the entries of the
        // vectors.
        list.clear();
        savedList::decode(text, list);
    });
}

// Writes just the part that the state names. For the state of a list, the three tests fail and one
// visit matches.
void UserManager::save(SaveState state) const {
    if (state == SaveState::User) user_.save();
    if (state == SaveState::Extend) extend_.save();
    if (state == SaveState::Stats) stats_.save();
    forEachList(*this, [state](SaveState listState, const char* key, const auto& list) {
        if (listState == state) saved::write(key, savedList::encode(list));
    });
}

// For unlimited lives the count is in minutes. An id that passes none of these tests is ignored.
void UserManager::addItem(ItemType id, int count) {
    if (id == ItemType::Gems) addPrimaryCurrency(count);
    if (id == ItemType::Coins) addSecondaryCurrency(count);
    if (id == ItemType::UnlimitedLives) addUnlimitedEnergyTime(count);
    if (isBooster(id)) addUserPropNumber(id, count);
}

void UserManager::addItems(const std::vector<zun::Goods>& goods) {
    for (const auto& [id, count] : goods) addItem(id, count);
}

// A negative delta spends. The sum is held to the range of int, not at zero.
void UserManager::addPrimaryCurrency(int delta) {
    setPrimaryCurrency(cappedSum(gems(), delta));
}

void UserManager::setPrimaryCurrency(int gems) {
    set(user_, &UserRef::primaryCurrency, gems);
    refreshAllPrimaryUI();
}

void UserManager::refreshAllPrimaryUI() const {
    for (const char* event : {refresh::kGemsOnMap, refresh::kGemsOnLevelStart, refresh::kGemsOnBoosterShop,
                              refresh::kGemsOnReward, refresh::kGemsOnShop}) {
        refresh::fire(event);
    }
}

void UserManager::addSecondaryCurrency(int delta) {
    setSecondaryCurrency(cappedSum(coins(), delta));
}

void UserManager::setSecondaryCurrency(int coins) {
    set(user_, &UserRef::secondaryCurrency, coins);
    refresh::fire(refresh::kCoins);
}

void UserManager::addEnergy(int delta) {
    // A loss greater than the lives left is dropped whole, not cut to fit: with 1 life, a delta of
    // -2 leaves 1 and fires nothing.
    if (const int sum = cappedSum(lives(), delta); sum >= 0) setEnergy(sum);
}

void UserManager::setEnergy(int lives) {
    set(user_, &UserRef::energy, lives);
    refresh::fire(refresh::kLife);
}

// Lives are filled up first, but a number above full is kept. The new time is added to whichever
// is later, the present end or now: with 1000 seconds still to run, 30 minutes more make 2800,
// while a buff that has run out starts again from now. The sum is worked out as a double and
// capped only at the end.
void UserManager::addUnlimitedEnergyTime(double minutes) {
    setEnergy(std::max(lives(), kFullLives));
    const int start = std::max(extend_.notConsumeEnergyBuff, unixNow());
    setNotConsumeEnergyBuff(cappedToInt(start + minutes * kSecondsPerMinute));
}

void UserManager::setNotConsumeEnergyBuff(int endTime) {
    set(extend_, &UserExtendRef::notConsumeEnergyBuff, endTime);
    refresh::fire(refresh::kProp);
}

// Neither saves nor fires an event, because the energy check comes here many times a second. That
// check fires the event itself when a life was gained, and the values stay in memory until the
// user record is saved.
void UserManager::setRecoveredEnergy(int lives, int updateTime) {
    user_.energy = lives;
    user_.updateTime = updateTime;
}

// The pointer leads into the list, so it must not be kept across a change to the boosters. It is
// null when there is no entry.
const PropRef* UserManager::getUserProp(ItemType id) const {
    return zun::findRow(props_, &PropRef::id, id);
}

int UserManager::getUserPropNumber(ItemType id) const {
    const PropRef* prop = getUserProp(id);
    return prop ? prop->count : 0;
}

// Keeps the entry even at a count of 0, whereas adding a delta removes an entry that reaches 0.
void UserManager::setUserPropNumber(ItemType id, int count, Refresh refresh) {
    put(props_, {id, count});
    propsChanged(refresh);
}

// Taking 3 or 5 from a count of 3 removes the entry either way, so no negative count is stored.
void UserManager::addUserPropNumber(ItemType id, int delta, Refresh refresh) {
    if (const int count = cappedSum(getUserPropNumber(id), delta); count > 0) {
        put(props_, {id, count});
    } else {
        std::erase_if(props_, [id](const PropRef& prop) { return prop.id == id; });
    }
    propsChanged(refresh);
}

void UserManager::clearUserProps() {
    props_.clear();
    propsChanged(Refresh::Yes);
}

// The list is saved even when the caller wants no refresh, and before the events fire.
void UserManager::propsChanged(Refresh refresh) const {
    save(SaveState::Props);
    if (refresh == Refresh::No) return;
    refresh::fire(refresh::kProp);
    refresh::fire(refresh::kPrevProp);
}

int UserManager::getUserScore(int level) const {
    const int* score = zun::findValue(scores_, level);
    return score ? *score : 0;
}

// Nothing is merged: a level missing from the new scores loses its old one.
void UserManager::replaceScores(LevelScores scores) {
    scores_ = std::move(scores);
    save(SaveState::Scores);
}

// The new score replaces the old one even if it is lower.
void UserManager::setUserScore(int level, int score) {
    scores_[level] = score;
    save(SaveState::Scores);
}

int UserManager::getUserVideoTime(int id) const {
    return timeOf(videos_, id);
}

void UserManager::setUserVideoTime(int id, int time) {
    put(videos_, {id, time});
    save(SaveState::Videos);
}

int UserManager::getUserMapGiftTime(int standLevel) const {
    return timeOf(mapGiftTimers_, standLevel);
}

void UserManager::setUserMapGiftTime(int standLevel, int time) {
    put(mapGiftTimers_, {standLevel, time});
    save(SaveState::MapGiftTimers);
}

bool UserManager::isTeached(int id) const {
    return contains(teach_, id);
}

void UserManager::setTeachList(int id) {
    addId(teach_, id, SaveState::Teach);
}

bool UserManager::isNewTeached(int id) const {
    return contains(newTeach_, id);
}

void UserManager::setNewTeachList(int id) {
    addId(newTeach_, id, SaveState::NewTeach);
}

bool UserManager::isDialog(int index) const {
    return contains(dialogs_, index);
}

void UserManager::setDialogList(int index) {
    addId(dialogs_, index, SaveState::Dialogs);
}

// A known id returns before the save, so repeated calls neither grow the list nor write it again.
void UserManager::addId(std::vector<int>& ids, int id, SaveState state) {
    if (contains(ids, id)) return;
    ids.push_back(id);
    save(state);
}

// One operand is widened before the addition, which would otherwise overflow as int: 2147483647
// plus 1 becomes 2147483648 as a double and is capped back to 2147483647.
int UserManager::cappedSum(int value, int delta) {
    return cappedToInt(static_cast<double>(value) + delta);
}
