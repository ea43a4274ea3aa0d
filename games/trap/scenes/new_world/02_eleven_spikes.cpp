// Eleven spikes hide in two bare floors.
// Learn where they are.
#include "engine/core/math.h"
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

using engine::Vec2;

void ElevenSpikes(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        | S                         |
        |######################     |
        |                           | 3
        | F                         |
        |###########################| 4)");
    constexpr float top = 0.45f, bottom = -1.05f;
    // The index ties each place to record.spikeKeywords[i], which names its zone, so reordering
    // this list hands the keywords to other spikes. The record's arrays need an entry for each
    // place.
    constexpr Vec2 places[] = {{-2.1f, top},    {-0.3f, top},    {-3, bottom},   {-2.7f, bottom},
                               {-1.2f, bottom}, {-0.9f, bottom}, {2.4f, bottom}, {1.5f, top},
                               {3.85f, bottom}, {0.6f, bottom},  {0.9f, bottom}};
    Level6Objects& record = stage.events.level6Objects;
    for (std::size_t i = 0; i < std::size(places); ++i) {
        // The offset of 0.55 is half the zone's height, so the zone stands on the spike's own
        // level: for the first spike it runs from 0.45 up to 1.55.
        record.spikes[i] = {
            level.HiddenSpike(places[i], Facing::up),
            level.Zone(std::string("L6") + record.spikeKeywords[i], places[i] + Vec2{0, 0.55f}, {0.7f, 1.1f})};
    }
}

}  // namespace trap
