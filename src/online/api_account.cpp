// The account: the entry to the online part (startFake), the device number drawn once, the
// connect, register and log-in screens with their dotted texts, the nickname's registration and
// the replies of openGame and saveName. The register button's look follows the nickname typed.
#include <spdlog/spdlog.h>

#include "customization/jersey_panel.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/utf8.h"
#include "online/api_class.h"
#include "online/api_match_end.h"
#include "online/online_widgets.h"
#include "soccer/main_script.h"

namespace online {

namespace {

// Serves as a marker as well as a text: connectServerCheck hands it to setNickname, which turns it
// into an empty field with a placeholder, and nicknameAcceptable refuses it as a name.
constexpr std::string_view kNicknamePrompt = "Enter a Nickname";
constexpr const char* kNetVerified = "NetVerified";
// A round of the four texts takes 4 x 0.65 = 2.6 s. loginScreenChangeDone also times its closing
// text by this step.
constexpr float kDotStep = 0.65f;
/// The device number's range: six digits, 999999 never drawn.
constexpr int kFirstPhoneId = 100000, kPastLastPhoneId = 999999;
const glm::vec4 kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

/// The four texts of a dotted loop: one, two and three dots, then none, padded to one length.
std::string dotted(const std::string& words, int step) {
  static constexpr std::array<const char*, 4> kDots{".  ", ".. ", "...", "   "};
  return words + kDots[std::size_t(step % 4)];
}

}  // namespace

// The register button.

std::string ApiClass_::nicknameText() const {
  eng::Object* field = objects.nicknameField.get();
  if (!field) return {};
  if (const auto* input = field->get<eng::TextInput>()) return input->text;
  const eng::Label* label = field->getInChildren<eng::Label>(true);
  return label ? label->text() : std::string();
}

void ApiClass_::setNickname(std::string text) {
  eng::Object* field = objects.nicknameField.get();
  if (!field) return;
  if (auto* input = field->get<eng::TextInput>()) {
    // The prompt is the field's placeholder, in the player's language: typing starts on an empty
    // field.
    if (text == kNicknamePrompt) {
      input->placeholder = say(scene(), "online.register.placeholder");
      text.clear();
    }
    input->text = std::move(text);
    return;
  }
  setText(field, std::move(text), true);
}

// The length is counted in characters, not bytes: sixteen letters of two bytes each make 32 bytes
// and still pass.
bool ApiClass_::nicknameAcceptable(std::string_view nickname) {
  return !nickname.empty() && nickname != kNicknamePrompt &&
         eng::utf8::length(nickname) <= std::size_t(kLongestNickname);
}

void ApiClass_::update() {
  // A client that handed its objects over to the kept one must not drive the button as well.
  if (!kept_) return;
  nicknameAcceptable(nicknameText()) ? regButtonEnabled() : regButtonDisabled();
  // A developer key: the network-problem panel, as if the connection had dropped.
  if (const eng::Input* input = scene().services().input; input && input->keyDown("K"))
    netProblemDetectedNumMine(*this, scene().clock().timeScale);
}

void ApiClass_::regButtonEnabled() {
  setActive(objects.okButtonRed, false);
  setActive(objects.okButtonGreen, true);
}

void ApiClass_::regButtonDisabled() {
  setActive(objects.okButtonGreen, false);
  setActive(objects.okButtonRed, true);
}

// The online start.

bool ApiClass_::netVerified() const {
  return scene().services().store->getString("netStatus_") == kNetVerified;
}

// Runs only as far as the openGame request. The reply carries the flow on: openGameReply starts
// connectedLabelChanger, which starts connectServerCheck, which opens the register or the log-in
// screen. Without a verified network only the error panel comes up, and no stored value changes.
void ApiClass_::startFake() {
  game::MainScript* m = hub();
  eng::Store& store = *scene().services().store;
  if (!netVerified()) {
    // With no server set the same panel says that the online part is off.
    if (m) {
      if (eng::Object* text = below(m->objects.firstnetworkErrorPanelObj.get(), "Message"))
        if (auto* label = text->get<eng::Label>())
          label->setKey(online() ? "online.noInternet" : "online.off");
      m->firstconnectionErrorFirstIn();
    }
    return;
  }
  // Back is blocked while the flow runs. openGameFailed, loginScreenChangeDone and
  // successRegisterEnd allow it again, so a new way out of the flow has to do so too.
  if (m) m->panels.escCanClickable = false;
  setActive(objects.OnlineRootPanel, true);
  setActive(objects.ConnectingToserverPanel, true);
  fade(scene(), scene().find("ConnectingToserver"), 1, 0.1f);
  // A second start shows the connecting text again, not the connected one of the first.
  fade(scene(), objects.connectServerLabel.get(), 1, 0);
  fade(scene(), objects.connecttedServerLabel.get(), 0, 0);
  // Both sequences of an earlier start are stopped first; otherwise a late connectedLabelChanger
  // would swap the texts and open the next screen in the middle of this start.
  stopSequence("connectedLabelChanger");
  stopSequence("connectLabelChanger");
  startSequence("connectLabelChanger", connectLabelChanger());

  const int firstTimeOpen = store.getInt("firstTimeOpen");
  if (firstTimeOpen == 0) {
    doesRegisterRequired = true;
    // The upper bound is exclusive, so the draw gives 100000 to 999998. The number and its hash
    // are stored before openGame is called, because the request takes its hash from the store.
    const int drawn = scene().random().range(kFirstPhoneId, kPastLastPhoneId);
    store.setString("phone_id", std::to_string(drawn));
    store.setString("currentHash", requestHashOf(store.getString("phone_id")));
    openGame(store.getString("phone_id"), "firstRegistrationForRegister");
    // Set without waiting for the reply: if the request fails, the next start takes the other
    // branch and sends the same number again instead of drawing a new one.
    store.setInt("firstTimeOpen", 1);
  } else if (firstTimeOpen == 1) {
    doesRegisterRequired = false;
    // A registered player is known to the server by the joined id that userNickNameRegistration
    // stores, an unregistered one by the device number alone. Either goes out as the phone_id
    // parameter.
    const bool registered = store.getInt("alreadyRegisteredAsUser") == 1;
    openGame(store.getString(registered ? "myRUserID" : "phone_id"), "firstRegistrationForRegister");
  }
}

// The handler's name tells the two uses apart: firstRegistrationForRegister goes on to the next
// screen, firstRegistrationForLogin does not. A request that fails for good ends in openGameFailed
// for both.
void ApiClass_::openGame(const std::string& phoneId, std::string handler) {
  request("openGame", {{"phone_id", phoneId}, {"hash", storedHash()}}, std::move(handler),
          [this] { openGameFailed(); });
}

// Reached from a refused reply as well as from a lost request. Both label sequences are stopped,
// so that neither goes on writing or opens a screen behind the error panel.
void ApiClass_::openGameFailed() {
  stopSequence("connectLabelChanger");
  stopSequence("connectedLabelChanger");
  fade(scene(), scene().find("ConnectingToserver"), 0, 0.3f);
  if (game::MainScript* m = hub()) {
    m->panelDeaktif(objects.ConnectingToserverPanel.get());
    m->serverErrorOccurredFirstIn();
    m->panels.escCanClickable = true;
  }
}

// One round of the dotted text, which then starts the next round under the same name. That name
// must be the one the caller started the sequence with, or stopSequence would end the first round
// and miss the later ones. The parameters are taken by value because they must live on in the
// coroutine across its waits.
eng::Sequence ApiClass_::dotLoop(std::string name, std::string key, std::function<eng::Object*()> label) {
  const std::string words = say(scene(), key);
  for (int step = 0; step < 4; ++step) {
    // The label is looked up at each step and not kept, since a scene load can replace the
    // client's objects while the loop runs.
    setText(label(), dotted(words, step));
    co_await eng::seconds(kDotStep);
  }
  startSequence(name, dotLoop(name, key, label));
}

eng::Sequence ApiClass_::connectLabelChanger() {
  return dotLoop("connectLabelChanger", "online.connecting",
                 [this] { return objects.connectServerLabel.get(); });
}

// Only a status of 1 is a success. A reply without a readable status throws out of the handler,
// and the request's failure callback then runs openGameFailed instead.
void ApiClass_::openGameReply(const ReplyValue& reply, bool connecting) {
  if (reply["status"].integer() != 1) {
    spdlog::debug("giris yaparken sorun oldu.");
    openGameFailed();
    return;
  }
  spdlog::debug("Server oyun açma isteği onaylandi.");
  // After a registration the player is already past the connecting screen, so the label change and
  // the screen it leads to are left out.
  if (connecting) startSequence("connectedLabelChanger", connectedLabelChanger());
  // userNickNameRegistration sets this key before it sends its own openGame, so a newly registered
  // player gets the board and the record here too.
  if (scene().services().store->getInt("alreadyRegisteredAsUser") == 1) {
    askBoard(1, "leaderBoard");
    askMyInfo("getMyInfo");
  } else {
    spdlog::debug("Üyelik açılması gerekli.");
  }
}

eng::Sequence ApiClass_::connectedLabelChanger() {
  co_await eng::seconds(1.5f);
  stopSequence("connectLabelChanger");
  fade(scene(), objects.connectServerLabel.get(), 0, 0.15f);
  co_await eng::seconds(0.1f);
  fade(scene(), objects.connecttedServerLabel.get(), 1, 0.15f);
  co_await eng::seconds(1.2f);
  setActive(objects.ConnectingToserverPanel, true);
  fade(scene(), scene().find("ConnectingToserver"), 0, 0.3f);
  co_await eng::seconds(0.05f);
  startSequence("connectServerCheck", connectServerCheck());
}

eng::Sequence ApiClass_::connectServerCheck() {
  co_await eng::seconds(0.2f);
  game::MainScript* m = hub();
  // The flag covers the first start on a device. The empty user id covers a later start by a
  // player who never finished registering: startFake has cleared the flag by then, but the
  // register screen is still needed.
  if (doesRegisterRequired || scene().services().store->getString("myUserID").empty()) {
    setActive(objects.ConnectingToserverPanel, true);
    if (m) {
      m->firstRegisterOpen();
    } else {
      setActive(objects.RegisterScreenPanel, true);
    }
    fade(scene(), scene().find("RegisterScreen"), 1, 0.3f);
    setText(objects.validLabel, say(scene(), "online.checking") + ".");
    eng::Object* status = scene().find("statusregLabel_");
    tint(scene(), status, kWhite, 0.1f);
    setText(status, say(scene(), "online.register.prompt"));
    setNickname(std::string(kNicknamePrompt));
  } else {
    setActive(objects.LoggingScreenPanel, true);
    fade(scene(), scene().find("LoggingScreen"), 1, 0.15f);
    // The two run side by side: the first loops the dots without end, and the second stops it by
    // name and closes the screen.
    startSequence("loginScreenChange", loginScreenChange());
    startSequence("loginScreenChangeDone", loginScreenChangeDone());
  }
}

eng::Sequence ApiClass_::loginScreenChange() {
  return dotLoop("loginScreenChange", "online.loggingIn", [this] { return scene().find("ldslds"); });
}

// The dots run for 3.2 s, into their second round of 2.6 s. The closing text then stands for two
// steps, so the screen starts to fade 3.2 + 0.65 + 0.65 = 4.5 s after the start.
eng::Sequence ApiClass_::loginScreenChangeDone() {
  co_await eng::seconds(3.2f);
  stopSequence("loginScreenChange");
  setText(scene().find("ldslds"), say(scene(), "online.loggedIn"));
  co_await eng::seconds(kDotStep);
  setText(scene().find("ldslds"), say(scene(), "online.loggedIn"));
  co_await eng::seconds(kDotStep);
  setActive(objects.LoggingScreenPanel, true);
  fade(scene(), scene().find("LoggingScreen"), 0, 0.15f);
  spdlog::debug("login done");
  // The network is tested again, since its status may have changed during the waits.
  if (netVerified())
    if (game::MainScript* m = hub()) {
      m->MuliplayerMenuIn();
      m->panels.escCanClickable = true;
    }
}

// Registration.

void ApiClass_::tryRegisterUsername() {
  // Two locks guard an attempt. spamFlag opens again by itself after 0.75 s, while permissionFlag
  // stays shut until registrationRefused opens it, so a second press cannot start another attempt
  // while one is waiting for its reply.
  if (!spamFlag || !permissionFlag) return;
  spamFlag = permissionFlag = false;
  // The nickname is the one pressed: what is typed meanwhile is another attempt's.
  pendingNickname_ = nicknameText();
  startSequence("spamFlagChange", spamFlagChange());
  startSequence("validUserNameTest", validUserNameTest());
}

eng::Sequence ApiClass_::spamFlagChange() {
  co_await eng::seconds(0.75f);
  spamFlag = true;
}

eng::Sequence ApiClass_::validUserNameTest() {
  fade(scene(), objects.validBar.get(), 1, 0.15f);
  // Ends the dots of an earlier attempt before new ones start on the same label.
  stopSequence("checkingnum");
  startSequence("checkingnum", checkingnum());
  // The check shows for 2 to 5 s before the request is even sent. The name sent is the one kept at
  // the press, not what the field holds by now.
  co_await eng::seconds(scene().random().range(2.0f, 5.0f));
  request("saveName", {{"username", pendingNickname_}, {"hash", storedHash()}}, "userNickNameRegistration",
          [this] { registrationRefused(); });
  co_await eng::seconds(0.15f);
  fade(scene(), objects.validBar.get(), 0, 0.15f);
}

eng::Sequence ApiClass_::checkingnum() {
  return dotLoop("checkingnum", "online.checking", [this] { return objects.validLabel.get(); });
}

void ApiClass_::userNickNameRegistration(const ReplyValue& reply) {
  if (reply["status"].integer() != 1) {
    registrationRefused();
    return;
  }
  const std::string userId = reply["user_id"].text();
  eng::Store& store = *scene().services().store;
  if (game::MainScript* m = hub()) m->panels.firstRegistertoMultiplayer = false;
  spdlog::debug("kayit onaylandi ve id = {}", userId);
  store.setString("myUserID", userId);
  // User id 42 on device 123456 becomes 42_123456. This joined id is what later starts send and
  // what the hash below is made from, so it has to be stored first.
  store.setString("myRUserID", userId + "_" + store.getString("phone_id"));
  store.setString("myUserNickName", pendingNickname_);
  startSequence("successRegisterEnd", successRegisterEnd());
  setText(objects.validLabel, say(scene(), "online.succeeded"));
  // Must be set before the openGame below is answered, because openGameReply reads it to decide
  // whether to ask for the board and the record.
  store.setInt("alreadyRegisteredAsUser", 1);
  eng::Object* status = scene().find("statusregLabel_");
  const std::string pad(11, ' ');
  setText(status, pad + say(scene(), "online.register.done") + pad);
  tint(scene(), status, kGreen, 0.1f);
  // The hash stored so far belongs to the device number alone. It is replaced before openGame,
  // which sends the stored hash along with the new id.
  store.setString("currentHash", requestHashOf(store.getString("myRUserID")));
  openGame(store.getString("myRUserID"), "firstRegistrationForLogin");
  stopSequence("checkingnum");
}

// Serves a refusal by the server and a request lost for good alike. Opening permissionFlag at the
// end is what lets the player try another name.
void ApiClass_::registrationRefused() {
  spdlog::debug("kayıt olurken sorun oldu");
  stopSequence("checkingnum");
  setText(objects.validLabel, say(scene(), "online.error"));
  eng::Object* status = scene().find("statusregLabel_");
  tint(scene(), status, kRed, 0.1f);
  setText(status, say(scene(), "online.register.failed"));
  permissionFlag = true;
}

// The wait leaves the success text readable for a second before the register screen fades out.
eng::Sequence ApiClass_::successRegisterEnd() {
  co_await eng::seconds(1);
  setActive(objects.RegisterScreenPanel, true);
  fade(scene(), scene().find("RegisterScreen"), 0, 0.15f);
  if (game::MainScript* m = hub()) {
    // Back may quit again, as after a log-in.
    m->panels.escCanClickable = true;
    if (netVerified()) m->MuliplayerMenuIn();
  }
}

void ApiClass_::resetAllData() {
  if (game::MainScript* m = hub()) m->panels.escCanClickable = false;
  for (const char* name :
       {"RedNickSearchingPlayer_mp", "RedNickSearchingPlayer_mpS", "RedRank_mp", "RedRank_mpS",
        "BlueNickSearchingPlayer_mp", "BlueNickSearchingPlayer_mpS", "BlueRank_mp", "BlueRank_mpS"})
    setText(scene().find(name), std::string());
  using game::customization::dressFigure, game::customization::jerseyWearer;
  // Without a jersey component this is an empty list. The conditional yields a temporary, which
  // the reference keeps alive to the end of the function.
  const auto& blueJerseys = c ? c->formalar[0] : std::vector<eng::TexturePtr>{};
  // The figures wear the jersey at index 1, so the list needs at least two entries; with fewer
  // they keep what they have on.
  if (blueJerseys.size() > 1)
    for (const char* name :
         {"mpBluePlayer2Dummy", "mpBluePlayer1Dummy", "mpRedPlayer2Dummy", "mpRedPlayer1Dummy"})
      dressFigure(jerseyWearer(scene().find(name)), blueJerseys[1]);
  if (eng::Object* button = objects.RematchRequestButton.get()) {
    if (auto* press = button->get<eng::Button>()) press->clickArea = true;
    if (auto* sprite = button->get<eng::Sprite>()) sprite->colour = {1, 1, 1, 1};
  }
}

eng::Sequence ApiClass_::panelDeaktif(eng::Ref<eng::Object> panel) {
  co_await eng::seconds(0.3f);
  setActive(panel, false);
}

void registerAccountHandlers(ApiClass_& api) {
  // Replies are matched to handlers by these strings alone. They must equal the names that
  // startFake, userNickNameRegistration and validUserNameTest give their requests, or dispatch
  // finds no handler and the reply is dropped.
  api.onReply("firstRegistrationForRegister",
              [](ApiClass_& a, const ReplyValue& reply) { a.openGameReply(reply, true); });
  api.onReply("firstRegistrationForLogin",
              [](ApiClass_& a, const ReplyValue& reply) { a.openGameReply(reply, false); });
  api.onReply("userNickNameRegistration",
              [](ApiClass_& a, const ReplyValue& reply) { a.userNickNameRegistration(reply); });
  // Named by no request.
  struct Plain {
    const char* name;
    const char* done;
    const char* failed;
  };
  // Each handler captures its entry by copy, since the list ends with the loop while the handlers
  // stay in the client's table.
  for (const Plain& p :
       {Plain{"changeNickNameUser", "username degistirilme onaylandi", "username degistirirken sorun oldu"},
        Plain{"mailRegister", "mail kaydi onaylandi", "mail kaydedilirken sorun oldu"},
        Plain{"testdatapost", "data yollandi", "data yollanirken fail"}})
    api.onReply(p.name, [p](ApiClass_&, const ReplyValue& reply) {
      spdlog::debug("{}", reply["status"].integer() == 1 ? p.done : p.failed);
    });
  api.onReply("lead_2", [](ApiClass_&, const ReplyValue& reply) {
    if (reply["status"].integer() != 1) return;
    spdlog::debug("gettime geldi");
    spdlog::debug("{}", reply["tarih"].text());
  });
}

}  // namespace online
