#pragma once
// The key material of the encrypted preference store: an 8-byte salt, two 32-character pass phrases
// and their iteration counts. It ships as assets/settings/security.json; GAME_SECURITY_SETTINGS may
// name another file. The material stays on the device, so it only makes the entries unreadable and
// tamper-evident to a casual player; it is not a secret, but it is still never logged or printed.
// Changing it after a save exists makes every saved value read as missing.
#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// A settings file that is missing or malformed. The message names the file and the field, never a value.
class SecuritySettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SecuritySettings {
    static constexpr std::size_t kSaltBytes = 8;
    static constexpr std::size_t kPassPhraseLength = 32;
    static constexpr std::string_view kAssetName = "settings/security.json";
    static constexpr const char* kOverrideVariable = "GAME_SECURITY_SETTINGS";

    std::array<std::uint8_t, kSaltBytes> salt{};
    std::string name_pass_phrase;    // derives the text appended to every key before hashing
    int name_iterations = 0;
    std::string cipher_pass_phrase;  // derives the cipher key and IV
    int cipher_iterations = 0;

    // The file GAME_SECURITY_SETTINGS names when set, otherwise the shipped asset. Throws
    // SecuritySettingsError when it cannot be read or is malformed.
    static SecuritySettings load();
    static SecuritySettings from_file(const std::filesystem::path& path);
    // `source` names the text in error messages.
    static SecuritySettings parse(std::string_view json, std::string_view source);
};

