#pragma once
// The encrypted preference store: typed values under text keys, kept in the framework store in a
// form a player cannot read or edit unnoticed. The entry name is the hash of the key and a derived
// salt text; the entry value is the value followed by its own hash, encrypted and Base64-encoded.
// An entry that is missing, damaged or edited reads as the caller's default, never as an error.
// All members are static; the key material is derived once per process, at first use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/SecuritySettings.h"

class Security {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr int keySize = 256;    // AES-256
    static constexpr int blockSize = 128;  // the AES block; with CBC and PKCS#7 padding
    static constexpr int _hashLen = 32;    // MakeHash gives two hex digits per MD5 byte

    Security() = default;

    // Start-up may hand in the key material before the first use; without it the first use reads
    // SecuritySettings::load() and throws SecuritySettingsError when that fails. Once the material
    // is derived it is fixed for the process and a later call is refused (false).
    static bool configure(const SecuritySettings& settings);
    // How often the key material was derived in this process (at most once).
    static int key_derivations();

    // MD5 of the UTF-8 bytes, as 32 lower-case hex digits.
    static std::string MakeHash(std::string_view input);
    // AES-256-CBC with PKCS#7 padding. A ciphertext is never empty, so an empty result means the
    // cipher failed; Decrypt gives nothing for input that does not decrypt.
    static Bytes Encrypt(const Bytes& bytesToBeEncrypted);
    static std::optional<Bytes> Decrypt(const Bytes& bytesToBeDecrypted);
    // Base64 of Encrypt of the UTF-8 bytes; empty when the cipher failed.
    static std::string Encrypt(std::string_view input);
    // The text of Decrypt of the Base64 input; nothing for input that is not canonical Base64,
    // does not decrypt or is not valid UTF-8.
    static std::optional<std::string> Decrypt(std::string_view input);

    static void SetSecurityValue(std::string_view key, std::string_view value);
    // The stored value, or the empty text when there is none or its check fails.
    static std::string GetSecurityValue(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Removes every entry of the framework store, also those this class did not write.
    static void DeleteAll();
    // Nothing to do: every write reaches the framework store at once.
    static void Save() {}

    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, std::int64_t value);
    // Written as the shortest text that reads back to the same float, with '.' in any locale.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // The typed getters give defaultValue for a missing entry and for text that is not wholly a
    // number of the asked type (out of range included).
    static int GetInt(std::string_view key, int defaultValue);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    // An empty stored value reads as missing, like every other failed read.
    static std::string GetString(std::string_view key, std::string_view defaultValue);

private:
    static void first_use();
    static std::string entry_name(std::string_view key);

    static inline std::string _saltForKey;
    static inline Bytes _keys;
    static inline Bytes _iv;
};
