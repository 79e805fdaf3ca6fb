/*
 * Seals preference values and finds them again under hashed names. A write appends the value's MD5
 * to it, encrypts the pair, encodes it as Base64 and hands it to the framework store; a read
 * undoes these steps in reverse and gives the empty text unless the hash matches. The typed
 * setters and getters convert to and from text around that path. Code that needs the key, the IV
 * or the name salt calls first_use() beforehand, which derives them from the settings and leaves
 * them in static members.
 */
#include "game/data/Security.h"

#include <openssl/evp.h>

#include <charconv>
#include <climits>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include "engine/Log.h"
#include "quenza/FrameworkStore.h"

namespace {
// The algorithms are fetched once and kept for the process. The digest context is reused (every
// hash starts it afresh; main thread only); each cipher call still makes its own context, released
// on every path.
struct Algorithms {
    EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    EVP_CIPHER* aes = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    EVP_MD_CTX* hashing = EVP_MD_CTX_new();
    Algorithms() {
        if (!md5 || !aes || !hashing) throw std::runtime_error("libcrypto offers no MD5 or AES-256-CBC");
    }
    ~Algorithms() {
        EVP_MD_CTX_free(hashing);
        EVP_MD_free(md5);
        EVP_CIPHER_free(aes);
    }
};

// Built on the first call. If the constructor throws, the static stays unbuilt and the next call
// tries again.
const Algorithms& algorithms() {
    static const Algorithms a;
    return a;
}

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

std::optional<SecuritySettings>& pending_settings() {
    static std::optional<SecuritySettings> s;
    return s;
}
bool g_ready = false;
int g_derivations = 0;

std::string base64(const std::uint8_t* data, std::size_t size) {
    // The bound keeps the encoded length within int: 4 characters for every 3 bytes started.
    if (size > static_cast<std::size_t>(INT_MAX / 4 * 3)) return {};
    // The extra byte holds the terminating NUL that EVP_EncodeBlock writes; 16 bytes need 24
    // characters plus 1. The resize below drops it.
    std::string out(4 * ((size + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return out;
}

// Only the one canonical spelling of some bytes is accepted: no whitespace, padding only at the
// end, unused low bits zero. A stored value edited by a single character therefore never decodes
// to the same bytes.
std::optional<Security::Bytes> from_base64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    Security::Bytes out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes, so "TQ==" reports 3 bytes and 2 must be cut
    // off to leave the single byte 'M'.
    std::size_t pad = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (n < 0 || static_cast<std::size_t>(n) < pad) return std::nullopt;
    out.resize(static_cast<std::size_t>(n) - pad);
    // Encoding again is what enforces the canonical form: "TR==" also decodes to 'M', but that
    // encodes as "TQ==", so the text is refused.
    if (base64(out.data(), out.size()) != text) return std::nullopt;
    return out;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t len;
        // Only the first continuation byte has a narrower range: after E0 it starts at A0 and
        // after F0 at 90 to bar overlong forms, after ED it ends at 9F to bar surrogates, and
        // after F4 at 8F to stay within U+10FFFF.
        unsigned lo = 0x80, hi = 0xBF;  // range of the first continuation byte
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop could read
        // past it.
        if (s.size() - i < len) return false;
        for (std::size_t k = 1; k < len; ++k) {
            auto b = static_cast<unsigned char>(s[i + k]);
            if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return false;
        }
        i += len;
    }
    return true;
}

template <class T>
T parse_or(std::string_view text, T fallback) {
    if (text.empty()) return fallback;
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed, so "12x" gives the fallback although from_chars reads 12
    // from it.
    return ec == std::errc() && end == text.data() + text.size() ? v : fallback;
}

template <class T>
std::string to_text(T v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? end : buf);
}

Security::Bytes pbkdf2(const std::string& phrase, const SecuritySettings& s, int iterations, std::size_t length,
                       EVP_MD* sha1) {
    Security::Bytes out(length);
    if (PKCS5_PBKDF2_HMAC(phrase.data(), static_cast<int>(phrase.size()), s.salt.data(),
                          static_cast<int>(s.salt.size()), iterations, sha1, static_cast<int>(length),
                          out.data()) != 1)
        throw std::runtime_error("the preference key cannot be derived");
    return out;
}
}  // namespace

