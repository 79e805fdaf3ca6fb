/*
 * Reads whole files beneath one process-wide root folder; read and exists both pass a name through
 * resolve first, so they refuse the same names.
 */
#include "engine/TextAssets.h"

#include <fstream>
#include <sstream>

#ifndef GAME_ASSETS_DIR
#define GAME_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {
std::filesystem::path& root_path() {
    // The environment is consulted once, on first use; after that only set_root changes the path.
    static std::filesystem::path p = [] {
        if (const char* env = std::getenv("GAME_ASSETS_DIR"); env && *env) return std::filesystem::path(env);
        return std::filesystem::path(GAME_ASSETS_DIR);
    }();
    return p;
}

std::optional<std::filesystem::path> resolve(std::string_view name) {
    std::filesystem::path rel(name);
    if (rel.empty() || rel.is_absolute()) return std::nullopt;
    // Compares whole components: "a..b" passes, while "x/../y" is refused though it stays inside.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return root_path() / rel;
}
}  // namespace

void TextAssets::set_root(std::filesystem::path root) { root_path() = std::move(root); }
const std::filesystem::path& TextAssets::root() { return root_path(); }

std::optional<std::string> TextAssets::read(std::string_view name) {
    auto path = resolve(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file inserts nothing, so the result is an empty string, not nullopt.
    ss << in.rdbuf();
    return ss.str();
}

bool TextAssets::exists(std::string_view name) {
    auto path = resolve(name);
    // With ec given, a failed lookup yields false instead of throwing.
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

}  // namespace engine
