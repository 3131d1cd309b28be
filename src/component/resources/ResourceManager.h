#pragma once

#include <map>
#include <string>
#include <vector>

#include "component/SingletonT.h"
#include "component/resources/FrameLoader.h"

/// The preload list, "resourceConfig.json": what is loaded behind the title screen.
class ResourceManager : public cc::SingletonT<ResourceManager> {
public:
    /// Adds the file's names to the lists, and loads nothing. Whatever in it is not a list of names is ignored.
    void loadResourceConfig(const std::string& path);
    /// In the order of the types' numbers.
    void initFrameLoader(FrameLoader& loader) const;

private:
    std::map<kFrameLoaderType, std::vector<std::string>> lists_;
};
