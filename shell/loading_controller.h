// The first screen of a run: it loads the settings and the questions, fills its bar and waits for a touch.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/platform/prefs.h"
#include "engine/render/text.h"
#include "engine/ui/slider.h"
#include "shell/quiz/question_packs.h"

namespace shell {

class LoadingController : public engine::Component {
public:
    static constexpr const char* solanvaoGame = "Solanvaogame";  // the key of the launch counter
    static inline engine::Ref<LoadingController> instance;

    // The basic, normal and user question files, among the assets.
    std::string question0, question1, question2;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Object> LogoRate;

    void EnterMM();
    void GoToStore();

    /// Puts the run's four reminders in place of all that are pending.
    static void ScheduleCustom();
    static void ScheduleCustom(int time, std::string text);

    // The lists are there for the rest of the run.
    static void SetNormalPack() { Packs().setNormalPack(); }
    static void SetUserPack() { Packs().setUserPack(); }
    static void ReSetQuestionAgain() { Packs().ReSetQuestionAgain(); }
    static std::vector<Question>& CurrentQuestionList() { return Packs().currentQuestionList(); }
    static const std::vector<Question>& NormalQuestionList() { return Packs().listQuestion_normal; }
    static const std::vector<Question>& UserQuestionList() { return Packs().listQuestion_user; }
    static bool HasQuestions() { return !Packs().empty(); }
    static QuestionPacks::Type PackType() { return Packs().packType; }

private:
    static QuestionPacks& Packs() { return engine::RunState<QuestionPacks>(); }
    /// How many runs have got as far as a full bar.
    static int SoLanVaoGame() { return engine::Prefs::GetCount(solanvaoGame); }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void LoadQuestions() const;

    bool _isOKEnterMM = false;  // a touch may open the main menu
    bool changedScene = false;  // the bar has been found full
};

}  // namespace shell
