#pragma once
// Facts about the machine the game runs on, read from the kernel and the
// firmware tables.
#include <filesystem>
#include <string>

namespace engine::system_info {

// The firmware's product name (from the DMI table at `dmiFile`), trimmed;
// "Linux PC" when it is missing, empty or a placeholder left by the maker.
std::string deviceModel(const std::filesystem::path& dmiFile = "/sys/devices/virtual/dmi/id/product_name");
// "sysname release machine" from uname(2), e.g. "Linux 6.1.0-18-amd64 x86_64".
std::string osText();

}  // namespace engine::system_info
