#pragma once
// Text files shipped in assets/, read by name relative to the asset root ("tables/units.json").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextAssets {
public:
    // The root is the build's assets folder unless a program or test points elsewhere.
    static void set_root(std::filesystem::path root);
    static const std::filesystem::path& root();
    // The whole file, or nothing when it does not exist or cannot be read. Names that climb out of
    // the root ("../x") or are absolute are refused.
    static std::optional<std::string> read(std::string_view name);
    static bool exists(std::string_view name);
};

}  // namespace engine
