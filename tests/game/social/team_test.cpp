/*
 * Drives the client's team and inbox calls against a backend that the test steers: As acts there
 * for other users, Force sets a reply for a path, and Sent gives back the body that the client
 * sent. The fixture registers a player and notes team events in the order they are raised. The
 * tests follow a leader through a team's life, a player from search to acceptance letter, replies
 * with gaps or errors, and a join whose caller is destroyed. Request bodies are compared as text,
 * so the order of JSON fields counts.
 */
#include "game/social/client/inbox/inbox.h"
#include "game/social/client/request/social_exception.h"
#include "game/social/client/team/team_manager.h"
#include "game/social/social_test.h"
#include "services/publisher/analytics.h"

namespace qs::social {
namespace {

class TeamTest : public SocialTest {
protected:
    // The handlers are added after Register, so events holds nothing that registering the player
    // might raise.
    TeamTest() {
        Register();
        TeamManager::OnTeamCreated().Add(listener_, [this] { events.push_back("created"); });
        TeamManager::OnTeamJoined().Add(listener_, [this] { events.push_back("joined"); });
        TeamManager::OnTeamLeft().Add(listener_, [this] { events.push_back("left"); });
    }

    // Creates the team on the backend as another user, past the client's TeamManager, so no
    // "created" event is noted. A capacity of 2 leaves room for one player beside the creator.
    std::string CreateAs(const std::string& user, const std::string& name, int type, int level) {
        const auto settings = fmt::format(
            R"({{"name":"{}","badge":0,"capacity":2,"required_level":{},"team_type":{}}})", name, level, type);
        return As(user, "/team/create", settings)["team_id"].AsString();
    }

    /// "message: cause" of the error that the task ends with.
    template <class Error, class T>
    std::string FailureOf(TaskOf<T> task) {
        // An Error with no nested cause also ends in "no failure", because rethrow_if_nested then
        // does nothing. An exception of another type leaves the helper and fails the test.
        try {
            Await(std::move(task));
        } catch (const Error& error) {
            try {
                std::rethrow_if_nested(error);
            } catch (const std::exception& cause) {
                return fmt::format("{}: {}", error.what(), cause.what());
            }
        }
        return "no failure";
    }

    Texts events;

private:
    // Declared after events and so destroyed before it: the list that the handlers write to
    // outlives their listener.
    Object listener_;
};

TEST_F(TeamTest, ALeaderRunsAClosedTeam) {
    const auto team = Await(TeamManager::CreateTeam("Rocks", 4, "We roll", TeamType::CLOSED, 2));
    // The capacity of 50 is not among the arguments of CreateTeam; the client adds it.
    EXPECT_EQ(Sent("/team/create"),
              R"({"badge":4,"capacity":50,"name":"Rocks","required_level":2,"team_type":1,"description":"We roll"})");
    EXPECT_TRUE(team->IsMember());
    EXPECT_EQ(Await(TeamManager::GetMyTeamId()), team->id);

    // The team is closed, so these joins leave requests that the leader must answer. Ann asks
    // first and is expected at asking[0], bob at asking[1].
    for (const char* user : {"ann", "bob"}) As(user, "/team/join", R"({"team_id":")" + *team->id + "\"}");
    const std::vector<TeamMember> asking = Await(Team::GetJoinRequestsAsync());
    ASSERT_THAT(asking, SizeIs(2));
    const TeamMember& ann = asking[0];
    EXPECT_TRUE(Await(Team::AcceptJoinRequestAsync(ann.id)));
    EXPECT_TRUE(Await(Team::RejectJoinRequestAsync(asking[1].id)));
    // Fetches the team anew on each call, so the role comes from the backend and not from the copy
    // in ann. Index 1 is ann, who follows the leader.
    const auto annsRole = [&] { return Await(TeamManager::GetTeam(*team->id))->members.at(1).role; };
    EXPECT_TRUE(Await(ann.PromoteMemberAsync()));
    EXPECT_EQ(annsRole(), TeamMemberRole::COLEADER);
    EXPECT_TRUE(Await(ann.DemoteMemberAsync()));
    EXPECT_EQ(annsRole(), TeamMemberRole::MEMBER);

