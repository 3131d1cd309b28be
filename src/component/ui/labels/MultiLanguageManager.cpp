/*
 * Looks texts up in two steps: the table turns a key into a number, and the texts of the loaded
 * language turn the number into a string, separately for each data type. A key that fails either
 * step comes back as it is. initWithFile() has to come first, since a language switch accepts only
 * tags from the table. A switch loads the texts, sets the current tag, runs the listeners and only
 * then brings previousTag_ up to date.
 */
#include "component/ui/labels/MultiLanguageManager.h"

#include <algorithm>

#include "component/editorData/InputStream.h"
#include "engine/base/Log.h"

namespace cc {

// The sections have no markers, so they must be read in exactly this order: tag pairs, fonts,
// tags, then one map of numbers for each data type.
MultiLanguageManager::Table MultiLanguageManager::readTable(InputStream& in) {
    const auto readString = [&in] { return in.ReadStringUTF8(); };
    Table table;
    for (auto left = in.ReadCount(); left > 0; --left) {
        // Read in a statement of its own, because two reads among the arguments of emplace() could
        // run in either order.
        const std::string tag = readString();
        table.tagPairs.emplace(tag, readString());
    }
    for (auto left = in.ReadCount(); left > 0; --left) {
        const std::string tag = readString();
        table.fontsByTag.emplace(tag, in.ReadList(readString));
    }
    table.tags = in.ReadList(readString);
    // The first tag serves as the default language and initWithFile() calls front(), so a table
    // without tags counts as damaged.
    if (table.tags.empty()) in.fail();

    for (auto& numbers : table.numbersByKey) {
        for (auto left = in.checkCount(in.ReadJInt32()); left > 0; --left) {
            const std::string key = readString();
            numbers.emplace(key, in.ReadJInt32());
        }
    }
    return table;
}

void MultiLanguageManager::initWithFile(const std::string& path) {
    Table table;
    if (!readRecordFile(path, [&](InputStream& in) { table = readTable(in); })) return;
    table_ = std::move(table);
    // The old texts go by the numbers of the old table and mean nothing under the new one.
    texts_ = {};
    currentTag_ = previousTag_ = table_.tags.front();
}

void MultiLanguageManager::initAnotherLanguageDataWithTag(const std::string& tag) {
    if (indexOf(tag) < 0) return;
    InputStream in("i18n/" + tag + "/data.bin");
    Texts texts;
    for (auto& section : texts) {
        for (auto left = in.checkCount(in.ReadJInt32()); left > 0; --left) {
            const int number = in.ReadJInt32();
            section.emplace(number, in.ReadStringUTF8());
        }
    }
    if (!in.failed()) {
        // Replaced only after a complete read; otherwise the texts stay as they were.
        texts_ = std::move(texts);
    } else if (indexOf(tag) > 0) {
        // Not logged for index 0, because the default language can do without a file.
        engine::logError("The texts of the language {} are missing or damaged", tag);
    }
}

void MultiLanguageManager::changeLanguageByTag(const std::string& tag) {
    if (indexOf(tag) < 0) return;
    initAnotherLanguageDataWithTag(tag);
    currentTag_ = tag;
    // Both loops run over copies, so a listener may add or remove listeners; a newcomer is first
    // called at the next change.
    for (const auto& listener : std::vector(listeners_)) listener();
    for (const auto& [key, listener] : std::map(keyedListeners_)) listener(key);
    previousTag_ = currentTag_;
}

void MultiLanguageManager::addChangeListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void MultiLanguageManager::setChangeListener(const std::string& key, std::function<void(const std::string&)> listener) {
    // emplace() leaves an existing entry alone, so the old listener has to go first.
    keyedListeners_.erase(key);
    if (listener) keyedListeners_.emplace(key, std::move(listener));
}

std::string MultiLanguageManager::getString(const std::string& key, InterpretDataType type,
                                            bool searchOtherTypes) const {
    // Both 0, the default language, and -1, no table, give back the key.
    return getCurrentLanguageIndex() > 0 ? translate(key, type, searchOtherTypes) : key;
}

std::string MultiLanguageManager::getStringBySaveMoment(const std::string& key, InterpretDataType type,
                                                        bool searchOtherTypes) const {
    // The tags can differ while changeLanguageByTag() runs its listeners, and then the lookup goes
    // ahead even at index 0.
    return previousTag_ == currentTag_ ? getString(key, type, searchOtherTypes)
                                       : translate(key, type, searchOtherTypes);
}

bool MultiLanguageManager::isStringExists(const std::string& key) const {
    return findInAnyType(key) != nullptr;
}

std::string MultiLanguageManager::getCurrentLanguageFontPath(const std::string& path) const {
    if (table_.tags.empty()) return path;
    const auto originals = table_.fontsByTag.find(table_.tags.front());
    const auto substitutes = table_.fontsByTag.find(currentTag_);
    if (originals == table_.fontsByTag.end() || substitutes == table_.fontsByTag.end()) return path;

    // Fonts are paired by position: with originals {a, b} and substitutes {c, d}, b becomes d. A
    // path that isn't found gets the size of the list as its position, which the next check turns
    // away.
    const std::size_t position = std::ranges::find(originals->second, path) - originals->second.begin();
    if (position >= std::min(originals->second.size(), substitutes->second.size())) return path;
    const std::string& substitute = substitutes->second[position];
    return substitute.empty() ? path : substitute;
}

int MultiLanguageManager::indexOf(const std::string& tag) const {
    const auto found = std::ranges::find(table_.tags, tag);
    return found == table_.tags.end() ? -1 : static_cast<int>(found - table_.tags.begin());
}

const std::string* MultiLanguageManager::findText(const std::string& key, std::size_t type) const {
    const auto number = table_.numbersByKey[type].find(key);
    if (number == table_.numbersByKey[type].end()) return nullptr;
    const auto text = texts_[type].find(number->second);
    return text == texts_[type].end() ? nullptr : &text->second;
}

const std::string* MultiLanguageManager::findInAnyType(const std::string& key) const {
    // If several types know the key, the lowest type number wins.
    for (std::size_t type = 0; type < kTypeCount; ++type) {
        if (const std::string* text = findText(key, type)) return text;
    }
    return nullptr;
}

std::string MultiLanguageManager::translate(const std::string& key, InterpretDataType type,
                                            bool searchOtherTypes) const {
    const std::string* text = findText(key, static_cast<std::size_t>(type));
    if (!text && searchOtherTypes) text = findInAnyType(key);
    return text ? *text : key;
}

}  // namespace cc