// May be called repeatedly before the first use; the last settings win.
bool Security::configure(const SecuritySettings& settings) {
    if (g_ready) return false;
    pending_settings() = settings;
    return true;
}

int Security::key_derivations() { return g_derivations; }

void Security::first_use() {
    if (g_ready) return;
    // When load() throws, g_ready is still false, so the next call tries again.
    SecuritySettings s = pending_settings() ? *pending_settings() : SecuritySettings::load();
    pending_settings().reset();
    EVP_MD* sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    if (!sha1) throw std::runtime_error("libcrypto offers no SHA-1");
    // The fetched digest is a raw pointer, so both the normal path and the catch block must free
    // it.
    try {
        Bytes salt = pbkdf2(s.name_pass_phrase, s, s.name_iterations, blockSize / 8, sha1);
        // One derivation stream: the key first, then the IV.
        Bytes stream = pbkdf2(s.cipher_pass_phrase, s, s.cipher_iterations, keySize / 8 + blockSize / 8, sha1);
        _saltForKey = base64(salt.data(), salt.size());
        // keySize / 8 is 32, so bytes 0 to 31 of the 48 derived become the key and bytes 32 to 47
        // the IV. Another split or order would leave existing entries undecryptable.
        _keys.assign(stream.begin(), stream.begin() + keySize / 8);
        _iv.assign(stream.begin() + keySize / 8, stream.end());
    } catch (...) {
        EVP_MD_free(sha1);
        throw;
    }
    EVP_MD_free(sha1);
    // Fetching MD5 and AES before g_ready is set makes a missing algorithm fail here, not halfway
    // through a later read or write.
    algorithms();
    g_ready = true;
    ++g_derivations;
}

// Gives the empty text when the digest fails; entry_name() passes that on, and SetSecurityValue()
// then refuses to write.
std::string Security::MakeHash(std::string_view input) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    const Algorithms& a = algorithms();
    if (EVP_DigestInit_ex2(a.hashing, a.md5, nullptr) != 1 || EVP_DigestUpdate(a.hashing, input.data(), input.size()) != 1 ||
        EVP_DigestFinal_ex(a.hashing, digest, &size) != 1)
        return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(2 * size, '\0');
    for (unsigned i = 0; i < size; ++i) {
        // The high half of the byte comes first: 0x4F becomes "4f".
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 0x0F];
    }
    return out;
}

namespace {
// One pass of the cipher over the whole input, in a context of its own that is released on every
// path. Nothing when the input does not decrypt (wrong length, bad padding).
std::optional<Security::Bytes> run_cipher(bool encrypt, const std::uint8_t* in, std::size_t size,
                                          const Security::Bytes& key, const Security::Bytes& iv) {
    constexpr std::size_t kBlock = Security::blockSize / 8;
    // Padding adds up to one block, so this headroom keeps both the input size and the output size
    // within int.
    if (size > static_cast<std::size_t>(INT_MAX) - kBlock) return std::nullopt;
    if (!encrypt && (size == 0 || size % kBlock != 0)) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), algorithms().aes, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        return std::nullopt;
    // Room for a full block of padding: 20 bytes of plain text get a 36-byte buffer, of which
    // Update fills 16 and Final 16 more, and the resize leaves 32.
    Security::Bytes out(size + kBlock);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}
}  // namespace

Security::Bytes Security::Encrypt(const Bytes& in) {
    first_use();
    return run_cipher(true, in.data(), in.size(), _keys, _iv).value_or(Bytes{});
}

std::optional<Security::Bytes> Security::Decrypt(const Bytes& in) {
    first_use();
    return run_cipher(false, in.data(), in.size(), _keys, _iv);
}

