/*
 * Drives the team chat from the client to the local backend and back, and checks both ends: the
 * envelopes that the backend received, and the events and message list that the client shows. The
 * fixture founds a team, and Open attaches listeners that write each event as text into one list.
 * Hear empties that list, while AwaitSent picks an envelope by its number. Push lets a test have
 * the backend send a notice of its own making. Two tests on the plain SocialTest cover when the
 * chat starts at all.
 */
#include <regex>

#include "game/social/client/chat/jwt_helper.h"
#include "game/social/client/chat/tormalis_chat.h"
#include "game/social/client/request/social_const.h"
#include "game/social/client/team/team_manager.h"
#include "game/social/client/team_chat/team_chat_manager.h"
#include "game/social/client/tournament/tournament_manager.h"
#include "game/social/game/social_manager.h"
#include "game/social/social_test.h"
#include "services/publisher/identity.h"

namespace qs::social {
namespace {

/// The player leads the closed team "t1".
class TeamChatTest : public SocialTest {
protected:
    TeamChatTest() {
        Register();
        // The team is closed so that others have to ask and be accepted, which the tests on join
        // requests and on help build on.
        Await(TeamManager::CreateTeam("Rocks", 0, "", TeamType::CLOSED, 0));
    }

    /// Opens the chat, and from then on describes each of its events in `heard`.
    void Open() {
        chat = Await(TeamChatManager::GetCurrentTeamChatAsync());
        // The connect envelope is number 1, so the first thing that a test sends itself is number
        // 2.
        AwaitSent(1);
        const auto note = [this](auto& event, const char* what) {
            event.Add(heard, [this, what](const ChatMessage& message) { heard.push_back(what + message.ID); });
        };
        note(chat->OnNewMessage, "new ");
        note(chat->OnMessageUpdate, "update ");
        note(chat->OnMessageDelete, "delete ");
        note(chat->OnTextMessageReceived, "text ");
        note(chat->OnHelpMessageReceived, "help ");
        note(chat->OnRewardMessageReceived, "reward ");
        note(chat->OnJoinRequestMessageReceived, "request ");
        note(chat->OnJoinRejectMessageReceived, "reject ");
        chat->OnError.Add(
            heard, [this](const std::string& title, const std::string& text) { heard.push_back(title + ": " + text); });
    }

    /// The next events.
    Texts Hear(std::size_t count) {
        // Takes everything heard so far, not just the awaited number, so a surplus event makes the
        // caller's ElementsAre fail. What comes later is left for the next call.
        PumpUntil([&] { return heard.size() >= count; });
        return std::exchange<Texts>(heard, {});
    }

    /// The envelope with that number, from 1, with UUID in the place of each one.
    std::string AwaitSent(std::size_t number) {
        // The number counts the envelopes of all connections to the backend, not only those of
        // `chat`.
        PumpUntil([&] { return Backend().ChatReceived().size() >= number; });
        return std::regex_replace(Backend().ChatReceived()[number - 1], std::regex("[0-9a-f-]{36}"), "UUID");
    }

    // The payload goes in as it is and must be JSON. Every notice has the same envelope id "e", so
    // doubles can only be told by the id inside the payload.
    static void Push(std::string_view type, std::string_view payload, std::string_view channel = "team_t1") {
        Backend().PushToChat(
            {fmt::format(R"({{"id":"e","type":"{}","channel":"{}","payload":{}}})", type, channel, payload)});
    }

    // Leaves out the sender's name and the times, so the client has to fill in its own defaults.
    static std::string TextLine(std::string_view id, std::string_view sender = "s") {
        return fmt::format(R"({{"id":"{}","sender":"{}","payload_type":"Text","payload":{{"text_message":"hi"}}}})", id,
                           sender);
    }

    Texts Ids() const {
        Texts ids;
        for (const auto& message : chat->Messages()) ids.push_back(message->ID);
        return ids;
    }

