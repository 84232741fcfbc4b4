/*
 * Follows the music and sounds of a launched game through ads, pauses, a restart and the settings
 * switches. StartMusic launches and asks for the music; the tests then raise events or flip
 * switches and read the background source and the sounds started.
 */
#include "frame/audio/AudioManager.h"
#include "frame/audio/AudioModule.h"
#include "frame/audio/SettingModule.h"
#include "frame/bus/EventManager.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

using testing::ElementsAre;

struct AudioTest : GameTest {
    static const AudioSource& Music() { return AudioManager::Instance()->BackgroundAudioSource(); }
    static std::vector<std::string> Started() { return lumi::Run::Get<Audio>().TakeStartedSounds(); }

    void StartMusic() {
        Launch();
        AudioModule::Instance().PlayGameBackgroundMusic();
        // Long enough for the fade to begin but not to finish, which the volume check below relies
        // on.
        Wait(0.2);
    }
};

TEST_F(AudioTest, MusicFadesInAndRestsDuringAdsAndPauses) {
    StartMusic();
    EXPECT_THAT(Started(), ElementsAre("home_bg_music"));
    EXPECT_THAT(Music().Volume(), testing::AllOf(testing::Gt(0), testing::Lt(0.2f)));

    Raise(EventName::ADS_REWARD_OPEN);
    EXPECT_FALSE(Music().IsPlaying());
    // A video that fails to show also ends the ad's silence.
    Raise(EventName::ADS_REWARD_SHOW_FAIL);
    EXPECT_TRUE(Music().IsPlaying());

    Script().Pause();
    EXPECT_FALSE(Music().IsPlaying());
    Script().Resume();
    EXPECT_TRUE(Music().IsPlaying());

    SettingModule::Instance().SetAudioMusicState(false);
    // The end of an ad must not bring back music that the player has switched off.
    Raise(EventName::ADS_INTERSTITAL_CLOSE);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(AudioTest, SwitchesSurviveARestartAndMusicSwitchedOnLaterPlays) {
    Launch();
    SettingModule::Instance().SetAudioEffectState(false);
    SettingModule::Instance().SetAudioMusicState(false);
    // Launches a second time, so the silence below comes from switches that were stored.
    StartMusic();
    PlaySound("click");
    EXPECT_THAT(Started(), ElementsAre());

    SettingModule::Instance().SetAudioEffectState(true);
    SettingModule::Instance().SetAudioMusicState(true);
    PlaySound("no_such_sound");
    PlaySound("click");
    EXPECT_THAT(Started(), ElementsAre("home_bg_music", "click"));
    // Nothing waits between the switch and this check: the music is at full volume at once.
    EXPECT_EQ(Music().Volume(), 1);
}

}  // namespace
}  // namespace lumi