std::string Security::Encrypt(std::string_view input) {
    first_use();
    auto sealed = run_cipher(true, reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), _keys, _iv);
    return sealed ? base64(sealed->data(), sealed->size()) : std::string();
}

// The Base64 check comes first and needs no key. The inner call picks the Bytes overload, which
// calls first_use() itself.
std::optional<std::string> Security::Decrypt(std::string_view input) {
    auto bytes = from_base64(input);
    if (!bytes) return std::nullopt;
    auto plain = Decrypt(*bytes);
    if (!plain) return std::nullopt;
    std::string text(plain->begin(), plain->end());
    if (!valid_utf8(text)) return std::nullopt;
    return text;
}

std::string Security::entry_name(std::string_view key) {
    // Must precede the hashing, since _saltForKey is empty until then. The salt is fixed
    // afterwards, so a kept name cannot go stale.
    first_use();
    // The game reads and writes a few hundred fixed keys over and over; their names are kept.
    static std::unordered_map<std::string, std::string> names;
    std::string k(key);
    auto it = names.find(k);
    if (it != names.end()) return it->second;
    std::string name = MakeHash(k + _saltForKey);
    // A failed hash is not kept, so the next call for this key tries again.
    if (!name.empty()) names.emplace(std::move(k), name);
    return name;
}

void Security::SetSecurityValue(std::string_view key, std::string_view value) {
    std::string name = entry_name(key);
    std::string sealed;
    sealed.reserve(value.size() + _hashLen);
    // The hash goes last with its fixed length, so the reader can split the text without a
    // separator. The value "100" gives 35 bytes, 48 after padding and 64 Base64 characters.
    sealed.append(value).append(MakeHash(value));
    std::string stored = Encrypt(sealed);
    // Neither key nor value goes to the log.
    if (name.empty() || stored.empty()) {
        engine::Log::error("encrypted preferences: a value could not be sealed and was not written");
        return;
    }
    quenza::FrameworkStore::SetString(name, stored);
}

std::string Security::GetSecurityValue(std::string_view key) {
    std::string text = quenza::FrameworkStore::GetString(entry_name(key), "");
    if (text.empty()) return {};
    auto s = Decrypt(text);
    // Without this check, the subtraction below would wrap around for a text shorter than the
    // hash.
    if (!s || s->size() < static_cast<std::size_t>(_hashLen)) return {};
    // Both views point into `s`: of 35 bytes, the first 3 are the value and the last 32 its hash.
    // The value is copied out on return because `s` ends with the function.
    std::string_view value(s->data(), s->size() - _hashLen);
    std::string_view mark(s->data() + value.size(), _hashLen);
    if (MakeHash(value) != mark) return {};
    return std::string(value);
}

// The name kept by entry_name() stays valid, since it depends on the key and salt, not on the
// stored value.
void Security::DeleteKey(std::string_view key) { quenza::FrameworkStore::DeleteKey(entry_name(key)); }

void Security::DeleteAll() { quenza::FrameworkStore::DeleteAll(); }

void Security::SetInt(std::string_view key, int value) { SetSecurityValue(key, to_text(value)); }
void Security::SetLong(std::string_view key, std::int64_t value) { SetSecurityValue(key, to_text(value)); }
void Security::SetFloat(std::string_view key, float value) { SetSecurityValue(key, to_text(value)); }
void Security::SetString(std::string_view key, std::string_view value) { SetSecurityValue(key, value); }

int Security::GetInt(std::string_view key, int defaultValue) {
    // The type of defaultValue selects the number type to parse, and the temporary text lives
    // until parse_or returns.
    return parse_or(GetSecurityValue(key), defaultValue);
}
std::int64_t Security::GetLong(std::string_view key, std::int64_t defaultValue) {
    return parse_or(GetSecurityValue(key), defaultValue);
}
float Security::GetFloat(std::string_view key, float defaultValue) {
    return parse_or(GetSecurityValue(key), defaultValue);
}
std::string Security::GetString(std::string_view key, std::string_view defaultValue) {
    std::string v = GetSecurityValue(key);
    return v.empty() ? std::string(defaultValue) : v;
}
