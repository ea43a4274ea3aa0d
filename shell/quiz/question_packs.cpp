#include "shell/quiz/question_packs.h"

#include "engine/core/random.h"

namespace shell {

using engine::Random;

void QuestionPacks::setNormalPack() {
    Open(Random().Int(0, 2) == 1 ? USER_TYPE : NORMAL_TYPE);
}

void QuestionPacks::setUserPack() {
    Open(USER_TYPE);
    ReSetQuestionAgain();  // the user list, unless it could not be read
}

void QuestionPacks::ReSetQuestionAgain() {
    packType == NORMAL_TYPE ? ShuffleNormal() : ShuffleUser();
}

// A list whose file could not be read gives way to the other one.
void QuestionPacks::Open(Type type) {
    packType = type;
    if (currentQuestionList().empty()) packType = type == NORMAL_TYPE ? USER_TYPE : NORMAL_TYPE;
    AddBasicQuestionFirstList();
}

void QuestionPacks::AddBasicQuestionFirstList() {
    ShuffleBasic();
    const auto first = listQuestion_basic.begin();
    const auto count = std::min<std::ptrdiff_t>(openers, std::ssize(listQuestion_basic));
    currentQuestionList().insert(currentQuestionList().begin(), first, first + count);
}

void QuestionPacks::ShuffleBasic() {
    Random().Shuffle(listQuestion_basic);
}

void QuestionPacks::ShuffleNormal() {
    Random().Shuffle(listQuestion_normal);
}

void QuestionPacks::ShuffleUser() {
    Random().Shuffle(listQuestion_user);
}

}  // namespace shell