    // The values are name, description, capacity, required level, type and badge, as the body
    // below shows: 9 is the capacity, 1 the level and 5 the badge.
    EXPECT_TRUE(Await(team->UpdateTeamInfoAsync({"Stones", "", 9, 1, TeamType::OPEN, 5})));
    EXPECT_EQ(Sent("/team/update"),
              R"({"badge":5,"capacity":9,"description":"","name":"Stones","required_level":1,"team_type":0})");
    EXPECT_EQ(Sent("/team/reject"), R"({"target_social_id":")" + asking[1].id + "\"}");
    // The object from CreateTeam is itself brought up to date. Its size is 2, the leader and ann,
    // since bob was rejected.
    EXPECT_EQ(std::tuple(team->name, team->capacity, team->size), std::tuple("Stones", 9, 2));
    EXPECT_TRUE(Await(team->KickMemberAsync(ann)));
    EXPECT_THAT(team->members, SizeIs(1));
    for (const char* path : {"/team/accept", "/team/promote_member", "/team/demote_member", "/team/kick_member"}) {
        EXPECT_EQ(Sent(path), R"({"target_social_id":")" + ann.id + "\"}");
    }

    EXPECT_TRUE(Await(Team::IncrementStatAsync(3, "walls")));
    EXPECT_EQ(Sent("/team/stat/increment"), R"({"incr_val":3,"stat_meta_id":"walls"})");
    EXPECT_EQ(Await(TeamManager::GetTeam(*team->id))->TeamStat->CurrentObjectives.at(0).Value, 3);
    EXPECT_TRUE(Await(Team::LeaveAsync()));
    EXPECT_EQ(Await(TeamManager::GetMyTeamId()), "");
    // The list is exact: accepting, promoting, updating and kicking raise none of the three
    // events.
    EXPECT_THAT(events, ElementsAre("created", "joined", "left"));
}

TEST_F(TeamTest, APlayerFindsTeamsAsksToJoinAndHearsByLetter) {
    const std::string closed = CreateAs("ann", "Closed Club", 1, 0);
    CreateAs("bob", "Veterans", 0, 7);
    // The player is at level 0, so the suggestions leave out Veterans, which requires level 7.
    EXPECT_THAT(Await(TeamManager::SuggestedTeams()), SizeIs(1));
    EXPECT_EQ(Sent("/team/suggest"), R"({"level":0})");
    Analytics::LevelStarted(7, "");
    EXPECT_THAT(Await(TeamManager::Search("")), SizeIs(2));

    // The search ignores case: "club" finds "Closed Club".
    const auto team = Await(TeamManager::Search("club")).at(0);
    EXPECT_EQ(Sent("/team/search"), R"({"search":"club"})");
    EXPECT_TRUE(Await(team->JoinAsync()));
    EXPECT_EQ(Sent("/team/join"), R"({"team_id":")" + closed + "\"}");
    // Asking to join a closed team succeeds without making the player a member. The list already
    // has two entries, so its size must not be read as proof of membership; IsMember tells.
    EXPECT_THAT(team->members, SizeIs(2));
    EXPECT_FALSE(team->IsMember());
    EXPECT_THAT(Await(TeamManager::GetMyJoinRequests()), ElementsAre(closed));

    As("ann", "/team/accept", R"({"target_social_id":")" + MyId() + "\"}");
    EXPECT_EQ(Await(TeamManager::GetMyTeamId()), closed);
    // The first member is ann, who leads the team. A refused kick comes back as false with a
    // warning, not as an exception.
    EXPECT_FALSE(Await(team->KickMemberAsync(team->members[0])));
    EXPECT_TRUE(HasWarning("[TeamService] Error kicking member: Error 403: Not allowed"));

    const InboxItem letter = Await(InboxManager::GetInbox()).at(0);
    EXPECT_EQ(letter.SenderSocialId, team->members[0].id);
    EXPECT_TRUE(Await(InboxManager::MarkAsRead(letter.Id)));
    EXPECT_EQ(Sent("/inbox/mark_as_read"), fmt::format(R"({{"id":{}}})", letter.Id));
    // A letter that has been read is no longer listed, and marking it a second time gives false.
    EXPECT_THAT(Await(InboxManager::GetInbox()), IsEmpty());
    EXPECT_FALSE(Await(InboxManager::MarkAsRead(letter.Id)));

    const std::string items = R"([{"id":1,"owner_social_id":"o","sender_social_id":"s","sender_player_info":null,)"
                              R"("metadata":"m","created_at":"t"}])";
    // Status 201 is taken as success, just as 200 is. Writing the items back as JSON shows that no
    // field is lost, the null player info included.
    Force("/inbox/get", 201, R"({"items":)" + items + "}");
    EXPECT_EQ(ToJsonText(Await(InboxManager::GetInbox())), items);
}

