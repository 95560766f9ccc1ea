/*
 * Tests the spawner that loads a panel on a tap and blocks the screen meanwhile. A click or Spawn
 * starts the load, RunFrames lets the loader deliver, and the callbacks wired in the fixture close
 * the overlay and append a word to a shared string. That string shows which endings came and in
 * what order, and the children of the layer show how many panels exist.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/spawning/loading_during_checker.h"
#include "game/ui/spawning/ui_panel_addressable_spawner.h"
#include "support/engine_test.h"

namespace qs {
namespace {

/// Wired as the managers of the event panels are: the overlay is open while the panel loads.
class SpawnerTest : public EngineTest {
protected:
    SpawnerTest() {
        // Each load that is delivered adds exactly one child, so the child count is the number of
        // panels.
        Slot<TemplateLoader>().Register("Event", [](Node& parent) -> Node& { return parent.AddChild("Panel"); });
        // Built before Instance is asked, since the callbacks below keep the pointer.
        BuildLoadingOverlay(Scene::Root());
        const auto overlay = LoadingDuringChecker::Instance();
        // Makes the callback for one way of ending. The word is captured by value because the
        // callback outlives this call.
        const auto end = [this, overlay](std::string how) {
            return [this, overlay, how] {
                overlay->ClosePanel();
                endings += how;
            };
        };
        spawner->Init({"Event", layer, button, spinner}, {.onSpawnStarted = {overlay, &LoadingDuringChecker::OpenPanel},
                                                          .onSpawnCompleted = {layer, end("completed ")},
                                                          .onSpawnAborted = {layer, end("aborted ")}});
    }

    // Also checks that spinner, button and overlay agree, so each use of it tests all three.
    bool IsBlocked() const {
        const bool blocked = LoadingDuringChecker::Instance()->node().Get<CanvasGroup>()->blocksRaycasts;
        EXPECT_EQ(spinner.IsActive(), blocked);
        EXPECT_EQ(button.interactable, !blocked);
        return blocked;
    }

    Node& layer = NewNode();
    Node& spinner = NewNode();
    Button& button = NewNode().Add<Button>();
    std::unique_ptr<UIAddressableSpawner> spawner = std::make_unique<UIAddressableSpawner>();
    std::string endings;
};

TEST_F(SpawnerTest, TapsLoadOnePanelAndShuttingDownReleasesIt) {
    button.Click();
    // Comes while the first load is under way and must start no second one.
    button.Click();
    EXPECT_TRUE(IsBlocked());
    RunFrames(3);
    // With the panel already there, a click neither blocks the screen nor loads again.
    button.Click();
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(endings, "completed ");
    EXPECT_EQ(layer.ChildCount(), 1);

    spawner->Shutdown(true);
    EXPECT_EQ(layer.ChildCount(), 0);
    EXPECT_FALSE(Slot<TemplateLoader>().IsInUse("Event"));
}

TEST_F(SpawnerTest, AFailedLoadUnblocksTheScreenAndCanBeTriedAgain) {
    Slot<TemplateLoader>().SetDelivery("Event", {.fails = true});
    button.Click();
    RunFrames(3);
    EXPECT_FALSE(IsBlocked());

    Slot<TemplateLoader>().SetDelivery("Event", {});
    button.Click();
    RunFrames(3);
    EXPECT_EQ(endings, "aborted completed ");
}

TEST_F(SpawnerTest, ACancelledLoadLeavesANewerOneAlone) {
    // Ten frames leave time to cancel before the panel arrives.
    Slot<TemplateLoader>().SetDelivery("Event", {.frames = 10});
    spawner->Spawn();
    spawner->Despawn();
    EXPECT_FALSE(IsBlocked());

    Slot<TemplateLoader>().SetDelivery("Event", {});
    spawner->Spawn();
    // Runs well past the ten frames of the cancelled load, whose late arrival would add a second
    // child or another word.
    RunFrames(20);
    EXPECT_EQ(endings, "aborted completed ");
    EXPECT_TRUE(spawner->IsSpawned());
    EXPECT_EQ(layer.ChildCount(), 1);
}

TEST_F(SpawnerTest, ADespawnInTheFrameAfterLoadingDestroysThePanel) {
    spawner->Spawn();
    // After one frame the panel exists but its completion is not yet reported, so the despawn must
    // still count as an abort.
    RunFrames(1);
    ASSERT_EQ(layer.ChildCount(), 1);
    spawner->Despawn();
    RunFrames(3);
    EXPECT_EQ(layer.ChildCount(), 0);
    EXPECT_EQ(endings, "aborted ");
}

TEST_F(SpawnerTest, ALoadWhoseOwnerIsGoneCallsNothing) {
    spawner->Spawn();
    // Unlike Despawn, destroying the spawner reports no abort.
    spawner.reset();
    RunFrames(3);
    EXPECT_EQ(endings, "");
    EXPECT_EQ(layer.ChildCount(), 0);
}

TEST_F(SpawnerTest, TheComponentSpawnsUnderItsOwnNode) {
    auto& component = NewNode().Add<UIPanelAddressableSpawner>();
    // No layer is given, so the panel has to land under the component's own node.
    component.source = {.panelObjectReference = "Event", .spawnButton = component.node().Add<Button>()};
    component.Init();
    component.source.spawnButton->Click();
    RunFrames(3);
    EXPECT_EQ(component.SpawnedInstance(), component.node().Find("Panel"));
    // The comparison above would also hold if both sides were null.
    EXPECT_TRUE(component.SpawnedInstance());
}

}  // namespace
}  // namespace qs