    // Null until Open has run.
    std::shared_ptr<TeamChatManager> chat;
    Catch<std::string> heard;
};

constexpr const char* ConnectEnvelope = R"({"id":"UUID","type":"connect","channel":"team_t1","payload":{}})";

using ChatSwitchTest = SocialTest;

TEST_F(ChatSwitchTest, OnlyTheRemoteSwitchStartsTheChat) {
    Register();
    Await(TeamManager::CreateTeam("Rocks", 0, "", TeamType::OPEN, 0));
    EXPECT_FALSE(TormalisChat::Instance().IsInitialized());

    // The save folder stays, so this start finds the player already in the team. Nothing here asks
    // for the chat: the start itself has to connect it once the switch is on.
    Launch();
    RemoteConfig::Set("tormalis_chat_enabled", "true");
    Register();
    PumpUntil([this] { return Logged("Channel 'connect' sent successfully for team_t1.") == 1; });
    EXPECT_TRUE(TormalisChat::Instance().IsOpen());
}

// Mostly for the sanitizers: routines, sockets and the backend are torn down at every stage of their work.
TEST_F(ChatSwitchTest, AQuitAtAnyMomentOfTheStartLeavesTheNextOneWorking) {
    Register();
    Await(TeamManager::CreateTeam("Rocks", 0, "", TeamType::OPEN, 0));
    const auto start = [this](bool lockstep) {
        Launch();
        Slot<Network>().SetLockstep(lockstep);
        RemoteConfig::Set("tormalis_chat_enabled", "true");
        NewNode().Add<SocialManager>();
    };
    // Each round is quit by the Launch of the next. With frames at 3, three frames run in lockstep
    // and one without, and then everything is torn down; with 4 the quit follows the lockstep
    // frames at once.
    for (int frames = 0; frames < 8; ++frames) {
        start(true);
        RunFrames(frames);
        // From here on the sockets race the quit, as they do in the game.
        Slot<Network>().SetLockstep(false);
        RunFrames(frames % 2);
    }
    start(false);
    // Waiting for the tournaments as well lets the start get further than its first envelope, so a
    // second connect would have a chance to show up.
    PumpUntil([] { return !Backend().ChatReceived().empty() && TournamentManager::IsInitialized(); });
    EXPECT_THAT(Backend().ChatReceived(), ElementsAre(HasSubstr(R"("type":"connect","channel":"team_t1")")));
}

TEST_F(TeamChatTest, OneManagerServesATeamAndRejoinsAfterALoss) {
    std::shared_ptr<TeamChatManager> concurrent;
    // Asks for the chat before Open does, and without waiting, so two requests for it overlap.
    // Both have to end with the same manager.
    StartTask(heard, [&]() -> Task { concurrent = co_await TeamChatManager::GetCurrentTeamChatAsync(); });
    Open();
    EXPECT_EQ(chat, concurrent);
    EXPECT_EQ(AwaitSent(1), ConnectEnvelope);

    Catch<bool> available;
    available.Listen(chat->OnChatAvailableStatusChanged);
    Backend().DropChat();
    PumpUntil([&] { return !chat->IsAvailable(); });
    // Sending without a connection gives an error and keeps nothing for later: envelope 2 is the
    // new connect and envelope 3 belongs to the next team, so this text never goes out.
    Await(chat->SendTextMessageAsync("anybody?"));
    EXPECT_THAT(Hear(1), ElementsAre("Connection Error: Not connected to chat"));
    RunSeconds(2.2);
    EXPECT_THAT(available, ElementsAre(false, false, false, true));
    EXPECT_EQ(AwaitSent(2), ConnectEnvelope);

    Await(Team::LeaveAsync());
    EXPECT_EQ(Await(TeamChatManager::GetCurrentTeamChatAsync()), nullptr);
    const auto next = Await(TeamManager::CreateTeam("Stones", 0, "", TeamType::OPEN, 0));
    // The fixture still holds the old manager, so the new one cannot have been given its address
    // and the comparison is sound.
    EXPECT_NE(Await(TeamChatManager::GetCurrentTeamChatAsync()), chat);
    EXPECT_THAT(AwaitSent(3), HasSubstr("team_" + *next->id));
}

TEST_F(TeamChatTest, WhatIsSentComesBackAndStaysInTheHistory) {
    Open();
    // These three are refused before anything is sent, which is why "héllo" below is still
    // envelope 2.
    Await(chat->SendTextMessageAsync(" \t"));
    Await(chat->RequestHelpAsync(0));
    Await(chat->SendHelpAsync(""));
    EXPECT_THAT(Hear(3),
                ElementsAre("Input Error: Message cannot be empty", "Input Error: Help request amount must be positive",
                            "Input Error: Target message ID is required"));

    Await(chat->SendTextMessageAsync("héllo"));
    Await(chat->RequestHelpAsync(5));
    EXPECT_EQ(AwaitSent(2), R"({"id":"UUID","type":"new_message","channel":"team_t1","payload":{"body":"héllo"}})");
    EXPECT_EQ(AwaitSent(3), R"({"id":"UUID","type":"request_help","channel":"team_t1","payload":{"requested":5}})");
    // The player's own messages are heard only as the backend returns them, each first as new and
    // then by its kind.
    EXPECT_THAT(Hear(4), ElementsAre("new 0000000002", "text 0000000002", "new 0000000003", "help 0000000003"));

    // A limit of 1 gives the latest message, the help request. Up to 100 before that one then give
    // only the text: the message named as the bound is not part of the page.
    const ChatMessages latest = Await(chat->GetHistoryAsync(1, std::nullopt));
    EXPECT_EQ(
        AwaitSent(4),
        R"({"id":"UUID","type":"history_requested","channel":"team_t1","payload":{"limit":1,"request_id":"UUID"}})");
    EXPECT_EQ(dynamic_cast<HelpMessage&>(*latest.at(0)).Max, 5);
    const ChatMessages older = Await(chat->GetHistoryAsync(100, latest[0]->ID));
    ASSERT_THAT(older, SizeIs(1));
    EXPECT_EQ(dynamic_cast<TextMessage&>(*older[0]).Text, "héllo");
    EXPECT_EQ(older[0]->Sender.id, MyId());
    // Both loaded messages were in the list already, and loading them again adds no doubles.
    EXPECT_THAT(Ids(), SizeIs(2));
}

TEST_F(TeamChatTest, HelpIsGivenOnceAndADenialStillTimesOut) {
    Open();
    // A team-mate asks, over a connection of their own.
    const std::string ann = As("ann", "/player")["social_id"].AsString();
    As("ann", "/team/join", R"({"team_id":"t1"})");
    Await(Team::AcceptJoinRequestAsync(ann));
    ChatClient mate(std::make_unique<PlatformWebSocketClient>());
    const std::string token = JwtHelper::GenerateJwtToken("ann", "quillstone", Slot<Identity>().gameSecret);
    Await(mate.ConnectAsync(SocialConst::ChatEp() + "/ws/tz?social_id=" + ann + "&token=" + token, ann));
    Await(mate.SendMessageAsync("team_t1", "request_help", Json::Object({{"requested", 2}}), true));
    PumpUntil([&] { return !chat->Messages().empty() && chat->Messages()[0]->Type == ChatMessageType::HELP; });
    const std::string id = Ids()[0];

    Node& caller = NewNode();
    StartTask(caller, chat->SendHelpAsync(id));
    // The node that owns the task is gone before any frame has run. The help must go out and be
    // counted all the same.
    caller.Destroy();
    PumpUntil([&] { return dynamic_cast<HelpMessage&>(*chat->Messages()[0]).IsHelpedByMe; });
    // Number 1 is the connect and number 2 the team-mate's own request, which reached the backend
    // over the other connection.
    EXPECT_THAT(AwaitSent(3),
                HasSubstr(R"("type":"send_help","channel":"team_t1","payload":{"target_message_id":")" + id));
    const auto& help = dynamic_cast<HelpMessage&>(*chat->Messages()[0]);
    EXPECT_EQ(help.Received, 1);
    EXPECT_THAT(help.Senders, ElementsAre(MyId()));
    EXPECT_TRUE(dynamic_cast<HelpMessage&>(*Await(chat->GetHistoryAsync(1)).at(0)).IsHelpedByMe);

    // Drops the events of the join and of the first help, so that the next one heard is the
    // refusal.
    heard.clear();
    StartTask(heard, chat->SendHelpAsync(id));
    EXPECT_THAT(Hear(1), ElementsAre("Request Denied: Already helped"));
    // The denial is reported but does not end the waiting send, which goes on until its
    // acknowledgment is ten seconds overdue and then reports a second error.
    RunSeconds(10.1);
    EXPECT_THAT(heard, ElementsAre("Send Error: Failed to send help. Reason: Server acknowledgment timed out"));
}

TEST_F(TeamChatTest, NoticesKeepTheListSortedAndFreeOfDoubles) {
    Open();
    // Of these seven notices only three are heard, with two events each. The repeated 5, the two
    // for another team's channel and number 7, whose payload does not fit its type, leave no
    // trace.
    Push("message_created", TextLine("5"));
    Push("message_created", TextLine("5"));
    Push("message_created", TextLine("6"), "team_other");
    Push("denied", R"({"reason":"no"})", "team_other");
    Push("message_created", R"({"id":"7","payload_type":"reward","payload":{"text_message":"wrong part"}})");
    Push("message_created", TextLine("3", "system-admin"));
    // An update for a message that the list does not have adds it in its sorted place, here
    // between 3 and 5. Receivers given as null are accepted.
    Push("message_updated",
         R"({"id":"4","sender":"s","sender_name":"Sam","sender_profile_picture":"2-0","created_at":8,"updated_at":9,)"
         R"("payload_type":"reward","payload":{"reward":{"reward_id":"r","max_receiver":2,"receivers":null}}})");
    EXPECT_THAT(Hear(6), ElementsAre("new 5", "text 5", "new 3", "text 3", "update 4", "reward 4"));
    ASSERT_THAT(Ids(), ElementsAre("3", "4", "5"));
    // Without a name in the notice the system's sender id serves as its name, while any other
    // sender, such as "s", is shown as Unknown.
    EXPECT_EQ(chat->Messages()[0]->Sender.name, "system-admin");
    EXPECT_EQ(chat->Messages()[2]->Sender.name, "Unknown");
    const auto& reward = dynamic_cast<RewardMessage&>(*chat->Messages()[1]);
    EXPECT_EQ(std::tuple(reward.Sender.name, reward.Sender.profilePicture, reward.CreatedAt, reward.UpdatedAt,
                         reward.RewardId, reward.MaxReceiver),
              std::tuple("Sam", "2-0", 8, 9, "r", 2));

    // Deleting an unknown id raises no event. It was pushed first, so it would have been heard
    // before "delete 4".
    Push("message_deleted", R"({"id":"unknown"})");
    Push("message_deleted", R"({"id":"4"})");
    EXPECT_THAT(Hear(1), ElementsAre("delete 4"));
    EXPECT_THAT(Ids(), ElementsAre("3", "5"));
}

TEST_F(TeamChatTest, ALeaderSeesJoinRequestsAndTeamChangesAreSignals) {
    using testing::StartsWith;
    Open();
    const auto ask = [&](const char* user) {
        const std::string id = As(user, "/player")["social_id"].AsString();
        As(user, "/team/join", R"({"team_id":"t1"})");
        EXPECT_THAT(Hear(2), ElementsAre(StartsWith("new join_request_" + id), StartsWith("request ")));
        return id;
    };
    const std::string ann = ask("ann");
    const std::string bob = ask("bob");
    // As text "z" sorts after "join_request_", and it also arrives later, yet it stands before
    // both: open join requests stay at the end of the list.
    Push("message_created", TextLine("z"));
    Hear(2);
    EXPECT_THAT(Ids(), ElementsAre("z", StartsWith("join_request_"), StartsWith("join_request_")));
    EXPECT_THAT(Await(chat->GetHistoryAsync()), SizeIs(2)) << "the pending requests, and not the notices of them";

    Await(Team::RejectJoinRequestAsync(bob));
    EXPECT_THAT(Hear(2), ElementsAre(StartsWith("new "), StartsWith("reject ")));
    // The rejection adds a message of its own and takes Bob's request away. The list is read only
    // when no request is out any more.
    Settle();
    ASSERT_THAT(Ids(), ElementsAre(testing::_, "z", StartsWith("join_request_" + ann)));
    EXPECT_EQ(dynamic_cast<JoinRejectMessage&>(*chat->Messages()[0]).TargetSocialId, bob);

    TeamManager::OnTeamJoined().Add(heard, [this] { heard.push_back("joined"); });
    TeamManager::OnTeamLeft().Add(heard, [this] { heard.push_back("left"); });
    chat->OnPlayerKicked.Add(heard, [this] { heard.push_back("kicked"); });
    Await(Team::AcceptJoinRequestAsync(ann));
    Await(TeamService::KickMemberAsync(ann));
    // These changes arrive as bare signals. Were they messages as well, "new" events would stand
    // among them.
    EXPECT_THAT(Hear(3), ElementsAre("joined", "kicked", "left"));
}

TEST_F(TeamChatTest, AHistoryLoadThatIsNotAnsweredIsCancelledAndFreesTheNext) {
    Open();
    // The fixture still holds the manager of the team just left, and its connection is still open.
    // The backend can therefore answer the load with a denial.
    Await(Team::LeaveAsync());
    StartTask(heard, [&]() -> Task {
        try {
            co_await chat->GetHistoryAsync();
        } catch (const Cancelled&) {
            heard.push_back("cancelled");
        }
    });
    // While one load is out a second does not wait for it, but comes back empty.
    EXPECT_THAT(Await(chat->GetHistoryAsync()), IsEmpty());
    EXPECT_THAT(Hear(1), ElementsAre("Request Denied: Not a member of this team"));
    // The denial was only reported; it is the timeout after ten seconds that ends the first load,
    // by throwing Cancelled into the waiting task.
    RunSeconds(10.1);
    EXPECT_THAT(Hear(1), ElementsAre("cancelled"));

    // No frame is run between this push and the next load, so the load takes the pushed page as
    // its answer. That it gets one shows that the cancelled load no longer blocks it, and the null
    // entry is skipped, leaving one message of two.
    Push("acked", R"({"payload_type":"HISTORY_DELIVERED","payload":{"messages":[null,)" + TextLine("1") + "]}}");
    EXPECT_THAT(Await(chat->GetHistoryAsync()), SizeIs(1));
    EXPECT_THAT(Ids(), ElementsAre("1"));
}

}  // namespace
}  // namespace qs::social