TEST_F(TeamTest, EveryMemberOfATeamReplyIsRead) {
    // The numbers run from 1 to 16 with few repeats, so a value read into the wrong field shows up
    // when the reply is written back.
    const std::string record =
        R"({"badge":1,"capacity":2,"description":"d","name":"n","required_level":3,"server_id":4,"size":5,"stars":6,)"
        R"("team_id":"t","team_members":[{"helps":7,"player_info":{"player_name":"p","profile_picture":"1-0",)"
        R"("status":8,"badge":9,"country":"c","level":"10"},"role":7,"score":11,"social_id":"s","team_id":"t"}],)"
        R"("team_type":1,"weekly_helps":12,"online_count":13,"country":"c","team_stat":{"previous_stats":[],)"
        R"("current_stats":[{"id":"i","name":"n","description":"d","value":14,"goal":15,"end_date":16}]}})";
    Force("/team/detail", 201, record);
    const TeamReply reply = Await(TeamService::GetTeamAsync("t"));
    EXPECT_EQ(Sent("/team/detail"), R"({"team_id":"t"})");
    EXPECT_EQ(ToJsonText(reply), record);

    const auto team = TeamService::FromTeamResponse(reply);
    EXPECT_THAT(team->GetTeamMembers(), IsEmpty()) << "7 is no member's role";
    // The update takes the new name but keeps the team's own id, "t", and the count of 13, which
    // this response does not set.
    TeamService::UpdateFromResponse(TeamResponse{.Name = "new", .TeamId = "other"}, *team);
    EXPECT_EQ(std::tuple(*team->id, team->name, team->count, team->members.size()), std::tuple("t", "new", 13, 0u));
}

TEST_F(TeamTest, HolesInRepliesFailTheConversionOrReadAsEmpty) {
    for (const char* body :
         {"", "null", R"({"team_id":"t","team_members":[null]})", R"({"team_id":"t","team_members":[{}]})"}) {
        SCOPED_TRACE(body);
        // A forced reply serves one request, so the body is set again for the join. The lookup
        // turns it into a team without an id, while the join throws.
        Force("/team/detail", 200, body);
        const auto placeholder = Await(TeamManager::GetTeam("t"));
        EXPECT_FALSE(placeholder->id || placeholder->IsMember());
        Force("/team/join", 200, body);
        EXPECT_THROW(Await(placeholder->JoinAsync()), std::runtime_error);
    }
    for (const char* body : {"", "[null]"}) {
        for (const char* path : {"/team/suggest", "/team/join_requests", "/team/player_join_requests"})
            Force(path, 200, body);
        EXPECT_THAT(Await(TeamManager::SuggestedTeams()), IsEmpty());
        EXPECT_THAT(Await(Team::GetJoinRequestsAsync()), IsEmpty());
        EXPECT_THAT(Await(TeamManager::GetMyJoinRequests()), IsEmpty());
    }
    // A null member list is accepted, unlike a list that holds a null member.
    Force("/team/detail", 200, R"({"team_id":"t","team_members":null})");
    EXPECT_EQ(Await(TeamManager::GetTeam("t"))->id, "t");
    Force("/inbox/get", 200, "{}");
    EXPECT_THAT(Await(InboxService::GetInboxAsync()), IsEmpty());
}

TEST_F(TeamTest, FailuresCarryTheirCause) {
    // The code and text in the error come from the body when it has them: status 4002 with
    // error_code 12 reads "Error 12". Without a body, 500 gives code 0, and 204 gives an empty
    // cause.
    const std::pair<Fault, std::string> cases[] = {
        {{.status = 4002, .body = R"({"error_code":12,"msg":"not allowed"})"}, "Error 12: not allowed"},
        {{.status = 500}, "Error 0: Error code is null"},
        {{.status = 204}, ""},
    };
    for (const auto& [fault, cause] : cases) {
        Backend().Force("/team/join", fault);
        EXPECT_EQ(FailureOf<TeamOperationException>(TeamService::JoinTeamAsync("t1")),
                  "Failed to join team t1: " + cause);
        Backend().Force("/inbox/get", fault);
        EXPECT_EQ(FailureOf<InboxOperationException>(InboxService::GetInboxAsync()),
                  "Failed to retrieve inbox: " + cause);
    }
    EXPECT_THAT(events, IsEmpty());

    // The status alone decides here; the body is not JSON and does no harm.
    Force("/inbox/mark_as_read", 201, "not read");
    EXPECT_TRUE(Await(InboxManager::MarkAsRead(1)));
    EXPECT_TRUE(Await(TeamManager::IsUserOnline()));
    SetOnline(false);
    EXPECT_FALSE(Await(TeamManager::IsUserOnline()));
    // Offline, the team id reads as empty, the same as for a player without a team, whereas
    // creating a team throws.
    EXPECT_EQ(Await(TeamManager::GetMyTeamId()), "");
    EXPECT_THROW(Await(TeamManager::CreateTeam("Rocks", 0, "", TeamType::OPEN, 0)), TeamOperationException);
}

TEST_F(TeamTest, AJoinIsAnnouncedAlsoWhenItsCallerHasGone) {
    const auto team = Await(TeamManager::GetTeam(CreateAs("ann", "Open House", 0, 0)));
    Node& caller = NewNode();
    StartTask(caller, [&]() -> Task { co_await team->JoinAsync(); });
    // The node that owns the task goes before the reply is in. The join must still finish, update
    // the team and raise its event.
    caller.Destroy();
    Settle();
    EXPECT_THAT(events, ElementsAre("joined"));
    EXPECT_TRUE(team->IsMember());
}

}  // namespace
}  // namespace qs::social
