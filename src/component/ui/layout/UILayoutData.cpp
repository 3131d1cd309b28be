/*
 * Loads the form file and the control file into separate tables and answers lookups in them. A
 * control's record holds indices into pools, one pool for each kind of value; ControlFileReader
 * fills these, and the getters ending in ByFindIndex read them back. Block lookups by name first
 * find a form and block number, then read by number. References and pointers returned from the
 * tables must not be kept across a reload, which replaces the tables.
 */
#include "component/ui/layout/UILayoutData.h"

#include "component/editorData/InputStream.h"
#include "engine/base/MissingAssets.h"
#include "engine/io/FileSystem.h"

namespace cc {
namespace {

const std::string kUnknownFile = "unknownFile";
// Like its neighbours, this is returned by reference when a lookup finds nothing, so it has to
// outlive the call.
const std::string kNoText;
const UILayoutData::UIDataIndex kNoIndex;
const UISourceControlData kNoControl;

/// Far more than any layout needs; a damaged file must not be able to exhaust the stack.
constexpr int kMaxTreeDepth = 64;

using ChildNames = std::map<std::string, std::vector<std::string>>;

// A negative index becomes a huge unsigned one, so it counts as absent. The result may refer to
// `absent` itself: the numeric getters pass a temporary and must return a copy, while the string
// getter returns a reference and so passes kNoText.
template <class T>
const T& valueAt(const ValuePool<T>& pool, int index, const T& absent) {
    const T* value = pool.find(static_cast<std::size_t>(index));
    return value ? *value : absent;
}

// type_identity_t keeps `value` out of the deduction, so T comes from the pool alone. That lets a
// 16-bit number go into the pool of ints, where two deduced types would conflict.
template <class T>
int intern(ValuePool<T>& pool, std::type_identity_t<T> value) {
    return static_cast<int>(pool.intern(std::move(value)));
}

template <class T>
const T* findIn(const std::map<std::string, T>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

BlockValues readBlockValues(InputStream& in) {
    BlockValues block;
    // A block whose kind isn't 3 stores 22 values, so the three of the third animation stay at -1.
    // The loop asks storedCount() again on each pass, so a kind of 3, read first, raises the limit
    // from 22 to 25.
    block.values.fill(-1);
    // The first value is the kind, which decides how many there are.
    for (std::size_t i = 0; i < block.storedCount(); ++i) block.values[i] = in.ReadJInt16();
    return block;
}

// The call for the top level has depth 0, so a chain of 70 nested blocks keeps 65 levels and loses
// the rest without a report.
std::vector<BlockTreeData> branchesUnder(const std::string& father, const ChildNames& childNames, int depth) {
    std::vector<BlockTreeData> branches;
    const auto* names = findIn(childNames, father);
    if (!names || depth > kMaxTreeDepth) return branches;
    for (const std::string& name : *names)
        branches.push_back({name, father, branchesUnder(name, childNames, depth + 1)});
    return branches;
}

/// A missing file leaves the tables as they are; a damaged one empties them.
template <class Tables, class Parse>
void load(const std::string& path, Tables& tables, Parse parse) {
    // Parsing fills a fresh object, so a failure halfway never leaves a mix of old and new entries
    // in the tables.
    Tables loaded;
    if (readRecordFile(path, [&](InputStream& in) { parse(in, loaded); })) {
        tables = std::move(loaded);
    } else if (engine::FileSystem::instance().exists(path)) {
        tables = {};
    }
}

}  // namespace

// Reads the list of encodings for each control type first, then the records of each form. Taking
// the encodings from the file lets it read a record without knowing what its fields mean.
class UILayoutData::ControlFileReader {
public:
    ControlFileReader(InputStream& in, ControlFile& file) : in_(in), file_(file) {}

