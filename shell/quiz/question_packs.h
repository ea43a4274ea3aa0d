// The three question lists, and the pack that is being played. They outlive the loading screen that fills them.
#pragma once

#include "shell/quiz/question.h"

namespace shell {

/// A pack is the normal or the user list itself, so the basic questions that are put in front of it stay there.
struct QuestionPacks {
    enum Type { NORMAL_TYPE, USER_TYPE };
    static constexpr int openers = 5;  // basic questions that a new pack gets

    std::vector<Question> listQuestion_basic;
    std::vector<Question> listQuestion_normal;
    std::vector<Question> listQuestion_user;
    Type packType = NORMAL_TYPE;

    std::vector<Question>& currentQuestionList() {
        return packType == NORMAL_TYPE ? listQuestion_normal : listQuestion_user;
    }

    bool empty() const {
        return listQuestion_basic.empty() && listQuestion_normal.empty() && listQuestion_user.empty();
    }

    /// Either list, with equal chance and in its order, behind fresh basic questions.
    void setNormalPack();
    /// The user list and fresh basic questions, shuffled together.
    void setUserPack();
    /// Shuffles the pack for a replay.
    void ReSetQuestionAgain();

private:
    void Open(Type type);
    void AddBasicQuestionFirstList();
    void ShuffleBasic();
    void ShuffleNormal();
    void ShuffleUser();
};

}  // namespace shell
