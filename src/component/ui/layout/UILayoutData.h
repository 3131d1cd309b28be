#pragma once

/// The contents of the two layout files, and the look-ups that controls make while they build themselves.
///
/// The form file gives each form's blocks: name, father and layout values. The control file gives each element's
/// control type and fields. An element exists where both agree. Unknown names and indices give neutral values.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "component/editorData/ValuePool.h"
#include "component/ui/layout/BlockValues.h"
#include "component/ui/layout/ControlSchema.h"
#include "component/ui/layout/UISourceControlData.h"
#include "engine/base/Geometry.h"

namespace cc {

class InputStream;

class UILayoutData {
public:
    struct UIDataIndex {
        int form = -1;
        int block = -1;
        std::string fatherName;
        std::string blockName;
    };

    /// A missing file changes nothing; a damaged one leaves its tables empty. Both are logged.
    void initUIDataWithFile(const std::string& path);
    void initUIControlDataWithFile(const std::string& path);

    const std::string& getAniFileNameByUIAniID(int id) const;

    std::int16_t getBlockDataByType(const std::string& formName, const std::string& blockName, FormDataType type) const;
    std::int16_t getBlockDataByType(int form, int block, FormDataType type) const;
    engine::Rect getBlockRect(const std::string& formName, const std::string& blockName) const;
    engine::Rect getBlockRect(int form, int block) const;
    const UIDataIndex& getUIDataIndexByName(const std::string& formName, const std::string& blockName) const;
    const std::string& getBlockFatherName(const std::string& formName, const std::string& blockName) const;

    /// Asks without reporting anything.
    bool hasForm(const std::string& formName) const { return formFile_.trees.contains(formName); }
    /// These two report a form or a control that the files lack as a missing asset: a road of dialogs goes on
    /// without it, and the log says why it was not shown.
    const BlockTreeData* getFormTree(const std::string& formName) const;
    const BlockTreeData* getBlockTreeDataByName(const std::string& formName, const std::string& blockName) const;
    static const BlockTreeData* getBlockTreeDataByName(const BlockTreeData& start, const std::string& blockName);

    const FormControls* getFormControls(const std::string& formName) const;
    const UISourceControlData& getUISourceControlData(const std::string& formName,
                                                      const std::string& controlName) const;

    int getControlIntDataByFindIndex(int index) const;
    std::uint32_t getControlUIntDataByFindIndex(int index) const;
    float getControlFloatDataByFindIndex(int index) const;
    const std::string& getControlStringDataByFindIndex(int index) const;

private:
    struct FormFile {
        std::vector<std::string> animationFiles;
        /// A list that the editor keeps, and that nothing looks into.
        std::vector<std::string> otherNames;
        std::vector<std::vector<BlockValues>> blocks;
        std::map<std::string, std::map<std::string, UIDataIndex>> index;
        std::map<std::string, BlockTreeData> trees;
    };

    struct ControlFile {
        std::map<std::string, FormControls> forms;
        ValuePool<int> ints;
        ValuePool<std::uint32_t> colours;
        ValuePool<float> floats;
        ValuePool<std::string> strings;
    };

    class ControlFileReader;

    static void readForm(InputStream& in, FormFile& file);

    FormFile formFile_;
    ControlFile controlFile_;
};

}  // namespace cc
