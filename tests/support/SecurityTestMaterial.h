#pragma once
// The key material every test process uses for the encrypted preference store, installed before
// the first test runs (the material is fixed once derived). Never the shipped material.
#include "game/data/SecuritySettings.h"

namespace test_support {

// salt "testsalt", pass phrases "pass phrase for the entry names!" (1000 iterations) and
// "pass phrase for the cipher key.." (2000 iterations).
SecuritySettings security_test_material();

}  // namespace test_support
