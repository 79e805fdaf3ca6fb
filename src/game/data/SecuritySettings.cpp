/*
 * Reads the key material from JSON and checks it field by field. load() picks the source, the
 * override file or the shipped asset, and both end in parse(), which returns a complete
 * SecuritySettings or throws through fail().
 */
#include "game/data/SecuritySettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/TextAssets.h"

namespace {
// Never returns, so callers go on after a check as if it had passed.
[[noreturn]] void fail(std::string_view source, std::string_view what) {
    throw SecuritySettingsError("security settings " + std::string(source) + ": " + std::string(what));
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The result refers into `doc`, which must outlive it.
const nlohmann::json& field(const nlohmann::json& doc, const char* name, std::string_view source) {
    auto it = doc.find(name);
    if (it == doc.end()) fail(source, std::string("missing \"") + name + "\"");
    return *it;
}

std::string pass_phrase(const nlohmann::json& doc, const char* name, std::string_view source) {
    const auto& v = field(doc, name, source);
    // The length is counted in bytes of the UTF-8 text.
    if (!v.is_string() || v.get_ref<const std::string&>().size() != SecuritySettings::kPassPhraseLength)
        fail(source, std::string("\"") + name + "\" must be a text of 32 characters");
    return v.get<std::string>();
}

int iterations(const nlohmann::json& doc, const char* name, std::string_view source) {
    const auto& v = field(doc, name, source);
    // The range is checked as long long before narrowing to int. 1000.0 and "1000" are refused, as
    // neither is a JSON integer.
    if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 100'000'000)
        fail(source, std::string("\"") + name + "\" must be a whole number from 1 to 100000000");
    return v.get<int>();
}
}  // namespace

SecuritySettings SecuritySettings::parse(std::string_view json, std::string_view source) {
    // With exceptions off, malformed or empty text yields a discarded value, which the next line
    // turns into a SecuritySettingsError.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) fail(source, "not a JSON object");

    SecuritySettings s;
    const auto& salt = field(doc, "salt_hex", source);
    // The exact length is checked first, so the loop can index two digits per byte.
    if (!salt.is_string() || salt.get_ref<const std::string&>().size() != 2 * kSaltBytes)
        fail(source, "\"salt_hex\" must be 16 hexadecimal digits");
    const auto& hex = salt.get_ref<const std::string&>();
    for (std::size_t i = 0; i < kSaltBytes; ++i) {
        int hi = hex_digit(hex[2 * i]), lo = hex_digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) fail(source, "\"salt_hex\" must be 16 hexadecimal digits");
        // "a3" gives 10 * 16 + 3 = 163.
        s.salt[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    s.name_pass_phrase = pass_phrase(doc, "name_pass_phrase", source);
    s.name_iterations = iterations(doc, "name_iterations", source);
    s.cipher_pass_phrase = pass_phrase(doc, "cipher_pass_phrase", source);
    s.cipher_iterations = iterations(doc, "cipher_iterations", source);
    return s;
}

SecuritySettings SecuritySettings::from_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path.string(), "cannot be read");
    std::ostringstream text;
    // An empty file leaves the text empty, and parse() refuses it.
    text << in.rdbuf();
    return parse(text.str(), path.string());
}

SecuritySettings SecuritySettings::load() {
    // An empty variable counts as unset. A named file that fails throws; the asset is not tried
    // instead.
    if (const char* path = std::getenv(kOverrideVariable); path && *path) return from_file(path);
    auto text = engine::TextAssets::read(kAssetName);
    if (!text) fail(kAssetName, "cannot be read from the assets");
    return parse(*text, kAssetName);
}

