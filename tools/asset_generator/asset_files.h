// Every file the generator writes into assets/, with its bytes.
#pragma once

#include <string>
#include <vector>

#include "tools/asset_generator/file_images.h"

namespace art {

struct AssetFile {
    std::string name;
    Bytes bytes;
};

std::vector<AssetFile> generateAssetFiles();

} // namespace art
