// Event streams read with curl -N: the first event, later put and patch
// events relative to the stream, query windows, keep-alive and cancel.
#include "tests/server/Harness.h"
#include "tests/server/TestRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <signal.h>

using namespace pqtest::server;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Takes the next event from a stream and checks its type, its path relative to the stream and its
// data. Most tests start a server with a rules file of their own, open a stream, consume its first
// event, which carries the current value, and then write over separate connections and expect the
// events in that order. An event that should not have been sent therefore shows up as a mismatch
// at the next expectation. The tests on framing read the raw bytes from a socket instead, because
// curl hides the chunks.
void expectEvent(EventStream& stream, const std::string& type, const std::string& path, const Json& data) {
  const auto event = stream.next();
  ASSERT_TRUE(event) << "no " << type << " event at " << path;
  EXPECT_EQ(event->type, type);
  const Json body = Json::parse(event->data, nullptr, false);
  ASSERT_TRUE(body.is_object()) << event->data;
  EXPECT_EQ(body.value("path", ""), path) << event->data;
  EXPECT_EQ(body["data"], data) << event->data;
}

class Streams : public ::testing::Test {
 protected:
  // makeServer uses dir_ while server_ is still being built, which works because dir_ is declared
  // first.
  Streams() : server_(makeServer()) {}
  TestServer makeServer() {
    // The rules have to be on disk before the server starts with their path. The long keep-alive
    // below keeps idle events out of the sequences the tests expect.
    writeFile(dir_.file("rules.json"), kOpenRules);
    return TestServer(dir_, {"--rules", dir_.file("rules.json"), "--keep-alive", "60",
                             "--writes-per-second-per-token", "0", "--writes-per-second-per-address", "0"});
  }
  TempDir dir_;
  TestServer server_;
};

TEST_F(Streams, PlainStreamGetsTheValueThenEachChange) {
  ASSERT_EQ(send("PUT", server_.url("/t/room.json"), R"({"a":1,"b":{"c":2}})").status, 200);
  EventStream stream(server_.url("/t/room.json"));
  expectEvent(stream, "put", "/", Json::parse(R"({"a":1,"b":{"c":2}})"));

  send("PUT", server_.url("/t/room/b/c.json"), "3");
  expectEvent(stream, "put", "/b/c", 3);
  send("PATCH", server_.url("/t/room.json"), R"({"a":5,"d/e":true})");
  // The member "d/e" comes through as it was sent, as a path, and is not unfolded into nested
  // objects.
  expectEvent(stream, "patch", "/", Json::parse(R"({"a":5,"d/e":true})"));
  send("PATCH", server_.url("/t.json"), R"({"elsewhere":1})");  // not under the stream: no event
  send("DELETE", server_.url("/t/room/a.json"), "");
  // This also proves that the update of /t/elsewhere sent nothing: its event would have arrived
  // here first.
  expectEvent(stream, "put", "/a", Json());
  send("PUT", server_.url("/t.json"), R"({"room":{"z":1}})");  // above the stream
  // A write above the stream is cut down to the part under it, so the stream sees a new value for
  // its own root.
  expectEvent(stream, "put", "/", Json::parse(R"({"z":1})"));
  send("DELETE", server_.url("/t.json"), "");
  expectEvent(stream, "put", "/", Json());
}

TEST_F(Streams, QueryStreamSendsTheWholeWindowWhenItChanges) {
  // Each name writes with a token of its own.
  const auto put = [&](const std::string& name, int score) {
    ASSERT_EQ(send("PUT", server_.url("/zan21/" + name + ".json?auth=token-of-" + name + "-0123456789"),
                   Json{{"id", "d"}, {"username", name}, {"score", score}}.dump())
                  .status,
              200);
  };
  put("ann", 10);
  put("bob", 20);
  put("cy", 30);
  EventStream stream(server_.url("/zan21.json" + query({{"orderBy", "\"score\""}, {"limitToLast", "2"}})));
  const auto window = [](const std::string& text) { return Json::parse(text); };
  expectEvent(stream, "put", "/",
              window(
                  R"({"bob":{"id":"d","score":20,"username":"bob"},"cy":{"id":"d","score":30,"username":"cy"}})"));
  put("ann", 5);  // below the window: nothing to send
  // The window held bob at 20 and cy at 30; dee at 25 pushes bob out.
  put("dee", 25);
  const auto event = stream.next();
  ASSERT_TRUE(event);
  // Compared as text because parsing would lose the order: as JSON object keys cy comes before
  // dee, but by score dee at 25 precedes cy at 30.
  EXPECT_EQ(event->data, R"({"path":"/","data":{"dee":{"id":"d","score":25,"username":"dee"},)"
                         R"("cy":{"id":"d","score":30,"username":"cy"}}})")
      << "the window in query order, and nothing for the write outside it";
  // The scores are now cy 1, ann 5, bob 20 and dee 25, so the last two are bob and dee.
  put("cy", 1);  // leaves the window: bob comes back in
  expectEvent(
      stream, "put", "/",
      window(R"({"bob":{"id":"d","score":20,"username":"bob"},"dee":{"id":"d","score":25,"username":"dee"}})"));
}

