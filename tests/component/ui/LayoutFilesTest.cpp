/*
 * Writes small binary files into a temporary folder, loads them through UIManager and
 * MultiLanguageManager, and checks what the lookups return. load() writes and reads the form file
 * and the control file together, and the results land in the shared UIManager. In the bytes, a
 * string has its 16-bit length ahead of it and numbers have their high byte first.
 */
#include "component/ui/UIManager.h"
#include "component/ui/labels/MultiLanguageManager.h"
#include "engine/io/FileSystem.h"
#include "pack/core/RecordWriter.h"
#include "support/component/Content.h"
#include "support/engine/EngineTest.h"

namespace cc {
namespace {

using support::fromHex;

/// A block whose first two values are its kind and `z`; the rest are 0.
std::string block(const std::string& name, const std::string& father, int z, int kind = 0) {
    pack::RecordWriter out;
    out.string(name).string(father).int16(kind).int16(z);
    // A block of kind 3 has three more 16-bit values than one of kind 0. A wrong count here would
    // shift the reading of the blocks behind it.
    return out.bytes() + std::string((kind == 3 ? 23 : 20) * 2, '\0');
}

// The tests lean on three oddities: b stands before a, c occurs twice with different fathers, and
// the father of o is no block of the form.
const std::string kFormFile = fromHex(
                                  "0001 0003 616E69"        // one animation file, "ani"
                                  "0001 0001 0007 0001 78"  // one entry of the second list
                                  "0001 0006 0001 66")      // one form "f" of six blocks
                              + block("f", "", 0) + block("b", "", 1, 3) + block("a", "", 2) + block("c", "a", 3) +
                              block("c", "b", 4) + block("o", "nobody", 5);

const std::string kControlFile = fromHex(
    "0001 0001 74 0006 0001 0002 0003 0004 0005 0009"  // one type with a field of each kind, and an unknown
    "0001 0001 66 0002"                                // the form "f" has two controls
    "0001 78 FFFF"                                     // "x" has no type
    "0001 61 0000 0006 0002 6869 00000007 0007 80FF0000 00000096");  // "a"

class Files : public support::EngineTest {
protected:
    Files() { engine::FileSystem::instance().setContentRoot(folder.path()); }

    void load(const std::string& forms, const std::string& controls) {
        folder.write("forms", forms);
        folder.write("controls", controls);
        ui.initUIDataWithFile("forms");
        ui.initUIControlDataWithFile("controls");
    }

