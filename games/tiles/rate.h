// The panel that asks for a rating after the first level. Whatever the answer, the next level follows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace tiles {

class Rate : public engine::Component {
public:
    void Show();
    void Close();
    static void GoToStore();
    void EmailUs();

private:
    void OnFrame() override;
    engine::Sequence Leave();

    bool isLeaving_ = false;
};

}  // namespace tiles
