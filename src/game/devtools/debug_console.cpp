/*
 * Builds the in-game console as tabbed pages on one canvas under the persistent root, and keeps a
 * bounded copy of the log for it to show. CaptureLog feeds a shared DebugLogBuffer from the log
 * sink, whether or not a console has been built. Ensure creates the console, Awake builds its
 * pages, and Update redraws the log when the buffer's running count differs from the one last
 * drawn. The race save page works on raceSave_.view in memory: its fields edit that view, and its
 * buttons call raceSave_ and then redraw from it.
 */
#include "game/devtools/debug_console.h"

#include <fmt/format.h>

#include "engine/base/context.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/markup.h"
#include "game/devtools/console_widgets.h"
#include "game/devtools/debug_options.h"
#include "game/devtools/debug_rules.h"
#include "game/devtools/developer_tools.h"
#include "game/devtools/test_user.h"
#include "game/devtools/tournament_display.h"
#include "game/ui/kit/kit.h"
#include "services/publisher/identity.h"

namespace qs {
namespace {

// Higher than DebugCanvasManager::SortOrder, which is 900, so that the console lies over that
// overlay.
constexpr int SortOrder = 1000;
// Less than the 400 lines the buffer keeps, which bounds the text that a redraw has to lay out.
constexpr int ShownLogLines = 150;
/// Room for a whole stored record.
constexpr int MaxFieldLength = 1 << 20;
// The place of "Log" in the titles that Build lists; the two must stay in step.
constexpr int LogPage = 0;

struct ConsoleHolder {
    Ref<DebugConsole> console;
};

}  // namespace

// Chains onto the sink's observer instead of replacing it. The capturing flag makes a second call
// do nothing; without it the new observer would wrap the old one and each message would be stored
// twice.
void DebugConsole::CaptureLog() {
    DebugLogBuffer& capture = Slot<DebugLogBuffer>();
    if (std::exchange(capture.capturing, true)) return;
    LogSink& sink = Slot<LogSink>();
    auto previous = sink.observer;
    sink.observer = [previous](LogLevel level, std::string_view message) {
        DebugLogBuffer& buffer = Slot<DebugLogBuffer>();
        buffer.lines.emplace_back(level, std::string(message));
        // The 401st line pushes out the oldest. The size then stays at 400 while the running count
        // still grows, which is why views compare the count and not the size.
        if (std::ssize(buffer.lines) > DebugLogBuffer::Capacity) buffer.lines.pop_front();
        ++buffer.added;
        if (previous) previous(level, message);
    };
}

namespace {

using namespace console;

// Without an Identity in the context the list is empty, and the log is shown with nothing to
// redact.
std::vector<std::string> Secrets() {
    const Identity* identity = Context::Current().Find<Identity>();
    return identity ? std::vector<std::string>{identity->gameSecret} : std::vector<std::string>{};
}

}  // namespace

// The canvas is switched off before the component is added, so nothing appears until a caller
// activates the node. Later calls return the same console.
DebugConsole& DebugConsole::Ensure() {
    ConsoleHolder& holder = Slot<ConsoleHolder>();
    if (!holder.console) {
        Canvas& canvas = Canvas::AddScreen(Scene::PersistentRoot(), "DebugConsole", SortOrder);
        canvas.node().SetActive(false);
        holder.console = canvas.node().Add<DebugConsole>();
    }
    return *holder.console;
}

void DebugConsole::Awake() { Build(); }

void DebugConsole::Build() {
    // Over the road, clear of the side stacks above and of the upgrade cards and tabs below, on every screen height.
    openButton_ =
        kit::Named("OpenConsole", kit::Button(node(), "Console", Theme::Purple, At::BottomRight(150, 56, 8, 400)));
    openButton_->label->fontSize = 26;
    openButton_->onClick.Add(this, &DebugConsole::Open);

    panel_ = kit::Page(node(), "Console", Theme::Navy);
    panel_.close->onClick.Add(this, &DebugConsole::Close);
    // Read once, while the console is built: a user who becomes a test user later does not gain
    // the extra tabs in this console.
    const bool testUser = TestFlightChecker::IsTestUser();
    std::vector<std::string> titles = {"Log", "Options"};
    // Not on the page that the remote switch opens: these reach boards that other players share.
    if (testUser) titles.insert(titles.end(), {"Tournament", "Race save", "Tools"});
    tabs_ = kit::Tabs(panel_.body, titles, At::TopStrip(76));
    tabs_->onSelected.Add(this, &DebugConsole::ShowPage);

    // Pages are stored in the order of the titles, so a tab's index is also its page's index. Node
    // names drop the spaces: "Race save" gives "RacesavePage".
    for (const std::string& title : titles) {
        std::string name = title;
        std::erase(name, ' ');
        ScrollView& list = kit::ScrollList(kit::Area(panel_.body, name + "Page", At::Fill(0, 0, 92, 0)), 10);
        pages_.push_back(list.node().Parent());
        if (title == "Log") {
            Node& bar = kit::Area(*list.content, "LogBar", At::Strip(76));
            // Clearing leaves the running count alone, so Update would see no difference; the page
            // is therefore redrawn here.
            kit::Named("ClearLog", kit::Button(bar, "Clear", Theme::Red, At::Right(160, 68))).onClick.Add(this, [this] {
                Slot<DebugLogBuffer>().lines.clear();
                shownLines_ = -1;
                RefreshLog();
            });
            kit::Label(bar, "Newest first", 26, At::Left(300, 68), Align::Left);
            log_ = kit::Paragraph(*list.content, "", 22, At::Strip(40), TextAnchor::UpperLeft);
            // With the minimum equal to the font size, there is no smaller size for a long log to
            // shrink to.
            log_->minFontSize = log_->fontSize;
            log_->color = Theme::White;
        }
        if (title == "Options") BuildOptionsPage(*list.content);
        if (title == "Tournament") BuildTournamentPage(*list.content);
        if (title == "Race save") BuildRaceSavePage(*list.content);
        if (title == "Tools") BuildToolsPage(*list.content);
    }
    // Has to come last: it goes through the finished pages_, selects in tabs_ and writes to log_.
    ShowPage(LogPage);
}

// Categories are collected first, in the order of their first appearance, and the members are then
// gathered under them. SetLevelAndEra stands after EnergyCount in the table, yet still lands
// beside LevelNo under "Level Management".
void DebugConsole::BuildOptionsPage(Node& content) {
    DebugOptions& options = DebugOptions::Current();
    std::vector<std::string> categories;
    for (const DebugOption& member : DebugOptionMembers()) {
        if (std::ranges::find(categories, member.category) == categories.end()) categories.push_back(member.category);
    }
    for (const std::string& category : categories) {
        Section(content, category);
        for (const DebugOption& member : DebugOptionMembers()) {
            if (member.category != category) continue;
            // The type of the member pointer picks the row: an editor for an int, bool or
            // CurrencyType field, a button for whatever is left. A field of another type would
            // reach the last branch and fail to compile, since it cannot be called; it needs a
            // branch of its own.
            std::visit(
                [&](auto pointer) {
                    using Member = decltype(pointer);
                    if constexpr (std::is_same_v<Member, int DebugOptions::*>) {
                        IntEditor(content, member.name, options.*pointer);
                    } else if constexpr (std::is_same_v<Member, bool DebugOptions::*>) {
                        BoolEditor(content, member.name, options.*pointer);
                    } else if constexpr (std::is_same_v<Member, CurrencyType DebugOptions::*>) {
                        CurrencyEditor(content, member.name, options.*pointer);
                    } else {
                        kit::Named(member.name, CommandButton(content, member.name)).onClick.Add(this, [pointer] {
                            (DebugOptions::Current().*pointer)();
                        });
                    }
                },
                member.member);
        }
    }
}

void DebugConsole::BuildTournamentPage(Node& content) {
    kit::Note(content, "Each command logs what the tournament client answers.", 24, At::Strip(36)).color = Theme::White;
    for (const auto& command : TournementDisplay::Commands()) {
        kit::TileButton& button = CommandButton(content, command.menuEntry);
        At::Strip(62).ApplyTo(button.node());
        // The command is copied into the handler, because the loop variable is gone by the time of
        // the click. The display is looked up at each click, and without one the click does
        // nothing.
        button.onClick.Add(this, [run = command.run] {
            if (const auto display = TournementDisplay::Instance()) ((*display).*run)();
        });
    }
}

void DebugConsole::BuildToolsPage(Node& content) {
    Section(content, "Storage");
    kit::Named("Serialize", CommandButton(content, "Test Storage Serialize")).onClick.Add(this, [] {
        TormalisStorageTest::TestSerialize();
    });
    kit::Named("RoundTrip", CommandButton(content, "Test Storage Round-Trip")).onClick.Add(this, [] {
        TormalisStorageTest::TestRoundTrip();
    });
    kit::Named("CloudSave", CommandButton(content, "Save Tormalis Storage")).onClick.Add(this, [] {
        TormalisStorageTest::SaveTormalisStorage();
    });

    Section(content, "Recording");
    // Placed under the console's own node and not in the page, so that choosing another tab does
    // not hide it.
    Image& cursor = kit::Named("Cursor", kit::Icon(node(), "cursor", At::Size(64, 64)));
    // The image would otherwise lie under the pointer and could take the clicks meant for what is
    // beneath it.
    cursor.raycastTarget = false;
    cursor.node().Add<CreativeCursor>();
    cursor.node().SetActive(false);
    cursor_ = cursor.node();
    SwitchRow(content, "RecordingCursor", "Recording cursor").onValueChanged.Add(this, [this](bool on) {
        cursor_->SetActive(on);
    });
    renderLog_ = node().Add<CanvasRenderStateChecker>();
    renderLog_->SetEnabled(false);
    SwitchRow(content, "CanvasRenderLog", "Canvas render log").onValueChanged.Add(this, [this](bool on) {
        renderLog_->SetEnabled(on);
    });

    Section(content, "Troop model");
    kit::Paragraph(content,
                   "Setup Troop needs skinned meshes and a parent constraint, which this engine does not have.", 24,
                   At::Strip(72), TextAnchor::MiddleLeft)
        .color = Theme::White;
}

void DebugConsole::BuildRaceSavePage(Node& content) {
    raceStatus_ = kit::Label(content, "", 24, At::Strip(40), Align::Left);
    Node& views = kit::Row(content, 10, At::Strip(76));
    kit::Named("Entries", CommandButton(views, "Entries", Theme::Blue)).onClick.Add(this, [this] {
        rawView_ = false;
        RefreshRaceSave();
    });
    kit::Named("RawJson", CommandButton(views, "Raw JSON", Theme::Blue)).onClick.Add(this, [this] {
        rawView_ = true;
        RefreshRaceSave();
    });
    raceEntries_ = kit::Column(content, 8, At::Strip(0));
    rawField_ = kit::Named("RawBundle", kit::TextField(content, "Raw bundle JSON", At::Strip(80)));
    rawField_->characterLimit = MaxFieldLength;
    // Keeps the view in step with the typing, so that Import, Format and Compact find the current
    // text there.
    rawField_->onValueChanged.Add(this, [this](const std::string& text) { raceSave_.view.rawBundleJson = text; });

    Node& actions = kit::Grid(content, {216, 76}, 3, 8, At::Strip(160));
    // The order matters: the old status is cleared, the command may set its own, and the refresh
    // fills in the race summary only if the status is still empty. After Import "Imported."
    // therefore stays, while after a successful Format the summary appears.
    const auto action = [&](std::string label, auto run) {
        kit::TileButton& button = kit::Named(label, kit::Button(actions, label, Theme::Indigo, At::Size(216, 76)));
        button.label->fontSize = 26;
        button.onClick.Add(this, [this, run] {
            raceStatus_->SetText("");
            run();
            RefreshRaceSave();
        });
    };
    action("Refresh", [this] { raceSave_.RefreshFromPrefs(); });
    action("Apply", [this] { raceSave_.ApplyToPrefs(); });
    action("Import", [this] {
        raceStatus_->SetText(raceSave_.TryImportRawJson() ? "Imported." : "The raw JSON does not read as a bundle.");
    });
    action("Format", [this] {
        if (!raceSave_.TryFormatRawJson(true)) raceStatus_->SetText("The raw JSON does not read as a bundle.");
    });
    action("Compact", [this] {
        if (!raceSave_.TryFormatRawJson(false)) raceStatus_->SetText("The raw JSON does not read as a bundle.");
    });
    action("Clear", [this] { raceSave_.ClearAllRacePrefs(); });
    // Fills the view once, so that the first Open has entries to draw.
    raceSave_.RefreshFromPrefs();
}

void DebugConsole::RefreshRaceSave() {
    // The page is built for test users only, but Open calls this for everyone.
    if (!raceEntries_) return;
    devtools::RaceSaveView& view = raceSave_.view;
    raceEntries_->DestroyChildren();
    rawField_->node().SetActive(rawView_);
    float height = 0;
    if (rawView_) {
        // The one-line field keeps the text without its line breaks; the view and what is shown keep them.
        const std::string raw = view.rawBundleJson;
        rawField_->SetText(raw);
        view.rawBundleJson = raw;
        Text& shown = kit::Named("RawBundleText", kit::Paragraph(*raceEntries_, raw.empty() ? "(empty)" : raw, 20,
                                                                 At::Strip(420), TextAnchor::UpperLeft));
        shown.color = Theme::White;
        height = 420;
    } else {
        const auto entryRow = [&](std::string scope, devtools::RaceSaveEntryView& entry) {
            Node& row = kit::Area(*raceEntries_, entry.key, At::Strip(72));
            kit::Label(row, fmt::format("{} {}", scope, entry.key), 22, At::Left(420, 72), Align::Left);
            InputField& field = kit::TextField(row, "", At::Fill(430, 0, 4, 4));
            field.characterLimit = MaxFieldLength;
            field.SetText(entry.ValueText());
            // Added after SetText, so that filling the field does not write back to the entry. The
            // handler refers to the entry inside the view, so the rows must be rebuilt whenever
            // the view's entries are replaced; the action buttons do so by refreshing after each
            // command.
            field.onValueChanged.Add(field, [&entry](const std::string& text) { entry.SetValueText(text); });
            // A row of 72 and the column's gap of 8: three entries make 240. A total of 0
            // afterwards means that no row was made.
            height += 80;
        };
        for (devtools::RaceSaveScopeView& scope : view.scopedStates) {
            for (devtools::RaceSaveEntryView& entry : scope.entries) entryRow(scope.scopeToken, entry);
        }
        for (devtools::RaceSaveEntryView& entry : view.globalEntries) entryRow("global", entry);
        if (height == 0) {
            kit::Label(*raceEntries_, "No race state is stored.", 24, At::Strip(48));
            height = 48;
        }
    }
    At::Strip(height).ApplyTo(*raceEntries_);
    // Replaces an empty status or an earlier summary, recognised by its first words, and leaves a
    // command's message standing. A new summary text must keep that beginning.
    if (raceStatus_->GetText().empty() || raceStatus_->GetText().starts_with("Race event")) {
        raceStatus_->SetText(fmt::format("Race event {}, cycle {}: {}",
                                         view.activeStableId.empty() ? "none" : view.activeStableId,
                                         view.activeCycleIndex, view.bundleExists ? "stored" : "nothing stored"));
    }
}

// Draws the race view as it is in memory and does not reload it here, so values typed before
// closing are still in the fields.
void DebugConsole::Open() {
    panel_.Show();
    openButton_->node().SetActive(false);
    shownLines_ = -1;
    RefreshLog();
    RefreshRaceSave();
}

void DebugConsole::Close() {
    panel_.Hide();
    openButton_->node().SetActive(!covered_);
}

// The flag is stored even while the console is open, so that Close knows whether the button may
// return. The button does not exist until Build has run, hence the null check.
void DebugConsole::SetCovered(bool covered) {
    covered_ = covered;
    if (openButton_ && !IsOpen()) openButton_->node().SetActive(!covered);
}

bool DebugConsole::IsOpen() const { return panel_.IsShown(); }

// An index without a page hides them all.
void DebugConsole::ShowPage(int index) {
    for (int i = 0; i < Count(pages_); ++i) pages_[i]->SetActive(i == index);
    tabs_->Select(index);
    if (index == LogPage) RefreshLog();
}

// Does no work while closed, as Open redraws by itself. While open, the log is kept current even
// if another tab is showing.
void DebugConsole::Update() {
    if (IsOpen() && Slot<DebugLogBuffer>().added != shownLines_) RefreshLog();
}

void DebugConsole::RefreshLog() {
    const DebugLogBuffer& buffer = Slot<DebugLogBuffer>();
    shownLines_ = buffer.added;
    const std::vector<std::string> secrets = Secrets();
    std::string text;
    int shown = 0;
    for (auto line = buffer.lines.rbegin(); line != buffer.lines.rend() && shown < ShownLogLines; ++line, ++shown) {
        // Indexed by the level's numeric value, so the marks must match LogLevel in order and
        // number.
        constexpr const char* Marks[] = {"", "[warning] ", "[error] "};
        // Markup is stripped before redaction: a tag in the middle of a secret would otherwise
        // keep it from matching.
        text +=
            Marks[static_cast<int>(line->first)] + devtools::RedactSecrets(StripMarkup(line->second), secrets) + "\n";
    }
    // Logged text is shown literally, not read as markup.
    log_->richText = false;
    log_->SetText(text.empty() ? "Nothing has been logged yet." : text);
    // The strip grows with the text so that the list can scroll through it: a preferred height of
    // 1203.4 becomes 1204 + 8 = 1212.
    At::Strip(std::ceil(log_->PreferredSize().y) + 8).ApplyTo(log_->node());
}

}  // namespace qs
