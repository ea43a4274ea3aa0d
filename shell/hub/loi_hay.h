// The panel of sayings ("lời hay"). Each time it appears it shows the next one, also from run to run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/text.h"

namespace shell {

struct DataLoiHay {
    struct Saying {
        std::string english;
        std::string vietnamese;
    };

    static const std::vector<Saying>& _dataLoiHay();
};

class LoiHay : public engine::Component {
public:
    static constexpr const char* _loihay = "LoiHay";  // the key of the index

    engine::Ref<engine::Text> E;  // English
    engine::Ref<engine::Text> V;  // Vietnamese

    /// Of the next saying to show.
    static int _indexLoiHay();

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace shell