    void read() {
        kindsByType_ = in_.ReadList([this] {
            // Read only to move past it: a type is identified by its position in this list.
            in_.ReadStringUTF8();
            return in_.ReadArray1Int16();
        });
        for (auto forms = in_.ReadCount(); forms > 0; --forms) {
            const std::string formName = in_.ReadStringUTF8();
            for (auto controls = in_.ReadCount(); controls > 0; --controls) readControl(formName);
        }
    }

private:
    void readControl(const std::string& formName) {
        const std::string name = in_.ReadStringUTF8();
        UISourceControlData record{.controlType = in_.ReadJInt16()};
        // A negative type ends the record: no count or values follow. The control gets no entry,
        // so a later lookup returns kNoControl.
        if (record.controlType < 0) return;

        const auto* kinds = entryAt(kindsByType_, record.controlType);
        const int count = in_.ReadJInt16();
        // A record may be shorter than its type's list but not longer: with 11 encodings, 8 values
        // are fine, while a twelfth would have no known size and the reader would lose its place.
        if (!kinds || count < 0 || count > std::ssize(*kinds)) return in_.fail();
        for (int i = 0; i < count; ++i) readValue(static_cast<BaseElementType>((*kinds)[i]), record.values);
        // A repeated name replaces the earlier record, whereas the block index in readForm keeps
        // the first.
        file_.forms[formName][name] = std::move(record);
    }

    // Appends the pool index, not the value, so that a field's position in the schema is also its
    // position in `indices`.
    void readValue(BaseElementType kind, std::vector<int>& indices) {
        switch (kind) {
            case BaseElementType::String: return indices.push_back(intern(file_.strings, in_.ReadStringUTF8()));
            case BaseElementType::Int32: return indices.push_back(intern(file_.ints, in_.ReadJInt32()));
            case BaseElementType::Int16:
            case BaseElementType::Id: return indices.push_back(intern(file_.ints, in_.ReadJInt16()));
            case BaseElementType::Colour: return indices.push_back(intern(file_.colours, in_.ReadJUInt32()));
            case BaseElementType::Hundredths: return indices.push_back(intern(file_.floats, in_.ReadHundredths()));
        }
    }

