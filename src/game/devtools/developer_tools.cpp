/*
 * Logs checks of the save model and the cloud storage, and holds two components that work once a
 * frame. The storage checks run straight through when called and report only to the log. The
 * cursor restarts its tweens in each late update, and the render checker runs a routine that lasts
 * while the component is enabled.
 */
#include "game/devtools/developer_tools.h"

#include "engine/async/wait.h"
#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "game/persistence/tormalis_save_data.h"
#include "services/publisher/cloud_storage.h"

namespace qs {
namespace {

std::pair<int, int> LevelAndMoney() { return {Prefs::GetInt("LevelNo"), Prefs::GetInt("MoneyCount")}; }

}  // namespace

void TormalisStorageTest::TestSerialize() {
    const TormalisSaveData model;
    Log::Info("=== TORMALIS STORAGE SERIALIZE TEST ===");
    Log::Info("{}", model.Export().Dump(true));
}

void TormalisStorageTest::TestRoundTrip() {
    const auto before = LevelAndMoney();
    Log::Info("BEFORE → LevelNo: {}, Money: {}", before.first, before.second);
    TormalisSaveData model;
    // The text must be taken before the wipe, since the save is filled back from it.
    const std::string json = model.Export().Dump();

    Prefs::DeleteAll();
    const auto deleted = LevelAndMoney();
    Log::Info("DELETED → LevelNo: {}, Money: {}", deleted.first, deleted.second);

    try {
        model.Import(Json::Parse(json));
    } catch (const JsonError& error) {
        Log::Warning("[TormalisStorageTest] {}", error.what());
    }
    const auto after = LevelAndMoney();
    Log::Info("AFTER  → LevelNo: {}, Money: {}", after.first, after.second);
    // The verdict rests on the level and money alone; other keys are not compared.
    Log::Info("{}", after == before ? "✅ ROUND-TRIP TEST PASSED" : "❌ ROUND-TRIP TEST FAILED");
}

void TormalisStorageTest::SaveTormalisStorage() {
    try {
        Slot<CloudStorage>().Save();
        Log::Info("[TormalisStorageTest] Tormalis storage save tetiklendi.");
    } catch (const std::exception& error) {
        Log::Warning("[TormalisStorageTest] Save hatasi: {}", error.what());
    }
}

void CreativeCursor::Awake() { mouseCursor = &node(); }

void CreativeCursor::LateUpdate() {
    // Ends the tweens of the frame before, which would otherwise pile up and pull against the new
    // ones.
    Tween::KillAll(mouseCursor);
    const bool held = Input::TouchCount() > 0;
    const float seconds = held ? 0.1f : 0.13f;
    Tween::LocalRotate(mouseCursor, {0, 0, held ? 35.f : 0.f}, seconds).Unscaled();
    Tween::Scale(mouseCursor, held ? 0.7f : 1.f, seconds).Unscaled();
    // A local position is relative to the parent, so the pointer is converted into the parent's
    // space. The node must have a parent.
    const Vec2 at = Screen::ToLocal(*mouseCursor->Parent(), Input::PointerPosition());
    mouseCursor->SetLocalPosition({at.x + offset.x, at.y + offset.y, 0});
}

void CanvasRenderStateChecker::OnEnable() { StartRoutine(LogBeforeDrawing()); }

Task CanvasRenderStateChecker::LogBeforeDrawing() {
    while (true) {
        // Hands control back once a frame; without it the loop would never let the game go on.
        co_await EndOfFrame();
        Log::Info("Canvas is about to render: {}", node().name);
    }
}

}  // namespace qs
