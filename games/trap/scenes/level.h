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

#include "games/trap/levels/animation_trigger_manager.h"
#include "games/trap/scenes/mosaic.h"
#include "games/trap/scenes/theme.h"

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
    Object& world;
    AnimationTriggerManager& events;
    Object& playerHome;
    Camera& camera;
    EndSequence& ending;
};

class Level {
public:
    /// `bottom` is the y of the map's lower edge.
    Level(const Stage& stage, const Theme& theme, std::string_view map, float bottom = -2.25f);

    Object& root;

    Object& Start() const { return root.Child(0); }
    /// The loose piece that the map marks with that digit. It looks like any ground until it moves.
    Object& Piece(char digit);
    /// Solid bricks.
    Object& Slab(std::string name, Vec2 centre, Int2 tiles = {2, 1}) {
        return Slab(root, std::move(name), centre, tiles);
    }
    Object& Slab(Object& parent, std::string name, Vec2 centre, Int2 tiles = {2, 1});
    /// Sets off the events that its name asks for.
    Object& Zone(std::string name, Vec2 centre, Vec2 size);
    /// A thin zone at that x.
    Object& Gate(std::string name, float x, float bottom = -2.25f, float top = 2.6f);
    /// Spikes hidden behind that point of a surface. Child 0 is what moves.
    ClipPlayer& HiddenSpike(Vec2 surface, Facing facing, Thrust thrust = {}) {
        return HiddenSpike(root, surface, facing, thrust);
    }
    static ClipPlayer& HiddenSpike(Object& parent, Vec2 surface, Facing facing, Thrust thrust = {});
    /// A spike that flies from one point to the other.
    ClipPlayer& Dart(Vec2 from, Vec2 to, float speed);
    void Sign(Vec2 foot, std::string text);
    /// A brick that circles a hub, starting on its left.
    template <class Orbiter>
    Orbiter& Orbit(Vec2 hub, float radius, int width) {
        Orbiter& orbiter = Slab("OrbitingBrick", hub - Vec2{radius, 0}, {width, 1}).Add<Orbiter>();
        orbiter.box = root.AddChild("Hub", hub);
        orbiter.defaultParent = stage_.playerHome;
        return orbiter;
    }
    /// A platform that carries whoever lands on it along the route, at that speed.
    W2L15PlatMoveHandler& Ferry(Vec2 start, std::vector<Vec2> route, float speed, int tiles = 4);

private:
    char At(Int2 cell) const;
    std::vector<Int2> CellsOf(std::string_view marks) const;
    Vec2 CentreOf(Int2 cell) const { return origin_ + Vec2{cell} * tile; }
    Mosaic& AddMosaic(Object& object, const char* material, const std::vector<Int2>& cells, std::string_view joined);
    void AddSolids(Object& object, char mark);
    void AddPlants();
    void AddRelics();
    void AddMarkedThings();
    void AddBounds();

    Stage stage_;
    const Theme& theme_;
    std::vector<std::string_view> rows_;  // from the bottom
    Vec2 origin_;
};

Sprite& AddPicture(Object& parent, const std::string& thing, Vec2 position = {}, int drawOrder = order::prop,
                   Vec2 size = {});
/// A trigger that is no ground.
Object& AddArea(Object& parent, std::string name, std::string tag, Vec2 centre, Vec2 size);
/// A deadly row, whose foot is at that point.
Object& AddSpikes(Object& parent, Vec2 foot, int count = 1, Facing facing = Facing::up);
/// A deadly round thing.
Object& AddBall(Object& parent, const std::string& thing, Vec2 centre, float radius, std::string tag = tags::obstacle);
Object& AddSaw(Object& parent, Vec2 centre);
/// A flag, and the zone round it.
Object& AddFlag(Object& parent, Vec2 foot, std::string tag = tags::finish);
/// The hub of an orbit, and the dotted way round it.
void AddHub(Object& hub, float radius);
/// Gives the object the parts and clips of a floor button.
void DressButton(FloorButton& button);

/// Lets the clips play sounds by the events "spike", "whoosh", "crack", "press" and "thud", which also shakes the
/// screen.
void AddCues(ClipPlayer& player);
/// Gives the object that clip, with cues.
ClipPlayer& AddClip(Object& object, Clip clip);
/// A clip in which the object waits, and then drops to that height.
Clip Falling(const Object& object, float wait, float toY);
/// An animator whose first state leaves the object as it is.
Animator& AddStates(Object& object, std::string restState);

}  // namespace trap
