#pragma once

/// Translates the texts of labels, and swaps fonts and pictures for those of the current language.
///
/// A text is its own key, so the default language needs no table, and while none is loaded everything comes back
/// unchanged. The table lists the languages and gives each key a number; "i18n/<tag>/data.bin" holds one language's
/// texts by those numbers.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "component/SingletonT.h"

namespace cc {

class InputStream;

class MultiLanguageManager : public SingletonT<MultiLanguageManager> {
public:
    /// Which kind of editor data a text comes from.
    enum class InterpretDataType { Tables = 0, UI = 1, Tutorials = 2, Other = 3 };

    /// A missing or damaged file changes nothing.
    void initWithFile(const std::string& path);
    void initAnotherLanguageDataWithTag(const std::string& tag);
    /// An unknown tag changes nothing.
    void changeLanguageByTag(const std::string& tag);

    void addChangeListener(std::function<void()> listener);
    /// Replaces the listener under that key, or with an empty function removes it.
    void setChangeListener(const std::string& key, std::function<void(const std::string& key)> listener);

    std::string getString(const std::string& key, InterpretDataType type = InterpretDataType::UI,
                          bool searchOtherTypes = true) const;
    /// For change listeners: also translates while the switch back to the default language is under way.
    std::string getStringBySaveMoment(const std::string& key, InterpretDataType type, bool searchOtherTypes) const;
    bool isStringExists(const std::string& key) const;
    std::string getCurrentLanguageFontPath(const std::string& path) const;

    const std::string& getCurrentLanguageTag() const { return currentTag_; }
    /// -1 while no table is loaded.
    int getCurrentLanguageIndex() const { return indexOf(currentTag_); }
    /// The default language comes first.
    const std::vector<std::string>& getExistLanguageTag() const { return table_.tags; }

private:
    static constexpr std::size_t kTypeCount = 4;

    struct Table {
        std::map<std::string, std::string> tagPairs;
        std::map<std::string, std::vector<std::string>> fontsByTag;
        std::vector<std::string> tags;
        std::array<std::map<std::string, int>, kTypeCount> numbersByKey;
    };
    using Texts = std::array<std::map<int, std::string>, kTypeCount>;

    static Table readTable(InputStream& in);
    int indexOf(const std::string& tag) const;
    const std::string* findText(const std::string& key, std::size_t type) const;
    const std::string* findInAnyType(const std::string& key) const;
    std::string translate(const std::string& key, InterpretDataType type, bool searchOtherTypes) const;

    Table table_;
    Texts texts_;
    std::string currentTag_;
    std::string previousTag_;
    std::vector<std::function<void()>> listeners_;
    std::map<std::string, std::function<void(const std::string&)>> keyedListeners_;
};

}  // namespace cc
