/*
 * Checks the life of both singleton kinds: made on first use, set up once, and made again after
 * being destroyed. CheckInstance asks whether one exists without making it.
 */
#include "frame/singleton/MonoSingleton.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

struct Plain : Singleton<Plain> {
    // Calls Instance during set-up, which must return this same object and not begin a second
    // set-up.
    void OnInit() override { ++Instance().inits; }
    int inits = 0;
};

struct OnANode : MonoSingleton<OnANode> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsSetUpOnceEvenWhenItsSetUpUsesIt) {
    EXPECT_FALSE(Plain::CheckInstance());
    Plain::Instance().Init();
    EXPECT_EQ(Plain::Instance().inits, 1);
    Plain::Instance().Destroy();
    EXPECT_FALSE(Plain::CheckInstance());
}

TEST_F(SingletonTest, ASecondOneDestroysItselfAndADestroyedOneIsMadeAnew) {
    const Ref<OnANode> first = OnANode::Instance();
    // The newcomer is doomed and the first stays the instance.
    EXPECT_TRUE(Instantiate([](Node& root) { root.Add<OnANode>(); }).IsDoomed());
    EXPECT_EQ(first, &OnANode::Instance());

    first->Destroy();
    EXPECT_NE(first, &OnANode::Instance());
    EXPECT_TRUE(OnANode::Instance().IsInited());
}

}  // namespace
}  // namespace lumi
