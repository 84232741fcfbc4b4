/*
 * Checks which listeners an event reaches when some are added, removed or freed, even in the
 * middle of a trigger. Ear writes what it hears into a string, so both the calls and their order
 * can be compared.
 */
#include "frame/bus/EventManager.h"

#include <gmock/gmock.h>

namespace lumi {
namespace {

struct Ear : Object {
    void Hear() { heard += "."; }
    void HearValue(const EventInfo& info) { heard += info.Value.As<std::string>(); }

    std::string heard;
};

struct EventManagerTest : testing::Test {
    // Declared before ear and therefore destroyed after it.
    lumi::Run run;
    Ear ear;
};

TEST_F(EventManagerTest, RemovalTakesTheLastListenerOfThatMethodAndObject) {
    Ear other;
    Listen("e", &ear, &Ear::Hear);
    Listen("e", &ear, &Ear::HearValue);
    Listen("e", &ear, &Ear::Hear);
    Listen("e", &other, &Ear::Hear);
    // Takes away the later Hear, leaving Hear before HearValue and so ".v"; removing the earlier
    // one would give "v.".
    StopListening("e", &ear, &Ear::Hear);
    // This object never listened with HearValue, so nothing is removed.
    StopListening("e", &other, &Ear::HearValue);
    Raise("e", "v");
    EXPECT_EQ(ear.heard, ".v");
    EXPECT_EQ(other.heard, ".");
}

TEST_F(EventManagerTest, ChangesDuringATriggerCountFromTheNextButAFreedListenerIsNeverCalled) {
    auto doomed = std::make_unique<Ear>();
    Listen("e", &ear, [&] {
        // Limits the changes to the first trigger. Hear is still called in that one and HearValue
        // only from the second, which gives ".second".
        if (!doomed) return;
        doomed.reset();
        StopListening("e", &ear, &Ear::Hear);
        Listen("e", &ear, &Ear::HearValue);
    });
    Listen("e", &ear, &Ear::Hear);
    Listen("e", doomed.get(), [] { ADD_FAILURE(); });
    Raise("e", "first");
    Raise("e", "second");
    EXPECT_EQ(ear.heard, ".second");
    // The lambda and HearValue remain; the freed object's listener no longer counts.
    EXPECT_EQ(EventManager::Instance().ListenerCount(), 2);
}

TEST_F(EventManagerTest, AListTriggerCarriesNoSingleValue) {
    Listen("e", &ear, [&](const EventInfo& info) {
        EXPECT_FALSE(info.Value.HasValue());
        ear.heard = info.ValueList.at(1).As<std::string>();
    });
    Raise("e", Params{1, "two"});
    EXPECT_EQ(ear.heard, "two");
}

}  // namespace
}  // namespace lumi