    InputStream& in_;
    std::vector<std::vector<std::int16_t>> kindsByType_;
    ControlFile& file_;
};

void UILayoutData::initUIDataWithFile(const std::string& path) {
    load(path, formFile_, [](InputStream& in, FormFile& file) {
        file.animationFiles = in.ReadList([&] { return in.ReadStringUTF8(); });
        file.otherNames = in.ReadList([&] {
            in.ReadArray1Int16();
            return in.ReadStringUTF8();
        });
        for (auto forms = in.ReadCount(); forms > 0; --forms) readForm(in, file);
    });
}

void UILayoutData::readForm(InputStream& in, FormFile& file) {
    // Taken before emplace_back, so it is the position that the new entry gets.
    const int form = static_cast<int>(file.blocks.size());
    const int blockCount = static_cast<int>(in.ReadCount());
    const std::string formName = in.ReadStringUTF8();
    std::vector<BlockValues>& blocks = file.blocks.emplace_back();

    std::map<std::string, std::string> fathers;
    for (int block = 0; block < blockCount && !in.failed(); ++block) {
        const std::string name = in.ReadStringUTF8();
        const std::string father = in.ReadStringUTF8();
        blocks.push_back(readBlockValues(in));
        // Comes after the push, because a nameless block must still take its number; otherwise the
        // blocks after it would be indexed one too low.
        if (name.empty()) continue;
        file.index[formName].emplace(name, UIDataIndex{form, block, father, name});
        // The first block stands for the form itself.
        if (block > 0) fathers[name] = father;
    }

    ChildNames childNames;
    // `fathers` is sorted by name, so siblings end up in alphabetical order, not in file order.
    for (const auto& [name, father] : fathers) childNames[father].push_back(name);
    // The tree grows from the blocks with an empty father. A block whose chain of fathers never
    // reaches one of those is missing from the tree but can still be found through the index.
    file.trees[formName] = {formName, "", branchesUnder("", childNames, 0)};
}

void UILayoutData::initUIControlDataWithFile(const std::string& path) {
    load(path, controlFile_, [](InputStream& in, ControlFile& file) { ControlFileReader(in, file).read(); });
}

const std::string& UILayoutData::getAniFileNameByUIAniID(int id) const {
    const std::string* name = entryAt(formFile_.animationFiles, id);
    return name ? *name : kUnknownFile;
}

std::int16_t UILayoutData::getBlockDataByType(const std::string& formName, const std::string& blockName,
                                              FormDataType type) const {
    const UIDataIndex& index = getUIDataIndexByName(formName, blockName);
    return getBlockDataByType(index.form, index.block, type);
}

// An unknown form or block gives 0, while a known block without a third animation gives -1 for
// those values.
std::int16_t UILayoutData::getBlockDataByType(int form, int block, FormDataType type) const {
    const auto* blocks = entryAt(formFile_.blocks, form);
    const BlockValues* values = blocks ? entryAt(*blocks, block) : nullptr;
    return values ? (*values)[type] : std::int16_t{0};
}

engine::Rect UILayoutData::getBlockRect(const std::string& formName, const std::string& blockName) const {
    const UIDataIndex& index = getUIDataIndexByName(formName, blockName);
    return getBlockRect(index.form, index.block);
}

engine::Rect UILayoutData::getBlockRect(int form, int block) const {
    const auto value = [&](FormDataType type) -> float { return getBlockDataByType(form, block, type); };
    return {value(FormDataType::X), value(FormDataType::Y), value(FormDataType::Width), value(FormDataType::Height)};
}

const UILayoutData::UIDataIndex& UILayoutData::getUIDataIndexByName(const std::string& formName,
                                                                    const std::string& blockName) const {
    const auto* blocks = findIn(formFile_.index, formName);
    const UIDataIndex* index = blocks ? findIn(*blocks, blockName) : nullptr;
    return index ? *index : kNoIndex;
}

const std::string& UILayoutData::getBlockFatherName(const std::string& formName, const std::string& blockName) const {
    return getUIDataIndexByName(formName, blockName).fatherName;
}

const BlockTreeData* UILayoutData::getFormTree(const std::string& formName) const {
    const BlockTreeData* tree = findIn(formFile_.trees, formName);
    if (!tree) engine::MissingAssets::instance().report(formName, "no such layout");
    return tree;
}

const BlockTreeData* UILayoutData::getBlockTreeDataByName(const std::string& formName,
                                                          const std::string& blockName) const {
    const BlockTreeData* root = getFormTree(formName);
    const BlockTreeData* block = root ? getBlockTreeDataByName(*root, blockName) : nullptr;
    // Reports only if the form exists, since getFormTree has already reported a missing one.
    if (root && !block) engine::MissingAssets::instance().report(formName + '/' + blockName, "no such control");
    return block;
}

// Searches depth first, so a match nested under one child comes before a later sibling. `start`
// itself isn't compared, so a form's own name doesn't find its root.
const BlockTreeData* UILayoutData::getBlockTreeDataByName(const BlockTreeData& start, const std::string& blockName) {
    for (const BlockTreeData& child : start.children) {
        if (child.name == blockName) return &child;
        if (const BlockTreeData* found = getBlockTreeDataByName(child, blockName)) return found;
    }
    return nullptr;
}

const FormControls* UILayoutData::getFormControls(const std::string& formName) const {
    return findIn(controlFile_.forms, formName);
}

// An unknown control gives a record without values, from which ControlFields reads fallbacks and
// empty texts.
const UISourceControlData& UILayoutData::getUISourceControlData(const std::string& formName,
                                                                const std::string& controlName) const {
    const FormControls* controls = getFormControls(formName);
    const UISourceControlData* record = controls ? findIn(*controls, controlName) : nullptr;
    return record ? *record : kNoControl;
}

int UILayoutData::getControlIntDataByFindIndex(int index) const {
    return valueAt(controlFile_.ints, index, 0);
}

std::uint32_t UILayoutData::getControlUIntDataByFindIndex(int index) const {
    return valueAt(controlFile_.colours, index, 0u);
}

float UILayoutData::getControlFloatDataByFindIndex(int index) const {
    return valueAt(controlFile_.floats, index, 0.f);
}

const std::string& UILayoutData::getControlStringDataByFindIndex(int index) const {
    return valueAt(controlFile_.strings, index, kNoText);
}

}  // namespace cc
