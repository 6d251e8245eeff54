#pragma once
// ApiClass_: the soccer game's client of the game server, on "Online Root". Every request goes
// through getRequest (a GET tried up to three times, 30 s of game time each) and its reply goes to
// the handler registered under the name the request carries. One client serves the whole run: a
// scene load that builds another "Online Root" hands its scene objects to the kept client and the
// new one goes, so that a request in flight ends where it began.
//
// The handlers live with their flows, each file filling the table with a function of its own:
// api_account.cpp (the account), api_leaderboard.cpp (the boards, the record and the season),
// api_rooms.cpp (the rooms and the opponent search) and api_match_end.cpp (the result).
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "online/reply.h"

namespace game {
class MainScript;
namespace customization {
class Customization;
}
}  // namespace game

namespace online {

/// The settings of the online part in the config file.
inline constexpr const char* kGameServerSetting = "gameServer";       // scheme and host; empty: off
inline constexpr const char* kLeagueServerSetting = "leagueServer";   // the world-cup league's base
inline constexpr const char* kHashWindowSetting = "hashWindowStart";  // 0-32
inline constexpr const char* kDeviceSetting = "device";  // the device's name for the league and promotion

/// The game server's request path, before the action word.
inline constexpr std::string_view kImportPath = "/games/Ormalune/import/";

/// One parameter of a request address. Several values are joined by an unencoded ",", as
/// `user_ids` and `baskets` are; each value is percent-encoded on its own.
struct Param {
  std::string key;
  std::vector<std::string> values;
  Param(std::string k, std::string value) : key(std::move(k)), values{std::move(value)} {}
  Param(std::string k, std::vector<std::string> joined) : key(std::move(k)), values(std::move(joined)) {}
};

/// The address of an action: `base` + the import path + `action` + "&key=value" for each parameter,
/// in order. There is no "?".
std::string requestAddress(std::string_view base, std::string_view action, const std::vector<Param>& params);

class ApiClass_ : public eng::Cloneable<ApiClass_> {
 public:
  /// A reply handler: runs on the game thread when its request's reply has been parsed. A member
  /// the handler reads that is missing or of the wrong type throws BadReply from the reply's
  /// accessors, which ends that handler there.
  using Handler = std::function<void(ApiClass_&, const ReplyValue&)>;
  /// Told once a request has failed for good: its third try failed, or its handler could not read
  /// the reply. Not told of a reply that reached its handler, refusals included.
  using Failure = std::function<void()>;

  /// A try's game-clock time-out and the number of tries.
  static constexpr float kTryTimeout = 30;
  static constexpr int kTries = 3;
  /// The register button's longest nickname, in characters.
  static constexpr int kLongestNickname = 16;
  /// Entries of the three opponent lists.
  static constexpr std::size_t kOpponentSlots = 50;

  ApiClass_();

  // The last opponent list (rooms and the opponent search).
  int oppCount = 0;
  int selectedOpponentHomeArrayId = 0;
  std::vector<std::string> opponentName, opponentId, opponentScores;  // kOpponentSlots each

  /// The scene's objects the client drives, set up with the scene. A client kept across a load
  /// takes the new scene's set.
  struct Objects {
    eng::Ref<eng::Object> okButtonRed, okButtonGreen;  // the register button, disabled and enabled
    eng::Ref<eng::Object> connectServerLabel, connecttedServerLabel;  // "CONNECTING…", connected
    eng::Ref<eng::Object> nicknameField;                              // its label holds the nickname
    eng::Ref<eng::Object> validBar, validLabel;                       // the register screen's check
    eng::Ref<eng::Object> whichSeason, howManyDaysLeft;
    eng::Ref<eng::Object> myNick, myWinCount, myLossCount, myinfoPoint, myinfoRanking;
    eng::Ref<eng::Object> LPage;                                               // the full board's page
    std::vector<eng::Ref<eng::Object>> Lobjs, LNobjs, LSobjs, LWobjs, LLobjs;  // its ten rows
    eng::Ref<eng::Object> OnlineRootPanel, ConnectingToserverPanel, RegisterScreenPanel, LoggingScreenPanel;
    eng::Ref<eng::Object> endDummyBlue1, endDummyBlue2, endDummyRed1, endDummyRed2;
    eng::Ref<eng::Object> ONLINECOUNT_1, ONLINECOUNT_2, ONLINECOUNT_3;
    eng::Ref<eng::Object> netProblemDetectedLabel, netProblemDetectedCounter, netProblemResultLabel,
        netProblemDetectedBackButton;
    std::vector<eng::Ref<eng::Object>> nick_, puan_;  // the short board's seven rows
    eng::Ref<eng::Object> RematchRequestLabel, RematchRequestCounter, RematchResultLabel,
        RematchRequestBackButton, RematchRequestButton;
    std::vector<eng::Ref<eng::Object>> dummiesForMP;  // the figures of the opponent search
  } objects;
  /// The jersey component on "MainObj", found when the client is created.
  eng::Ref<game::customization::Customization> c;

  // Counts and pages.
  int ONLINECOUNT_1int = 0, ONLINECOUNT_2int = 0, ONLINECOUNT_3int = 0;
  int lastPage = 0, myCurrentlyRank = 0, myCurrentlyScore = 0, currentPage = 0;

  // The account flow.
  bool spamFlag = true;        // the register button may be pressed
  bool permissionFlag = true;  // a registration attempt may start
  bool doesRegisterRequired = false;

