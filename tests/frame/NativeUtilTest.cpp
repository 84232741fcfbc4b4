#include "frame/native/NativeUtil.h"

#include <gmock/gmock.h>

#include "engine/core/Run.h"
#include "engine/platform/Device.h"
#include "sdk/Settings.h"

namespace lumi {
namespace {

TEST(NativeUtil, NothingInTheDeviceReportCanAddAFieldToTheMail) {
    const lumi::Run run;
    ThisDevice().name = "pc?&bcc=spy";
    NativeUtil::SendEmail();
    const std::string link = ThisDevice().openedUrls.at(0);
    // After "body=" no raw ?, &, = or space may follow, since one could begin another mail field.
    EXPECT_THAT(link, testing::MatchesRegex("mailto:[^?&]+\\?subject=%5BUSERFEED%5D%20Lumivane&body=%0A%0A[^?&= ]+"));
    EXPECT_THAT(link, testing::HasSubstr("Device%3A%20pc%3F%26bcc%3Dspy%0A"));
}

TEST(NativeUtil, OnlyWebAndMailLinksAreOpened) {
    const lumi::Run run;
    lumi::Run::Get<Settings>().privacyUrl = "file:///bin/sh";
    lumi::Run::Get<Settings>().termsUrl = "https://terms.example";
    NativeUtil::PrivacyPolicy();
    NativeUtil::TermsOfUse();
    EXPECT_THAT(ThisDevice().openedUrls, testing::ElementsAre("https://terms.example"));
}

}  // namespace
}  // namespace lumi
