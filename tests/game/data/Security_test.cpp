#include "game/data/Security.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "support/InstalledFrameworkStore.h"
#include "support/TempDir.h"

using test_support::InstalledFrameworkStore;

namespace {
// _saltForKey of the test material (see the known-answer vector below).
constexpr std::string_view kSaltForKey = "kXnKwHUjjD9EsD1rCDUwoA==";

std::string entry_name(std::string_view key) { return Security::MakeHash(std::string(key) + std::string(kSaltForKey)); }

// What the store would hold for an arbitrary plain text under `key`.
void store_sealed(InstalledFrameworkStore& s, std::string_view key, const std::string& plain) {
    s.prefs().set(entry_name(key), Security::Encrypt(plain));
}
}  // namespace

// The vector was made outside the program from the test material (tests/support) with stock tools
// (each command on one line):
//   N=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:"pass phrase for the entry names!"
//         -kdfopt hexsalt:7465737473616c74 -kdfopt iter:1000 PBKDF2 | tr -d ':')
//   SFK=$(echo -n $N | xxd -r -p | base64 -w0)                                  # kXnKwHUjjD9EsD1rCDUwoA==
//   KI=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:"pass phrase for the cipher key.."
//         -kdfopt hexsalt:7465737473616c74 -kdfopt iter:2000 PBKDF2 | tr -d ':')  # key = 32 bytes, IV = next 16
//   printf '%s' "Gold_Key$SFK" | md5sum                                        # the entry name
//   M=$(printf '%s' 'Gülden 1234' | md5sum | cut -c1-32)
//   printf '%s%s' 'Gülden 1234' "$M" | openssl enc -aes-256-cbc -K ${KI:0:64} -iv ${KI:64:32} -base64 -A
TEST(Security, WritesTheKnownAnswerVectorAndReadsItBack) {
    InstalledFrameworkStore installed;
    const std::string name = "6316b8be755c88e77e752adb98ab37ff";
    const std::string value = "3xQYZJPr/XJ60pwgNmvjaTKISUJ0i+mCntdgqZskcuxir101yEl4ujjzUL3o49lV";

    Security::SetString("Gold_Key", "Gülden 1234");
    EXPECT_EQ(installed.prefs().get(name), value);
    EXPECT_EQ(installed.prefs().size(), 1u);

    installed.prefs().remove_all();
    installed.prefs().set(name, value);
    EXPECT_EQ(Security::GetString("Gold_Key", "missing"), "Gülden 1234");

    EXPECT_EQ(Security::MakeHash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Security::MakeHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Security, NumbersRoundTripExactly) {
    InstalledFrameworkStore installed;
    for (int v : {0, 1, -1, 42, INT_MAX, INT_MIN}) {
        Security::SetInt("i", v);
        EXPECT_EQ(Security::GetInt("i", 7), v);
    }
    for (std::int64_t v : {std::int64_t{0}, std::int64_t{1} << 40, INT64_MAX, INT64_MIN}) {
        Security::SetLong("l", v);
        EXPECT_EQ(Security::GetLong("l", 7), v);
    }
    const float floats[] = {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, -2.5f, 16777217.0f, 123456.789f, FLT_MAX,
                            FLT_MIN, std::numeric_limits<float>::denorm_min(), 59.99f};
    for (float v : floats) {
        Security::SetFloat("f", v);
        float back = Security::GetFloat("f", 7.0f);
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v;  // bit for bit, the sign of zero included
    }
    // Shortest text with '.', so other readers of the text agree.
    Security::SetFloat("f", 0.1f);
    EXPECT_EQ(Security::GetString("f", ""), "0.1");
    Security::SetFloat("f", 2.0f);
    EXPECT_EQ(Security::GetString("f", ""), "2");
}

namespace {
// A locale that writes "1.234,5": what a player's phone may be set to.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST(Security, FloatTextIgnoresThePlayersLocale) {
    InstalledFrameworkStore installed;
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    Security::SetFloat("f", 1234.5f);
    std::string stored = Security::GetString("f", "");
    float back = Security::GetFloat("f", 0.0f);
    std::locale::global(previous);
    EXPECT_EQ(stored, "1234.5");
    EXPECT_EQ(back, 1234.5f);
}

TEST(Security, TextsRoundTripUnchanged) {
    InstalledFrameworkStore installed;
    const std::string hash = Security::MakeHash("x");
    const std::vector<std::string> texts = {
        "a",
        "English",
        "한국어 日本語 简体中文 Español ñ 🎯",
        hash,                          // a value that is nothing but a hash
        "value" + hash,                // ends in 32 hex digits: the split is by length
        "7" + Security::MakeHash("7"),  // ends in its own hash
        std::string(1000, 'z'),
    };
    for (const auto& t : texts) {
        Security::SetString("s", t);
        EXPECT_EQ(Security::GetString("s", "missing"), t);
    }
}

TEST(Security, TextThatIsNotTheAskedNumberGivesTheDefault) {
    InstalledFrameworkStore installed;
    struct Case {
        const char* text;
        int as_int;
        std::int64_t as_long;
        float as_float;
    };
    const Case cases[] = {
        {"42", 42, 42, 42.0f},
        {"2147483648", -1, 2147483648LL, 2147483648.0f},
        {"-2147483649", -1, -2147483649LL, -2147483649.0f},
        {"9223372036854775808", -1, -1, 9223372036854775808.0f},
        {"1.5", -1, -1, 1.5f},
        {"1e39", -1, -1, -1.0f},
        {"12a", -1, -1, -1.0f},
        {" 1", -1, -1, -1.0f},
        {"1 ", -1, -1, -1.0f},
        {"+1", -1, -1, -1.0f},
        {"1,5", -1, -1, -1.0f},
        {"abc", -1, -1, -1.0f},
    };
    for (const auto& c : cases) {
        Security::SetString("n", c.text);
        EXPECT_EQ(Security::GetInt("n", -1), c.as_int) << c.text;
        EXPECT_EQ(Security::GetLong("n", -1), c.as_long) << c.text;
        EXPECT_EQ(Security::GetFloat("n", -1.0f), c.as_float) << c.text;
    }
}

TEST(Security, EmptyOrMissingValueReadsAsTheDefault) {
    InstalledFrameworkStore installed;
    EXPECT_EQ(Security::GetString("never", "d"), "d");
    EXPECT_EQ(Security::GetInt("never", 5), 5);
    Security::SetString("e", "");
    EXPECT_EQ(Security::GetString("e", "d"), "d");
    EXPECT_EQ(Security::GetInt("e", 5), 5);
    EXPECT_EQ(Security::GetFloat("e", 0.5f), 0.5f);
    installed.prefs().set(entry_name("blank"), "");
    EXPECT_EQ(Security::GetString("blank", "d"), "d");
}

TEST(Security, EveryChangedTruncatedOrExtendedEntryReadsAsMissing) {
    InstalledFrameworkStore installed;
    const std::string name = entry_name("k");
    for (const std::string value : {"1", "Gülden 1234 and a little more text to span blocks"}) {
        Security::SetString("k", value);
        const std::string good = *installed.prefs().get(name);
        ASSERT_EQ(Security::GetString("k", "missing"), value);

        auto expect_missing = [&](const std::string& bad, const char* what, std::size_t at) {
            installed.prefs().set(name, bad);
            EXPECT_EQ(Security::GetString("k", "missing"), "missing") << what << " at " << at;
        };
        for (std::size_t i = 0; i < good.size(); ++i)
            for (int b = 0; b < 256; ++b) {
                if (static_cast<char>(b) == good[i]) continue;
                std::string bad = good;
                bad[i] = static_cast<char>(b);
                expect_missing(bad, "change", i);
            }
        for (std::size_t n = 0; n < good.size(); ++n) expect_missing(good.substr(0, n), "truncation", n);
        for (const std::string& tail : std::vector<std::string>{"A", "=", "==", " ", "\n", std::string(1, '\0'), "AAAA", "AA==",
                                       std::string(24, 'A'), good})
            expect_missing(good + tail, "extension", tail.size());
        expect_missing(" " + good, "leading space", 0);
    }
}

TEST(Security, EntriesThatDecryptButFailTheirCheckReadAsMissing) {
    InstalledFrameworkStore installed;
    struct Case {
        const char* what;
        std::string plain;
    };
    const Case cases[] = {
        {"shorter than a hash", "short"},
        {"exactly a hash, empty value", Security::MakeHash("")},
        {"wrong hash", "value" + Security::MakeHash("other")},
        {"upper-case hash", "value" + std::string("2063C1608D6E0BAF80249C42E2BE5804")},
        {"invalid UTF-8", "\xff\xfe" + Security::MakeHash("\xff\xfe")},
        {"overlong UTF-8", "\xc0\xaf" + Security::MakeHash("\xc0\xaf")},
        {"a surrogate", "\xed\xa0\x80" + Security::MakeHash("\xed\xa0\x80")},
    };
    for (const auto& c : cases) {
        store_sealed(installed, "k", c.plain);
        EXPECT_EQ(Security::GetString("k", "missing"), "missing") << c.what;
    }
    for (const char* junk : {"not base64!", "@@@@", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA==", "===="}) {
        installed.prefs().set(entry_name("k"), junk);
        EXPECT_EQ(Security::GetInt("k", 3), 3) << junk;
    }
    // The control: the same path with a sound entry reads back.
    store_sealed(installed, "k", "value" + Security::MakeHash("value"));
    EXPECT_EQ(Security::GetString("k", "missing"), "value");
}

TEST(Security, KeysAreCaseSensitiveAndEachHasOneEntry) {
    InstalledFrameworkStore installed;
    Security::SetInt("Gold", 1);
    Security::SetInt("gold", 2);
    Security::SetInt("Gold", 3);
    EXPECT_EQ(installed.prefs().size(), 2u);
    EXPECT_EQ(Security::GetInt("Gold", 0), 3);
    EXPECT_EQ(Security::GetInt("gold", 0), 2);
    Security::DeleteKey("Gold");
    EXPECT_EQ(Security::GetInt("Gold", 0), 0);
    EXPECT_EQ(Security::GetInt("gold", 0), 2);
    installed.prefs().set("framework_own", "x");
    Security::DeleteAll();
    EXPECT_EQ(installed.prefs().size(), 0u);
}

TEST(Security, KeyMaterialIsDerivedOncePerProcess) {
    InstalledFrameworkStore installed;
    Security::SetInt("a", 1);
    Security::GetInt("a", 0);
    Security::Encrypt(std::string_view("x"));
    Security::DeleteKey("a");
    EXPECT_EQ(Security::key_derivations(), 1);
    // Material handed in later would silently change every entry name; it is refused.
    EXPECT_FALSE(Security::configure(SecuritySettings{}));
    EXPECT_EQ(Security::key_derivations(), 1);
    Security::SetInt("a", 2);
    EXPECT_EQ(Security::GetInt("a", 0), 2);
}

TEST(Security, ValuesSurviveClosingAndReopeningTheStore) {
    test_support::TempDir dir;
    const auto path = dir.path() / "prefs.db";
    {
        InstalledFrameworkStore installed(engine::PreferenceStore::open_file(path));
        Security::SetInt("LV", 57);
        Security::SetFloat("Missile_Buff_Time", 12.345f);
        Security::SetString("Language", "日本語");
    }
    InstalledFrameworkStore reopened(engine::PreferenceStore::open_file(path));
    EXPECT_EQ(Security::GetInt("LV", 0), 57);
    EXPECT_EQ(Security::GetFloat("Missile_Buff_Time", 0.0f), 12.345f);
    EXPECT_EQ(Security::GetString("Language", ""), "日本語");
}
