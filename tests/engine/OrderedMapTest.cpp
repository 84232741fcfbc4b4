/*
 * Checks that freed slots are refilled in reverse order of removal, even when keys are removed
 * during iteration.
 */
#include "engine/core/OrderedMap.h"

#include <gmock/gmock.h>

namespace lumi {
namespace {

TEST(OrderedMap, ANewKeyTakesTheSlotFreedLast) {
    OrderedMap<char, int> map;
    for (const char key : {'d', 'a', 'c', 'b'}) map[key] = key;
    EXPECT_FALSE(map.Add('a', 0));
    for (const auto& [key, value] : map) {
        if (key == 'd' || key == 'c') map.Remove(key);
    }
    EXPECT_THAT(map.Values(), testing::ElementsAre('a', 'b'));

    // d frees slot 0 and then c slot 2, so x takes 2, y takes 0 and z goes at the end.
    for (const char key : {'x', 'y', 'z'}) map.Add(key, 0);
    EXPECT_THAT(map.Keys(), testing::ElementsAre('y', 'a', 'x', 'b', 'z'));
}

}  // namespace
}  // namespace lumi