// An HTTP/1.0 client cannot decode chunked framing: its stream is the events
// themselves, ended by closing the connection.
TEST_F(Streams, AnHttp10StreamIsNotChunkedAndEndsByClosing) {
  ASSERT_EQ(send("PUT", server_.url("/t/old.json"), "1").status, 200);
  RawConnection conn(server_.port());
  ASSERT_TRUE(conn.send("GET /t/old.json HTTP/1.0\r\nAccept: text/event-stream\r\n\r\n"));
  const std::string first = "event: put\ndata: {\"path\":\"/\",\"data\":1}\n\n";
  const auto has = [](const std::string& needle) {
    return [needle](const std::string& text) { return text.find(needle) != std::string::npos; };
  };
  ASSERT_TRUE(conn.readUntil(has("\r\n\r\n"), 5s)) << conn.received();
  const std::string text = conn.received();
  // The blank line stays part of the head, so the head and the events together must equal
  // everything received.
  const std::string head = text.substr(0, text.find("\r\n\r\n") + 4);
  EXPECT_EQ(head.rfind("HTTP/1.0 200 ", 0), 0u) << head;
  EXPECT_NE(head.find("text/event-stream"), std::string::npos) << head;
  // Leaving out the first letter finds the word with either a capital or a small c.
  EXPECT_EQ(head.find("hunked"), std::string::npos) << head;
  // The length of a stream is not known in advance, so only the closing of the connection can mark
  // its end.
  EXPECT_EQ(head.find("Content-Length"), std::string::npos) << head;

  ASSERT_TRUE(conn.readUntil(has(first), 5s)) << conn.received();
  ASSERT_EQ(send("PUT", server_.url("/t/old.json"), "2").status, 200);
  const std::string second = "event: put\ndata: {\"path\":\"/\",\"data\":2}\n\n";
  ASSERT_TRUE(conn.readUntil(has(second), 5s)) << conn.received();
  EXPECT_EQ(conn.received(), head + first + second) << "the events and nothing else";
  // The server is stopped while the stream is still open, and must both exit cleanly and close the
  // connection.
  EXPECT_EQ(server_.stop(), 0);
  EXPECT_TRUE(conn.readToClose(5s)) << "the server ends the stream by closing";
  EXPECT_EQ(conn.received(), head + first + second);
}

TEST(StreamKeepAlive, IdleStreamsGetKeepAliveEvents) {
  TempDir dir;
  writeFile(dir.file("rules.json"), kOpenRules);
  TestServer server(dir, {"--rules", dir.file("rules.json"), "--keep-alive", "0.2"});
  EventStream stream(server.url("/t.json"));
  expectEvent(stream, "put", "/", Json());
  // Two in a row show that the event repeats and is not sent just once.
  for (int i = 0; i < 2; ++i) {
    const auto event = stream.next(3s);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, "keep-alive");
    EXPECT_EQ(event->data, "null");
  }
}

TEST(StreamCancel, StreamIsCancelledWhenTheRulesNoLongerAllowIt) {
  TempDir dir;
  writeFile(dir.file("rules.json"), kOpenRules);
  TestServer server(dir, {"--rules", dir.file("rules.json"), "--keep-alive", "60"});
  EventStream stream(server.url("/t/x.json"));
  expectEvent(stream, "put", "/", Json());
  // The second stream is the control: its limit of 3 stays within the maximum of 5 in the new
  // rules, which no longer mention /t at all.
  EventStream other(server.url("/zan21.json" + query({{"orderBy", "\"score\""}, {"limitToLast", "3"}})));
  // A query over nothing yields an empty object, while the plain stream above starts with null.
  expectEvent(other, "put", "/", Json::object());

  writeFile(dir.file("rules.json"),
            R"({"rules": [{"path": "zan21", "read": {"orderBy": ["score"], "maxLimit": 5}}]})");
  // The signal makes the running server load its rules again, so the new file must be written
  // before it is sent.
  server.signal(SIGHUP);
  const auto event = stream.next(5s);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->type, "cancel");
  EXPECT_EQ(event->data, "\"Permission denied\"");
  EXPECT_TRUE(stream.ended(5s)) << "the server ends a cancelled stream";
  EXPECT_FALSE(other.next(300ms)) << "a stream still allowed stays open and quiet";
  EXPECT_EQ(get(server.url("/t/x.json")).status, 401);
}

}  // namespace

