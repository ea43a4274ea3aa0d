// The vocabulary in which levels are written.
//
// A map is 27 tiles wide and stands on the bottom of the screen, which is 15 tiles high. The middle column is at
// x = 0, and the top of the nth row from the bottom at y = 0.3 n - 2.25. A number after a row repeats it. The controls
// lie over the three bottom rows of the six columns at either side, and the lives and the level number over the top
// row: see docs/content.md.
//
//     #  ground      ^ v < >  spikes      S  the start      1 to 9  ground that is a loose piece
//     =  brick       *  a spinning saw    F  the finish
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "games/trap/levels/animation_trigger_manager.h"
#include "games/trap/scenes/mosaic.h"
#include "games/trap/scenes/theme.h"
#include "games/trap/tags.h"

namespace trap {

class EndSequence;

/// The way in which spikes point, in degrees.
enum class Facing { up = 0, left = 90, down = 180, right = -90 };

/// How a hidden spike comes out.
struct Thrust {
    float reach = tile;
    float hold = 0;  // seconds until it draws back; 0 stays out
    float delay = 0;
    int count = 1;
};

/// What every level is built with.
struct Stage {
    engine::Object& world;
    AnimationTriggerManager& events;
    engine::Object& playerHome;
    engine::Camera& camera;
    EndSequence& ending;
};

class Level {
public:
    /// `bottom` is the y of the map's lower edge.
    Level(const Stage& stage, const Theme& theme, std::string_view map, float bottom = -2.25f);

    engine::Object& root;

    engine::Object& Start() const { return root.Child(0); }
    /// The loose piece that the map marks with that digit. It looks like any ground until it moves.
    engine::Object& Piece(char digit);
    /// Solid bricks.
    engine::Object& Slab(std::string name, engine::Vec2 centre, engine::Int2 tiles = {2, 1}) {
        return Slab(root, std::move(name), centre, tiles);
    }
    engine::Object& Slab(engine::Object& parent, std::string name, engine::Vec2 centre, engine::Int2 tiles = {2, 1});
    /// Sets off the events that its name asks for.
    engine::Object& Zone(std::string name, engine::Vec2 centre, engine::Vec2 size);
    /// A thin zone at that x.
    engine::Object& Gate(std::string name, float x, float bottom = -2.25f, float top = 2.6f);
    /// Spikes hidden behind that point of a surface. Child 0 is what moves.
    engine::ClipPlayer& HiddenSpike(engine::Vec2 surface, Facing facing, Thrust thrust = {}) {
        return HiddenSpike(root, surface, facing, thrust);
    }
    static engine::ClipPlayer& HiddenSpike(engine::Object& parent, engine::Vec2 surface, Facing facing,
                                           Thrust thrust = {});
    /// A spike that flies from one point to the other.
    engine::ClipPlayer& Dart(engine::Vec2 from, engine::Vec2 to, float speed);
    void Sign(engine::Vec2 foot, std::string text);
    /// A brick that circles a hub, starting on its left.
    template <class Orbiter>
    Orbiter& Orbit(engine::Vec2 hub, float radius, int width) {
        Orbiter& orbiter = Slab("OrbitingBrick", hub - engine::Vec2{radius, 0}, {width, 1}).Add<Orbiter>();
        orbiter.box = root.AddChild("Hub", hub);
        orbiter.defaultParent = stage_.playerHome;
        return orbiter;
    }
    /// A platform that carries whoever lands on it along the route, at that speed.
    W2L15PlatMoveHandler& Ferry(engine::Vec2 start, std::vector<engine::Vec2> route, float speed, int tiles = 4);

private:
    char At(engine::Int2 cell) const;
    std::vector<engine::Int2> CellsOf(std::string_view marks) const;
    engine::Vec2 CentreOf(engine::Int2 cell) const { return origin_ + engine::Vec2{cell} * tile; }
    Mosaic& AddMosaic(engine::Object& object, const char* material, const std::vector<engine::Int2>& cells,
                      std::string_view joined);
    void AddSolids(engine::Object& object, char mark);
    void AddPlants();
    void AddRelics();
    void AddMarkedThings();
    void AddBounds();

    Stage stage_;
    const Theme& theme_;
    std::vector<std::string_view> rows_;  // from the bottom
    engine::Vec2 origin_;
};

engine::Sprite& AddPicture(engine::Object& parent, const std::string& thing, engine::Vec2 position = {},
                           int drawOrder = order::prop, engine::Vec2 size = {});
/// A trigger that is no ground.
engine::Object& AddArea(engine::Object& parent, std::string name, std::string tag, engine::Vec2 centre,
                        engine::Vec2 size);
/// A deadly row, whose foot is at that point.
engine::Object& AddSpikes(engine::Object& parent, engine::Vec2 foot, int count = 1, Facing facing = Facing::up);
/// A deadly round thing.
engine::Object& AddBall(engine::Object& parent, const std::string& thing, engine::Vec2 centre, float radius,
                        std::string tag = tags::obstacle);
engine::Object& AddSaw(engine::Object& parent, engine::Vec2 centre);
/// A flag, and the zone round it.
engine::Object& AddFlag(engine::Object& parent, engine::Vec2 foot, std::string tag = tags::finish);
/// The hub of an orbit, and the dotted way round it.
void AddHub(engine::Object& hub, float radius);
/// Gives the object the parts and clips of a floor button.
void DressButton(FloorButton& button);

/// Lets the clips play sounds by the events "spike", "whoosh", "crack", "press" and "thud", which also shakes the
/// screen.
void AddCues(engine::ClipPlayer& player);
/// Gives the object that clip, with cues.
engine::ClipPlayer& AddClip(engine::Object& object, engine::Clip clip);
/// A clip in which the object waits, and then drops to that height.
engine::Clip Falling(const engine::Object& object, float wait, float toY);
/// An animator whose first state leaves the object as it is.
engine::Animator& AddStates(engine::Object& object, std::string restState);

}  // namespace trap