  void awake() override;
  /// The register button's look follows the nickname typed.
  void update() override;
  void regButtonEnabled();
  void regButtonDisabled();
  /// The text of `nicknameField`'s label (the field's typed text).
  std::string nicknameText() const;
  void setNickname(std::string text);
  /// Not empty, not the prompt, at most kLongestNickname characters; the server decides the rest.
  static bool nicknameAcceptable(std::string_view nickname);

  // The request layer.
  /// One request's try: `sayac` counts the tries from 0. The caller starts it (send does).
  eng::Sequence getRequest(std::string url, float timer, bool failed, std::string my_func, int sayac,
                           Failure onFailure = {});
  /// Starts the first try of a GET of `url` whose reply goes to the handler `my_func`.
  void send(std::string url, std::string my_func, Failure onFailure = {});
  /// Sends `action` with `params` to the game server; with no server set it sends nothing, says
  /// so once and reports the failure at once.
  void request(std::string_view action, const std::vector<Param>& params, std::string my_func,
               Failure onFailure = {});
  /// 32 lower-case hexadecimal digits of the MD5 of `s`.
  static std::string ComputeHash(std::string_view s);
  /// The request hash of `s` for the configured window's start.
  std::string requestHashOf(std::string_view s) const;
  /// The game server's base address from the config file, without a trailing "/"; empty: off.
  std::string serverBase() const;
  bool online() const { return !serverBase().empty(); }

  /// Registers a reply handler under its operation name; each flow file has one function that
  /// registers its handlers.
  void onReply(std::string name, Handler handler);
  /// Runs the handler named `my_func` with `reply`. False (and a debug line) when there is none,
  /// or when it could not read the reply.
  bool dispatch(const std::string& my_func, const ReplyValue& reply);

  /// The stored values every request carries.
  std::string storedHash() const;
  std::string storedUserId() const;
  std::string storedPhoneId() const;

  /// The client that serves the whole run: the first one made, kept across loads.
  static ApiClass_* of(const eng::Scene& scene);
  /// Takes the scene objects of a client built with a newer scene.
  void takeSceneObjects(const ApiClass_& newer);

  // The account (api_account.cpp).
  /// The entry to the online part: connects the device, then registers or logs it in.
  void startFake();
  /// The register button's action.
  void tryRegisterUsername();
  /// Clears the opponent-search display before a new opponent is shown.
  void resetAllData();
  eng::Sequence connectLabelChanger();
  eng::Sequence connectedLabelChanger();
  eng::Sequence connectServerCheck();
  eng::Sequence loginScreenChange();
  eng::Sequence loginScreenChangeDone();
  eng::Sequence validUserNameTest();
  eng::Sequence checkingnum();
  eng::Sequence spamFlagChange();
  eng::Sequence successRegisterEnd();
  /// Waits 0.3 s and deactivates `panel`; no flow uses it.
  eng::Sequence panelDeaktif(eng::Ref<eng::Object> panel);
  /// The replies of openGame: at the start (`connecting`), and after a registration.
  void openGameReply(const ReplyValue& reply, bool connecting);
  void userNickNameRegistration(const ReplyValue& reply);
  bool netVerified() const;

  // The boards, the record and the season (api_leaderboard.cpp).
  /// Asks for page `page` of the board, its reply to `handler`.
  void askBoard(int page, std::string handler);
  /// Asks for the player's record, its reply to `handler`.
  void askMyInfo(std::string handler);
  /// The short board and the record again (the online match's next match).
  void updateLastInfoStatus();
  /// The full board on the player's own page, and its next and previous pages.
  void LeaderBoardFullStart();
  void LeaderBoardFullStartNext();
  void LeaderBoardFullStartPrev();
  /// The replies: the short board (`logged`: `leaderBoard`, else `leaderBoard_2`), the full board,
  /// the record, the penalty and the season.
  void shortBoard(const ReplyValue& reply, bool logged);
  void fullBoard(const ReplyValue& reply);
  void getMyInfo(const ReplyValue& reply);
  void fillRecord(const ReplyValue& reply);
  void givePenaltyForLeavers(const ReplyValue& reply);
  void getSeasonInfo(const ReplyValue& reply);

  /// Opens the hub's server-error panel, where the scene has it.
  void serverErrorPanel();
  game::MainScript* hub() const;

 private:
  void registerHandlers();
  void openGame(const std::string& phoneId, std::string handler);
  /// A request about the player: user_id, phone_id and the hash.
  void askAboutMe(std::string_view action, std::string handler);
  eng::Sequence afterPenalty();
  /// The dotted text of `key` on `label`, a step each 0.65 s, started again by `name` at its end.
  eng::Sequence dotLoop(std::string name, std::string key, std::function<eng::Object*()> label);
  /// A refused, unreadable or lost openGame: the connecting panel goes, the server-error panel
  /// comes and Back may quit again.
  void openGameFailed();
  /// A refused, unreadable or lost saveName: another nickname may be tried.
  void registrationRefused();
  std::string pendingNickname_;  // the nickname of the attempt under way
  std::unordered_map<std::string, Handler> handlers_;
  bool kept_ = false;  // the client of the run, not one that handed over
};

// The flows' handler tables.
void registerAccountHandlers(ApiClass_& api);
void registerBoardHandlers(ApiClass_& api);
void registerRoomHandlers(ApiClass_& api);
void registerMatchEndHandlers(ApiClass_& api);

}  // namespace online
