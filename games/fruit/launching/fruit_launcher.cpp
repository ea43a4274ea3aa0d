/*
 * Takes an object from a pool, puts it at the launcher and sends it off. OnStart collects the
 * pools below two tagged objects, so nothing can be fired before it has run. Both public methods
 * go through Fire, which sets place, speed and spin, and add what differs: a sound for fruit, a
 * twist for bombs.
 */
#include "games/fruit/launching/fruit_launcher.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/physics/flight.h"
#include "games/fruit/global_value.h"
#include "games/fruit/tags.h"

namespace fruit {

using engine::FindTagged;
using engine::FlightBody;
using engine::Object;
using engine::Random;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr float leastBombTorque = 15;
constexpr float mostBombTorque = 45;

std::vector<Ref<ObjectPoolScript>> PoolsTagged(const char* tag) {
    const std::vector<ObjectPoolScript*> pools = FindTagged(tag)->GetAllBelow<ObjectPoolScript>();
    return {pools.begin(), pools.end()};
}

}  // namespace

void FruitLauncher::OnStart() {
    fruitPoolScripts = PoolsTagged(Tags::FruitPools);
    bombAndPowerUpPoolScripts = PoolsTagged(Tags::OtherPools);
}

void FruitLauncher::LoadAndFireRandomFruit() {
    Fire(*Random().Pick(fruitPoolScripts), 0);
    if (!cannonThud.empty()) PlayIfSoundOn(cannonThud);
}

void FruitLauncher::LoadAndFireOtherObject(ObjectType type) {
    // The type is the index of its pool, so the pools must stand in the order of ObjectType.
    FlightBody& body = Fire(*bombAndPowerUpPoolScripts.at(static_cast<int>(type)), object().rotation());
    if (type != ObjectType::MinusTenBomb && type != ObjectType::GameOverBomb) return;
    const float way = Random().Sign();
    // This has to follow Fire, which clears the spin.
    body.AddTorqueImpulse(way * Random().Float(leastBombTorque, mostBombTorque));
}

FlightBody& FruitLauncher::Fire(ObjectPoolScript& pool, float rotation) {
    const float force = Random().Float(forceMin, forceMax);
    // The direction isn't normalised: a force of 10 with a share of 0.2 gives 10 along up and 2 to
    // the side.
    const Vec2 direction = object().Up() + object().Right() * Random().Float(minXValue, maxXValue);

    Object& thrown = *pool.GetPooledObject();
    thrown.SetPosition(object().position());
    thrown.SetRotation(rotation);
    // It is switched on only once it is in place, so it never appears where its last flight ended.
    thrown.SetActive(true);

    FlightBody& body = *thrown.Get<FlightBody>();
    body.velocity = {direction * force, 0};
    body.spin = 0;  // whatever it had on its last flight
    return body;
}

}  // namespace fruit
