// The panel that asks for a rating after the first level. Whatever the answer, the next level follows.
#pragma once

#include "games/tiles/common.h"

namespace tiles {

class Rate : public Component {
public:
    void Show();
    void Close();
    static void GoToStore();
    void EmailUs();

private:
    void OnFrame() override;
    Sequence Leave();

    bool isLeaving_ = false;
};

}  // namespace tiles
