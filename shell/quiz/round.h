// Beginning a round of the quiz, and finding its question.
#pragma once

#include "shell/quiz/question.h"

namespace shell {

/// Opens the question screen at the start of the current pack, with all turns. An empty pack gets a tip instead.
void StartRound();

/// The question that the round has reached. If there is none, this gives null and leaves for the hub.
Question* CurrentQuestionOrLeave();

}  // namespace shell
