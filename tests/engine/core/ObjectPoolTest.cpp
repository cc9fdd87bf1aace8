/*
 * Checks how ObjectPool builds, takes back and reuses GameObjects. The fixture gives a test a live
 * Engine and a pool that knows one prefab, "coin". The tests spawn, despawn and spawn again, then
 * compare pointers and the counters on Coin to see whether an instance was reused. Idle instances
 * wait inactive under the pool's own object, where CountInactive counts them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"

using namespace engine;

namespace {

struct Coin : Component {
    int value = 0;
    int awakes = 0, enables = 0;
    ObjectPool* pool = nullptr;
    bool returnNextUpdate = false;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void Update() override {
        // Despawn switches this object off while its own Update is still running, so the pool and
        // the update loop must both cope with that.
        if (returnNextUpdate) pool->Despawn(&gameObject());  // returns itself
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        pool = GameObject::Create("Pool")->AddComponent<ObjectPool>();
        pool->RegisterPrefab("coin", [](GameObject& root) { root.AddComponent<Coin>(); });
    }
    // Members are built before the constructor body runs, so the engine is there when the body
    // calls GameObject::Create.
    Engine engine;
    ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, ReuseKeepsFieldsAndOnlyReactivates) {
    GameObject* list = GameObject::Create("List");
    GameObject* a = pool->Spawn("coin", list, Vec3{1, 2, 3});
    Coin* coin = a->GetComponent<Coin>();
    coin->value = 7;
    EXPECT_EQ(a->parent(), list);
    EXPECT_EQ(a->WorldPosition(), (Vec3{1, 2, 3}));

    pool->Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), &pool->gameObject());
    EXPECT_EQ(pool->CountInactive("coin"), 1);
    pool->Despawn(a);  // twice is harmless
    EXPECT_EQ(pool->CountInactive("coin"), 1);

    GameObject* b = pool->Spawn("coin", nullptr, Vec3{5, 0, 0});
    EXPECT_EQ(b, a);
    EXPECT_EQ(coin->value, 7) << "fields are not reset";
    // Awake belongs to the first build only, while OnEnable runs once for each of the two spawns.
    EXPECT_EQ(coin->awakes, 1);
    EXPECT_EQ(coin->enables, 2);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(b->WorldPosition(), (Vec3{5, 0, 0}));
    EXPECT_EQ(pool->CountInactive("coin"), 0);
}

TEST_F(ObjectPoolTest, InstanceCanReturnItselfDuringItsUpdate) {
    GameObject* a = pool->Spawn("coin");
    Coin* coin = a->GetComponent<Coin>();
    coin->pool = pool;
    coin->returnNextUpdate = true;
    engine.Step(0.1f);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(pool->CountInactive("coin"), 1);
}

TEST_F(ObjectPoolTest, PoolsByTemplateObjectAndRejectsStrangers) {
    Prefab star = [](GameObject& root) { root.SetName("Star"); };
    GameObject* s1 = pool->Spawn(star);
    pool->Despawn(s1);
    EXPECT_EQ(pool->Spawn(star), s1);
    // The line above took s1 out again, so no idle instance of star is left and a new one has to
    // be built.
    EXPECT_NE(pool->Spawn(star), s1);

    GameObject* stranger = GameObject::Create("stranger");
    EXPECT_THROW(pool->Despawn(stranger), std::invalid_argument);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_THROW(pool->Spawn("missing"), std::invalid_argument);
}

TEST_F(ObjectPoolTest, DestroyedIdleInstancesAreNotHandedOut) {
    GameObject* a = pool->Spawn("coin");
    pool->Despawn(a);
    GameObject::Destroy(a);
    engine.Step(0.1f);
    // The idle entry has been destroyed and a frame has passed, so the pool must pass it over and
    // hand out a live coin.
    GameObject* b = pool->Spawn("coin");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->IsDestroyed());
    EXPECT_EQ(b->GetComponent<Coin>()->awakes, 1);
}

}  // namespace
