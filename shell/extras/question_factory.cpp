/*
 * Parses a JSON array of rows into question models and appends them to one list held in RunState,
 * which Shuffle then reorders in place.
 */
#include "shell/extras/question_factory.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"

#include <nlohmann/json.hpp>

namespace shell {

using engine::LogError;
using engine::Parse;
using engine::Random;
using engine::RunState;

namespace {

using nlohmann::json;

// The order here is the column order: entry i is filled from row[i + 1], because column 0 holds
// the id. Moving an entry makes a field read another column.
constexpr std::array textFields{&QuestionModel::question, &QuestionModel::a,      &QuestionModel::b,
                                &QuestionModel::c,        &QuestionModel::d,      &QuestionModel::answer,
                                &QuestionModel::plainA,   &QuestionModel::plainB, &QuestionModel::plainC,
                                &QuestionModel::plainD,   &QuestionModel::author};

// A string is taken without its quotes, which dump() would keep; a number such as 7 becomes "7".
std::string AsText(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::vector<QuestionModel>& QuestionFactory::questionList() {
    return RunState<std::vector<QuestionModel>>();
}

void QuestionFactory::Init(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is not an array and so
    // ends in the log line below.
    const json rows = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!rows.is_array()) return LogError("the list of questions is not a JSON array");

    for (const json& row : rows) {
        if (!row.is_array() || row.size() != 1 + textFields.size()) continue;
        QuestionModel& model = questionList().emplace_back();
        model.id = Parse<int>(AsText(row[0])).value_or(0);
        for (std::size_t i = 0; i < textFields.size(); ++i) model.*textFields[i] = AsText(row[i + 1]);
    }
}

void QuestionFactory::Shuffle() {
    Random().Shuffle(questionList());
}

}  // namespace shell
