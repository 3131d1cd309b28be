#include "component/resources/FileEncryptManager.h"

#include "component/editorData/InputStream.h"
#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"

namespace cc {

void FileEncryptManager::active() {
    if (std::exchange(instance().isActive_, true)) return;
    engine::FileSystem::instance().setReader([](const std::string& path) {
        auto& files = engine::FileSystem::instance();
        const auto metaPath = path + kSideFileSuffix;
        return files.exists(metaPath) ? getUnencryptData(metaPath) : files.readStored(path);
    });
}

std::optional<std::string> FileEncryptManager::getUnencryptData(const std::string& metaPath) {
    auto& files = engine::FileSystem::instance();
    const auto meta = files.readStored(metaPath).value_or("");
    InputStream in(meta.data(), meta.size());
    const auto mask = static_cast<char>(in.ReadJInt16());
    const int headLength = in.ReadInt8();
    auto head = files.readStored(in.ReadEncryptStringUTF8());
    const auto tail = files.readStored(in.ReadEncryptStringUTF8());
    if (in.failed() || !head || !tail || headLength < 1 || std::ssize(*head) < headLength) {
        engine::logError("The protected file {} is damaged", metaPath);
        return std::nullopt;
    }

    head->resize(static_cast<std::size_t>(headLength));
    for (char& byte : *head) byte = static_cast<char>(byte ^ mask);
    return *head + *tail;
}

std::string FileEncryptManager::getUnencryptString(const std::string& metaPath) {
    return getUnencryptData(metaPath).value_or("");
}

}  // namespace cc