    support::TempDir folder;
    UIManager& ui = UIManager::instance();
};

TEST_F(Files, TheFormFileGivesValuesAnIndexAndATreeInNameOrder) {
    load(kFormFile, kControlFile);
    EXPECT_EQ(ui.getAniFileNameByUIAniID(0), "ani");
    EXPECT_EQ(ui.getAniFileNameByUIAniID(-1), "unknownFile");
    // b is of kind 3 and has this value in its record, where it is 0. a is of kind 0, which lacks
    // it, and gives -1.
    EXPECT_EQ(ui.getBlockDataByType("f", "b", FormDataType::ThirdAnimationFile), 0);
    EXPECT_EQ(ui.getBlockDataByType("f", "a", FormDataType::ThirdAnimationFile), -1);
    EXPECT_EQ(ui.getFormTree("f")->children.front().name, "a");

    EXPECT_EQ(ui.getBlockFatherName("f", "c"), "a") << "the index keeps the first of a name";
    EXPECT_EQ(ui.getBlockTreeDataByName("f", "c")->fatherName, "b") << "the tree keeps the last";
    // A block whose father does not exist can be looked up through the index but has no place in
    // the tree.
    EXPECT_EQ(ui.getBlockDataByType("f", "o", FormDataType::ZOrder), 5);
    EXPECT_EQ(ui.getBlockTreeDataByName("f", "o"), nullptr);
}

TEST_F(Files, TheControlFilePoolsItsValuesByKind) {
    load(kFormFile, kControlFile);
    EXPECT_EQ(ui.getUISourceControlData("f", "x").controlType, -1);
    // Each of the five known kinds has a pool of its own, so each value is index 0 in its pool.
    // The sixth field, of an unknown kind, adds no value.
    EXPECT_THAT(ui.getUISourceControlData("f", "a").values, testing::ElementsAre(0, 0, 0, 0, 0));
    EXPECT_EQ(ui.getControlStringDataByFindIndex(0), "hi");
    EXPECT_EQ(ui.getControlIntDataByFindIndex(0), 7);
    EXPECT_EQ(ui.getControlIntDataByFindIndex(-1), 0);
    EXPECT_EQ(ui.getControlUIntDataByFindIndex(0), 0x80FF0000);
    // The stored number is 0x96, or 150, and comes back as 1.5: fractions are kept in hundredths.
    EXPECT_EQ(ui.getControlFloatDataByFindIndex(0), 1.5f);
}

TEST_F(Files, ADamagedFileIsLoggedAndLeavesItsTablesEmpty) {
    // Here a control names type 0 while the file lists no types. In the next text its type exists
    // but has no fields, and the control still brings one value.
    const std::string noSuchType = fromHex("0000 0001 0001 66 0001 0001 61 0000 0000");
    const std::string tooManyValues = fromHex("0001 0000 0000 0001 0001 66 0001 0001 61 0000 0001 0000");
    for (const std::string& controls : {kControlFile.substr(0, kControlFile.size() - 1), noSuchType, tooManyValues}) {
        // Sound files go in first, so the null results below show that a damaged load also clears
        // what was there before.
        load(kFormFile, kControlFile);
        const std::size_t logged = problems().size();
        // The form file lacks its last byte in each round, so a round logs two problems, one for
        // each file.
        load(kFormFile.substr(0, kFormFile.size() - 1), controls);
        EXPECT_EQ(problems().size(), logged + 2);
        EXPECT_EQ(ui.getFormTree("f"), nullptr);
        EXPECT_EQ(ui.getFormControls("f"), nullptr);
    }
}

TEST_F(Files, ALanguageTranslatesTextsAndSwapsFontsUntilTheDefaultIsBack) {
    using Type = MultiLanguageManager::InterpretDataType;
    MultiLanguageManager& languages = MultiLanguageManager::instance();
    EXPECT_EQ(languages.getString("Hi"), "Hi");
    EXPECT_EQ(languages.getCurrentLanguageFontPath("a"), "a");

    // A text is translated by way of a number: the table gives "Hi" the number 5, and the French
    // file has "Salut" under 5.
    folder.write("table", fromHex("0000"                                                // no tag pairs
                                  "0002 0002 656E 0001 0001 61 0002 6672 0001 0001 62"  // fonts: en "a", fr "b"
                                  "0002 0002 656E 0002 6672"                            // en, fr
                                  "00000001 0002 4869 00000005 00000000 00000000 00000000"));
    folder.write("i18n/fr/data.bin", fromHex("00000001 00000005 0005 53616C7574 00000000 00000000 00000000"));
    languages.initWithFile("table");
    int changes = 0;
    languages.addChangeListener([&] { ++changes; });

    languages.changeLanguageByTag("fr");
    // An unknown tag leaves French in place and tells no listener, so the count below is 2: one
    // for fr and one for en.
    languages.changeLanguageByTag("xx");
    EXPECT_EQ(languages.getString("Hi", Type::UI, true), "Salut");
    EXPECT_EQ(languages.getString("Hi", Type::UI, false), "Hi");
    EXPECT_EQ(languages.getCurrentLanguageFontPath("a"), "b");

    // No data file was written for en, and going back to it still logs no problem.
    languages.changeLanguageByTag("en");
    EXPECT_EQ(languages.getString("Hi"), "Hi");
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace cc
