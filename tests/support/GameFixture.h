#pragma once
// The base of the game's tests: a fresh world, a seeded random source and no registration left
// over from another test, before and after.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/World.h"

namespace test_support {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        engine::Registry::clear_all();
        engine::Random::seed(12345);
        engine::Log::clear();
        world = std::make_unique<engine::World>();
    }
    ~GameFixture() override {
        world.reset();
        engine::Registry::clear_all();
    }
    engine::World& w() { return *world; }
    std::unique_ptr<engine::World> world;
};

}  // namespace test_support
