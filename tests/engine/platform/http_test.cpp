/*
 * Runs an Http client against a loopback server in the same process, whose replies depend on the
 * request path, and checks what the callbacks receive. Requests only start in get() or postForm();
 * the tests then drive them with poll() or drain() and expect the callbacks there, writing to
 * locals captured by reference. The server works on its own threads, so its request list and
 * hang-up count are waited for in bounded loops of short sleeps. Where a test has both, the server
 * is declared first and so outlives the client.
 */
#include "engine/platform/http.h"

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "contains.h"
#include "local_http_server.h"

namespace {

using eng::Http;
using eng::HttpReply;
using test::LocalHttpServer;

constexpr int kMostFrames = 2000;  // a bounded game loop: 2000 polls, 5 ms apart

/// What the test server answers for each path.
LocalHttpServer::Answer answer(const test::SeenRequest& request) {
  // The whole target is compared, so a path with a query string added would fall through to the
  // 500 at the end.
  if (request.target == "/hello") return {LocalHttpServer::reply(200, "hi there")};
  if (request.target == "/missing") return {LocalHttpServer::reply(404, "no")};
  if (request.target == "/moved") return {LocalHttpServer::reply(302, "", "Location: /hello\r\n")};
  // This redirect and the next leave HTTP. A client that followed this one could succeed by
  // reading a local file, so the tests want an error that names the scheme.
  if (request.target == "/to-file")
    return {LocalHttpServer::reply(302, "", "Location: file:///etc/hostname\r\n")};
  if (request.target == "/to-ftp")
    return {LocalHttpServer::reply(302, "", "Location: ftp://127.0.0.1/x\r\n")};
  // There is no status line here, so the server cannot parse it as a reply and writes the bytes to
  // the socket unchanged.
  if (request.target == "/garbage") return {"this is not HTTP at all\r\n\r\n"};
  if (request.target == "/echo") return {LocalHttpServer::reply(200, request.body)};
  if (request.target == "/held") return {LocalHttpServer::reply(200, "late"), /*held=*/true};
  return {LocalHttpServer::reply(500, "unknown path")};
}

/// Polls as a game does, a frame at a time, until `done` or kMostFrames frames.
template <class Done>
int pollUntil(Http& http, Done done) {
  int frames = 0;
  // done() is asked before each poll, so a condition that already holds costs no frame. The bound
  // comes to at least 10 s, and running into it is no failure by itself: callers check their
  // condition again afterwards.
  for (; frames < kMostFrames && !done(); ++frames) {
    http.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return frames;
}

TEST(Http, RepliesArriveOnlyThroughPoll) {
  LocalHttpServer server(answer);
  Http http;
  struct Case {
    const char* path;
    long status;
    const char* body;
  };
  // The redirect is followed, so /moved shows the 200 and body of /hello and not its own 302. A
  // 404 is still a reply: it has a status, a body and no error, and just ok() is false.
  const Case cases[] = {{"/hello", 200, "hi there"}, {"/moved", 200, "hi there"}, {"/missing", 404, "no"}};
  for (const Case& c : cases) {
    std::optional<HttpReply> reply;
    http.get(server.url(c.path), 5, [&](const HttpReply& r) { reply = r; });
    EXPECT_FALSE(reply) << "a callback ran inside get";
    EXPECT_EQ(http.inFlight(), 1u);
    http.drain();
    EXPECT_EQ(http.inFlight(), 0u);
    ASSERT_TRUE(reply) << c.path;
    EXPECT_EQ(reply->status, c.status) << c.path;
    EXPECT_EQ(reply->body, c.body) << c.path;
    EXPECT_EQ(reply->error, "") << c.path;
    EXPECT_EQ(reply->ok(), c.status == 200) << c.path;
  }

  // drain() also waits for what the callbacks ask for.
  int replies = 0;
  http.get(server.url("/hello"), 5, [&](const HttpReply&) {
    ++replies;
    // This request starts while drain() is already running. A drain that waited just for the
    // requests open when it was called would return with replies at 1.
    http.get(server.url("/hello"), 5, [&](const HttpReply&) { ++replies; });
  });
  http.drain();
  EXPECT_EQ(replies, 2);
}

TEST(Http, AnEmptyAddressFailsOnTheNextPoll) {
  Http http;
  std::optional<HttpReply> reply;
  // Even a request that cannot be sent reports through its callback on a later poll. Until then it
  // counts as in flight, so callers have one path for success and failure.
  http.postForm("", {{"a", "b"}}, 5, [&](const HttpReply& r) { reply = r; });
  EXPECT_FALSE(reply);
  EXPECT_EQ(http.inFlight(), 1u);
  http.poll();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->error, "no address set");
  EXPECT_EQ(reply->status, 0);
  EXPECT_FALSE(reply->ok());
  EXPECT_EQ(http.inFlight(), 0u);
}

TEST(Http, FormFieldsAreUrlEncoded) {
  LocalHttpServer server(answer);
  Http http;
  std::optional<HttpReply> reply;
  http.postForm(server.url("/echo"), {{"name", "Ada Lovelace"}, {"q", "a&b=c/d?\xc3\xa9+%~"}, {"", ""}}, 5,
                [&](const HttpReply& r) { reply = r; });
  http.drain();
  ASSERT_TRUE(reply);
  // The fields are expected in key order, so the empty name comes first although it was given
  // last. A space becomes %20 and not a plus sign, the two bytes of the accented letter are
  // escaped one by one as %C3%A9, and the tilde stays as it is.
  EXPECT_EQ(reply->body, "=&name=Ada%20Lovelace&q=a%26b%3Dc%2Fd%3F%C3%A9%2B%25~");
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_TRUE(test::contains(requests[0].head, "Content-Type: application/x-www-form-urlencoded"));
}

TEST(Http, FailuresComeBackAsErrorsWithoutAStatus) {
  LocalHttpServer server(answer);
  test::RefusingPort refusing;
  Http http;
  struct Case {
    std::string url;
    const char* says;  // what the error names, beyond failing
  };
  const std::string refused = "127.0.0.1:" + std::to_string(refusing.port());
  const Case cases[] = {
      {"http://" + refused + "/", ""},
      {server.url("/garbage"), ""},
      // Other schemes fail for their scheme, not because nothing answers there.
      {server.url("/to-file"), "file"},
      {server.url("/to-ftp"), "ftp"},
      {"ftp://" + refused + "/", "ftp"},
      {"file:///etc/hostname", "file"},
  };
  for (const Case& c : cases) {
    std::optional<HttpReply> reply;
    // One client goes through all the cases in turn, so a failed transfer must leave it fit for
    // the next request.
    http.get(c.url, 5, [&](const HttpReply& r) { reply = r; });
    http.drain();
    ASSERT_TRUE(reply) << c.url;
    EXPECT_NE(reply->error, "") << c.url;
    EXPECT_TRUE(test::contains(reply->error, c.says)) << c.url;
    // This holds for the redirects too, where a 302 did arrive before the hop that failed: its
    // status must not leak into the reply.
    EXPECT_EQ(reply->status, 0) << c.url;
    EXPECT_EQ(reply->body, "") << c.url;
    EXPECT_FALSE(reply->ok()) << c.url;
  }
}

TEST(Http, ASlowReplyTimesOutWhilePollGoesOn) {
  LocalHttpServer server(answer);  // never releases: the reply would come only after the time-out
  Http http;
  std::optional<HttpReply> reply;
  // The server would hold this answer for 10 s, so at 0.2 s the client's time-out is what ends the
  // request.
  http.get(server.url("/held"), 0.2f, [&](const HttpReply& r) { reply = r; });
  // Polls that return with the request still open: poll does not wait for the network.
  for (int frame = 0; frame < 10; ++frame) http.poll();
  EXPECT_FALSE(reply);
  pollUntil(http, [&] { return reply.has_value(); });
  ASSERT_TRUE(reply);
  EXPECT_NE(reply->error, "");
  EXPECT_EQ(reply->status, 0);
  // The server looks for a hang-up between waits of 20 ms, so its count can lag behind the
  // client's error and needs a wait of its own.
  pollUntil(http, [&] { return server.hangUps() == 1; });
  EXPECT_EQ(server.hangUps(), 1);  // the client gave up; the server never answered
}

TEST(Http, RepliesArriveInTheOrderTheyFinish) {
  LocalHttpServer server(answer);
  Http http;
  std::vector<std::string> order;
  http.get(server.url("/held"), 10, [&](const HttpReply& r) { order.push_back(r.body); });
  http.get(server.url("/hello"), 10, [&](const HttpReply& r) { order.push_back(r.body); });
  // Stops at the first callback. The held request was asked first but cannot finish before
  // release(), so the list holds just the second one's body here.
  pollUntil(http, [&] { return !order.empty(); });
  EXPECT_EQ(order, std::vector<std::string>{"hi there"});
  server.release();
  http.drain();
  EXPECT_EQ(order, (std::vector<std::string>{"hi there", "late"}));
}

TEST(Http, DestructionCancelsWhatIsInFlight) {
  LocalHttpServer server(answer);
  bool called = false;
  {
    Http http;
    http.get(server.url("/held"), 60, [&](const HttpReply&) { called = true; });
    // Waits until the server has the request. Destroying the client earlier could mean no held
    // answer exists yet, and the hang-up count below would stay at 0.
    for (int frame = 0; frame < kMostFrames && server.requests().empty(); ++frame) {
      http.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(server.requests().size(), 1u);
  }
  // The connection closes now, not at the 60 s time-out: the server's hold ends long before that.
  for (int step = 0; step < kMostFrames && server.hangUps() == 0; ++step) {
    // No client is left to poll; the server's own thread notices the closed connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(server.hangUps(), 1);
  EXPECT_FALSE(called);
}

TEST(Http, ACancelledRequestEndsItsTransferAndIsNeverAnswered) {
  LocalHttpServer server(answer);
  Http http;
  bool called = false;
  const std::uint64_t held = http.get(server.url("/held"), 60, [&](const HttpReply&) { called = true; });
  std::optional<HttpReply> other;
  http.get(server.url("/hello"), 10, [&](const HttpReply& r) { other = r; });
  // Both requests must have reached the server before the cancel, or there would be no held answer
  // whose hang-up could be counted.
  for (int frame = 0; frame < kMostFrames && server.requests().size() < 2; ++frame) {
    http.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  http.cancel(held);
  http.cancel(held);  // once is enough
  pollUntil(http, [&] { return server.hangUps() == 1 && other.has_value(); });
  EXPECT_EQ(server.hangUps(), 1);  // long before the 60 s
  // Nothing should be left to wait for. A cancelled request that still counted as in flight could
  // keep this going towards its 60 s time-out.
  http.drain();
  EXPECT_FALSE(called);
  EXPECT_EQ(other->body, "hi there");  // the others go on
  EXPECT_EQ(http.inFlight(), 0u);
}

}  // namespace
