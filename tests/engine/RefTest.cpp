/*
 * Checks that once an object is gone its handle is empty and throws when dereferenced, and that a
 * callback bound to it does nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/Callback.h"

namespace lumi {
namespace {

TEST(Ref, HandlesAndCallbacksEndWithTheirTarget) {
    auto owner = std::make_unique<Object>();
    const Ref<Object> handle = owner.get();
    int calls = 0;
    const Action action{owner.get(), [&] { ++calls; }};
    action();
    owner.reset();
    action();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, EmptyRefError);
}

}  // namespace
}  // namespace lumi