namespace {

TEST(StreamBacklog, AFirstValueLargerThanTheBacklogStillArrives) {
  TempDir dir;
  writeFile(dir.file("rules.json"), kOpenRules);
  TestServer server(dir,
                    {"--rules", dir.file("rules.json"), "--max-stream-backlog", "1000", "--max-body", "100000"});
  // With its quotes the value is 50002 bytes: far over the backlog of 1000, but within the body
  // limit of 100000, so the write itself succeeds.
  const std::string big = "\"" + std::string(50000, 'x') + "\"";
  ASSERT_EQ(send("PUT", server.url("/t/big.json"), big).status, 200);
  EventStream stream(server.url("/t/big.json"));
  expectEvent(stream, "put", "/", Json::parse(big));
}

}  // namespace

namespace {

// Writes landing together reach a stream as events queued behind each other,
// which leave in one write: each must still be a chunk of its own, whole.
TEST(StreamFraming, EventsQueuedTogetherAreEachAWholeChunk) {
  TempDir dir;
  writeFile(dir.file("rules.json"), kOpenRules);
  TestServer server(dir, {"--rules", dir.file("rules.json"), "--keep-alive", "60", "--writes-per-second-per-token",
                          "0", "--writes-per-second-per-address", "0"});
  RawConnection stream(server.port());
  ASSERT_TRUE(stream.send("GET /t/many.json HTTP/1.1\r\nHost: x\r\nAccept: text/event-stream\r\n\r\n"));
  const auto countEvents = [](const std::string& text) {
    // A blank line ends each event. The chunk framing uses \r\n, which never forms two \n in a
    // row, so it adds nothing to the count.
    std::size_t n = 0;
    for (auto at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2)) ++n;
    return n;
  };
  // The first event has to be in before the writes start; otherwise some of them could become part
  // of the first value and would not be counted as events.
  ASSERT_TRUE(stream.readUntil([&](const std::string& text) { return countEvents(text) >= 1; }, 5s));

  constexpr int kWriters = 40;
  std::vector<std::unique_ptr<RawConnection>> writers;
  // All connections are opened before the first request goes out, so the writes land as close
  // together as possible.
  for (int i = 0; i < kWriters; ++i) writers.push_back(std::make_unique<RawConnection>(server.port()));
  for (int i = 0; i < kWriters; ++i) {
    const std::string body = std::to_string(i);
    ASSERT_TRUE(writers[i]->send("PUT /t/many/k" + std::to_string(i) + ".json HTTP/1.1\r\nHost: x\r\n" +
                                 "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body));
  }
  for (auto& writer : writers) {
    EXPECT_TRUE(writer->readUntil([](const std::string& text) { return text.rfind("HTTP/1.1 200 ", 0) == 0; }, 5s))
        << writer->received();
  }
  ASSERT_TRUE(stream.readUntil([&](const std::string& text) { return countEvents(text) >= 1 + kWriters; }, 5s))
      << stream.received();

  const std::string& text = stream.received();
  std::size_t at = text.find("\r\n\r\n");
  ASSERT_NE(at, std::string::npos);
  at += 4;
  std::vector<std::string> events;
  // Each round reads a size in hex, takes that many bytes and expects \r\n after them. The event
  // for k7 is 42 bytes, so its size line reads as hex 2a; with that line at 0 the payload runs
  // from 4 to 46 and the next chunk starts at 48.
  while (at < text.size()) {
    const auto lineEnd = text.find("\r\n", at);
    ASSERT_NE(lineEnd, std::string::npos) << "a chunk's size line is cut";
    const std::size_t size = std::stoul(text.substr(at, lineEnd - at), nullptr, 16);
    ASSERT_GE(text.size(), lineEnd + 2 + size + 2) << "a chunk is cut";
    events.push_back(text.substr(lineEnd + 2, size));
    ASSERT_EQ(text.compare(lineEnd + 2 + size, 2, "\r\n"), 0) << "a chunk does not end where its size says";
    at = lineEnd + 2 + size + 2;
  }
  ASSERT_EQ(events.size(), 1u + kWriters);
  std::set<int> values;
  // The first event is skipped: it holds the value from before the writes.
  for (std::size_t i = 1; i < events.size(); ++i) {
    const auto& event = events[i];
    EXPECT_EQ(countEvents(event), 1u) << event;
    ASSERT_EQ(event.rfind("event: put\ndata: ", 0), 0u) << event;
    // The text before the JSON is 17 characters long and the blank line after it 2, hence 19 in
    // all. Of the 42 bytes for k7, 23 remain: {"path":"/k7","data":7}.
    const Json body = Json::parse(event.substr(17, event.size() - 19), nullptr, false);
    ASSERT_TRUE(body.is_object()) << event;
    EXPECT_EQ(body["path"], "/k" + body["data"].dump()) << event;
    values.insert(body["data"].get<int>());
  }
  // A set drops repeats, so 40 different values in 40 events mean that none was lost or sent
  // twice.
  EXPECT_EQ(values.size(), static_cast<std::size_t>(kWriters)) << "every write, once";
}

}  // namespace
