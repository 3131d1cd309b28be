/*
 * Writes small image packs, each a length, a kind and the data, and checks which of them the
 * manager turns into textures.
 */
#include "component/resources/EncryptManager.h"

#include "engine/io/FileSystem.h"
#include "engine/render/Texture.h"
#include "pack/core/RecordWriter.h"
#include "support/engine/EngineTest.h"
#include "support/files/TempDir.h"

namespace cc {
namespace {

class ImagePacks : public support::EngineTest {
protected:
    ImagePacks() { engine::FileSystem::instance().setContentRoot(folder.path()); }

    // `extraLength` falsifies the stated length only; the data is written as it is.
    engine::Texture* load(const std::string& name, int kind, const std::string& data, int extraLength = 0) {
        folder.write(name + ".bin",
                     pack::RecordWriter().int32(std::ssize(data) + extraLength).int32(kind).raw(data).bytes());
        return EncryptManager::instance().addEncryptImage(name + ".png");
    }

    support::TempDir folder;
    const std::string png = engine::Image({3, 2}).encodePng();
};

TEST_F(ImagePacks, BothKindsGiveATextureThatIsCachedUnderThePacksName) {
    // A PNG begins with a signature of 8 bytes and ends with an IEND chunk of 12. Kind 0 comes
    // without both, and the manager has to put them back.
    const engine::Texture* bare = load("bare", 0, png.substr(8, png.size() - 8 - 12));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->getPixelSize(), (engine::PixelSize{3, 2}));
    // The ending asked for is not part of the key: the same texture comes back.
    EXPECT_EQ(EncryptManager::instance().addEncryptImage("bare.jpg"), bare);
    EXPECT_TRUE(load("whole", 1, png));
}

TEST_F(ImagePacks, AMalformedOneIsReported) {
    EXPECT_FALSE(load("odd", 2, png));
    EXPECT_FALSE(load("short", 1, png, 1));
    EXPECT_FALSE(load("negative", 1, png, -1000));
    EXPECT_EQ(problems().size(), 3u);
}

}  // namespace
}  // namespace cc
