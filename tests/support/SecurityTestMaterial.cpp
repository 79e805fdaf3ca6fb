/*
 * Configures Security with fixed settings before the first test runs, through a GoogleTest
 * environment that registers itself during static initialization.
 */
#include "support/SecurityTestMaterial.h"

#include <gtest/gtest.h>

#include "game/data/Security.h"

namespace test_support {

SecuritySettings security_test_material() {
    SecuritySettings s;
    s.salt = {'t', 'e', 's', 't', 's', 'a', 'l', 't'};
    s.name_pass_phrase = "pass phrase for the entry names!";
    s.name_iterations = 1000;
    s.cipher_pass_phrase = "pass phrase for the cipher key..";
    s.cipher_iterations = 2000;
    return s;
}

namespace {
class SecurityTestMaterial : public ::testing::Environment {
public:
    void SetUp() override { Security::configure(security_test_material()); }
};

// The initializer registers the environment before RUN_ALL_TESTS can start; GoogleTest owns the
// object and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const kInstalled =
    ::testing::AddGlobalTestEnvironment(new SecurityTestMaterial);
}  // namespace

}  // namespace test_support
