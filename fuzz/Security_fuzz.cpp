// Arbitrary bytes as the stored entry of a key, read back through every getter. Whatever the bytes,
// a read gives the default or a value without crashing; and a value is only given back for the one
// entry that writing that value produces, so no edited entry passes for a real one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/data/Security.h"
#include "quenza/DataMgrBase.h"
#include "quenza/FrameworkStore.h"

namespace {
// Hands the fuzzer's bytes back for whatever entry is asked for, and keeps what is written.
class OneEntry : public quenza::DataMgrBase {
public:
    std::string entry;
    std::string written;
    void SetString(std::string_view, std::string_view value) override { written = value; }
    std::optional<std::string> GetString(std::string_view) const override { return entry; }
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static OneEntry store;
    static const bool installed = (quenza::FrameworkStore::install(&store), true);
    (void)installed;

    store.entry.assign(reinterpret_cast<const char*>(data), size);
    (void)Security::GetInt("k", 0);
    (void)Security::GetLong("k", 0);
    (void)Security::GetFloat("k", 0.0f);
    (void)Security::GetString("k", "");
    std::string value = Security::GetSecurityValue("k");
    if (!value.empty()) {
        Security::SetSecurityValue("k", value);
        if (store.written != store.entry) std::abort();
    }
    return 0;
}
