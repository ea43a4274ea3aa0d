// Sounds on a machine with no sound card: when they start, wait and end.
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"

#include "engine/core/files.h"
#include "engine/core/object.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tests/support/run_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class AudioTest : public RunTest {
protected:
    AudioTest() { Launch(); }

    /// Makes a sound file, and gives the name that plays it.
    std::string Tone(float seconds, int channels = 1) {
        // Only the length goes into the name, so two calls with the same length in one test write
        // the same file, whatever their channels.
        const std::string name = profile.path() / fmt::format("tone{}", seconds);
        const auto command = fmt::format("sox -n -r 44100 -c {} {}.ogg synth {} sine 440", channels, name, seconds);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return name;
    }

    static AudioSource& Source(const std::string& clip) {
        return *Spawn([&](Object& object) { object.Add<AudioSource>(clip); }).Get<AudioSource>();
    }

    /// Runs frames until the source falls silent, for 10 seconds at most.
    int FramesLeft(const AudioSource& source) {
        // A result of 600 means that the source never stopped, and the cap keeps such a failure
        // from hanging the test.
        int frames = 0;
        for (; source.IsPlaying() && frames < 600; ++frames) Frames(1);
        return frames;
    }
};

TEST_F(AudioTest, ShortAndStreamedSoundsKeepRealTimeThroughPitchPausesAndLoops) {
    // With game time stopped, whatever the sounds still play must be running on real time.
    Time::SetScale(0);
    for (const auto& [frames, channels] : {std::pair{30, 1}, {180, 2}}) {
        AudioSource& source = Source(Tone(frames * Time::frame, channels));
        source.Play();
        EXPECT_NEAR(FramesLeft(source), frames, 1);

        source.Play();
        Frames(10);
        source.Pause();
        Frames(200);
        EXPECT_FALSE(source.IsPlaying());
        source.Resume();
        source.SetPitch(2);
        // The 200 paused frames do not count. Of 30 frames, 10 were played, and the other 20 take
        // 10 at double pitch; of 180, the remaining 170 take 85.
        EXPECT_NEAR(FramesLeft(source), (frames - 10) / 2, 1);

        source.SetPitch(1);
        source.loop = true;
        source.Play();
        // For the sound of 30 frames this is 160: five whole rounds and 10 frames of the sixth.
        // With the loop switched off, that round still plays out its last 20. A gap between rounds
        // would add up and shift this number.
        Frames(5 * frames + 10);
        source.loop = false;
        EXPECT_NEAR(FramesLeft(source), frames - 10, 1) << "the loop has a gap";
    }
}

// The overlay's sound begins after the cover and plays its full 30 frames. The app's sound is held
// from the cover on, so once the overlay is gone it still has 30 - 10 = 20 frames left.
TEST_F(AudioTest, ACoverHoldsTheSoundsBegunBeforeIt) {
    AudioSource& app = Source(Tone(0.5f));
    AudioSource& overlay = Source(app.clip);
    app.Play();
    Frames(10);
    RunState<World>().CoverWith(overlay.object());
    Frames(1);
    overlay.Play();
    EXPECT_NEAR(FramesLeft(overlay), 30, 1);
    overlay.object().DestroyNow();
    EXPECT_NEAR(FramesLeft(app), 20, 1);
}

TEST_F(AudioTest, ASourceThatIsOffPlaysNothing) {
    AudioSource& source = Source(Tone(0.5f));
    // Set only after the source was first enabled, so it takes effect at the next enabling,
    // further down.
    source.playOnEnable = true;
    source.PlayOneShot(source.clip);
    source.object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // The one entry comes from the one-shot. Play on a source that is off makes no sound and
    // leaves no entry either.
    EXPECT_THAT(Take("sound"), ElementsAre(source.clip));

    source.object().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

// 500 effects at once are more than can sound together, and neither the older music nor an effect
// begun after them may be the one to give way. The music has 180 - 30 = 150 frames left once the
// newest has ended.
TEST_F(AudioTest, AFloodOfEffectsLeavesTheMusicAndTheNewestPlaying) {
    AudioSource& music = Source(Tone(3));
    AudioSource& newest = Source(Tone(0.5f));
    music.Play();
    for (int i = 0; i < 500; ++i) PlaySound(newest.clip);
    newest.Play();
    EXPECT_NEAR(FramesLeft(newest), 30, 1);
    EXPECT_NEAR(FramesLeft(music), 150, 2);
}

TEST_F(AudioTest, AClosedSceneLetsGoOfItsSoundsButNotOfOneStillPlaying) {
    const std::string music = Tone(3), effect = Tone(0.1f);
    Launch({{"First", [](Object&) {}}, {"Second", [](Object&) {}}});
    PlaySound(music);
    PlaySound(effect);
    Frames(20);
    // The effect lasts only 6 frames and is long over at 20, yet it stays loaded as long as its
    // scene does, ready to be played again.
    EXPECT_THAT(RunState<Mixer>().HeldSounds(), UnorderedElementsAre(music, effect));

    Load("Second");
    EXPECT_THAT(RunState<Mixer>().HeldSounds(), ElementsAre(music));
    // A sound that was let go must load again on demand and play its full 6 frames.
    AudioSource& again = Source(effect);
    again.Play();
    EXPECT_NEAR(FramesLeft(again), 6, 1);
}

TEST_F(AudioTest, AMissingOrDamagedSoundIsAnErrorThatNamesIt) {
    const std::string damaged = Tone(0.5f);
    // 40 bytes leave a file that exists but cannot be decoded, a different failure from the
    // missing one. Neither may appear in the journal as a sound played.
    WriteFile(damaged + ".ogg", ReadFile(damaged + ".ogg")->substr(0, 40));
    for (const std::string& name : {std::string("no/such"), damaged}) {
        PlaySound(name);
        ExpectError(name);
    }
    EXPECT_THAT(Take("sound"), IsEmpty());
}

}  // namespace
}  // namespace engine
