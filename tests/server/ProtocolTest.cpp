// The HTTP protocol over loopback: methods, print modes, queries and errors.
#include "tests/server/Harness.h"
#include "tests/server/TestRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace pqtest::server;
using Json = nlohmann::json;

namespace {

// Each test gets a new fixture, and so its own folder, server process and empty tree; nothing
// written by one test is seen by another. Tests send requests through url() and compare status and
// body, with getJson() as the short way to read back what a write left.
class Protocol : public ::testing::Test {
 protected:
  Protocol() : server_(makeServer()) {}
  // Runs while server_ is being initialised, so it may use only dir_, which is already built by
  // then.
  TestServer makeServer() {
    writeFile(dir_.file("rules.json"), kOpenRules);
    return TestServer(dir_, {"--rules", dir_.file("rules.json"), "--writes-per-second-per-address", "0"});
  }
  std::string url(const std::string& p) { return server_.url(p); }
  // A body that is not JSON becomes a discarded value instead of throwing, so the caller's
  // comparison fails and the test carries on.
  Json getJson(const std::string& p) {
    const Reply r = get(url(p));
    EXPECT_EQ(r.status, 200) << p << ": " << r.body;
    return Json::parse(r.body, nullptr, false);
  }

  // Must stay declared before server_: the rules file is written here before the server starts,
  // and the folder is removed only after the server is gone.
  TempDir dir_;
  TestServer server_;
};

TEST_F(Protocol, EveryMethodReadsAndWritesTheTree) {
  Reply r = send("PUT", url("/t/a.json"), R"({"x":{"y":1,"z":"text"},"gone":null})");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(Json::parse(r.body), Json::parse(R"({"x":{"y":1,"z":"text"},"gone":null})")) << "PUT echoes the body";
  EXPECT_EQ(getJson("/t/a.json"), Json::parse(R"({"x":{"y":1,"z":"text"}})")) << "nulls are not stored";
  EXPECT_EQ(getJson("/t/a/x/y.json"), Json(1));

  // The key x/y names a grandchild, so only y changes and z stays. A key of plain x would have
  // replaced the whole object.
  r = send("PATCH", url("/t/a.json"), R"({"x/y":2,"w":true})");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(Json::parse(r.body), Json::parse(R"({"x/y":2,"w":true})"));
  EXPECT_EQ(getJson("/t/a.json"), Json::parse(R"({"x":{"y":2,"z":"text"},"w":true})"))
      << "PATCH replaces only the named children, multi-segment keys included";

  r = send("PUT", url("/t/a/x.json"), R"({"only":1})");
  EXPECT_EQ(getJson("/t/a/x.json"), Json::parse(R"({"only":1})")) << "PUT replaces children too";

  r = send("POST", url("/t/list.json"), R"({"n":1})");
  ASSERT_EQ(r.status, 200);
  const std::string first = Json::parse(r.body).at("name").get<std::string>();
  r = send("POST", url("/t/list.json"), R"({"n":2})");
  const std::string second = Json::parse(r.body).at("name").get<std::string>();
  // Names have a fixed length of 20 and sort as plain strings, so comparing them as text gives the
  // order of the two POSTs.
  EXPECT_EQ(first.size(), 20u);
  EXPECT_LT(first, second) << "POST keys are time-ordered";
  EXPECT_EQ(getJson("/t/list/" + second + ".json"), Json::parse(R"({"n":2})"));

  r = send("DELETE", url("/t/a.json"), "");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "null");
  EXPECT_EQ(getJson("/t/a.json"), Json()) << "absent is null";
  EXPECT_EQ(getJson("/t/never/there.json"), Json());

  // Both children are empty and therefore not stored, which leaves e itself without children, so
  // it reads as null too.
  r = send("PUT", url("/t/e.json"), R"({"a":{},"b":[]})");
  EXPECT_EQ(getJson("/t/e.json"), Json()) << "empty objects do not exist";
  // The null at index 1 is dropped like any other null, and the remaining elements keep their own
  // indexes as keys.
  send("PUT", url("/t/arr.json"), R"(["a",null,"c"])");
  EXPECT_EQ(getJson("/t/arr.json"), Json::parse(R"({"0":"a","2":"c"})")) << "arrays are stored by index";
}

TEST_F(Protocol, PrintModes) {
  // Silent mode drops only the echo: the write still happens, as the pretty read after it shows.
  Reply r = send("PUT", url("/t/p.json?print=silent"), R"({"a":1})");
  EXPECT_EQ(r.status, 204);
  EXPECT_EQ(r.body, "");
  r = get(url("/t/p.json?print=pretty"));
  EXPECT_EQ(r.body, "{\n  \"a\": 1\n}");
  r = get(url("/t/p.json?print=loud"));
  EXPECT_EQ(r.status, 400);
}

TEST_F(Protocol, QueriesSelectAndOrderChildren) {
  // Ordered by score this gives eve (none), bob 10, cat 20, dan 20, ann 30, fay "high": missing
  // values come first, numbers before strings, and equal scores go by key.
  ASSERT_EQ(send("PUT", url("/t/s.json"), R"({
      "ann": {"score": 30, "team": "b"}, "bob": {"score": 10, "team": "a"}, "cat": {"score": 20},
      "dan": {"score": 20}, "eve": {"team": "c"}, "fay": {"score": "high"}})")
                .status,
            200);
  ASSERT_EQ(send("PUT", url("/t/v.json"), R"({"a": 3, "b": 1, "c": 2})").status, 200);
  struct Case {
    std::string path;
    std::vector<std::pair<std::string, std::string>> params;
    // Compared as text, because parsing into Json would sort the members by key and hide a wrong
    // order.
    std::string expected;  // exact body: members in query order
  };
  // Bounds apply before limits: the last two by score are ann and fay, but endAt 100 first removes
  // the string "high", which leaves dan and ann. A missing child counts as null, so equalTo null
  // on team finds cat, dan and fay. With $key, endAt "d" excludes dan, since "dan" sorts after
  // "d". A query on an absent location gives {} where a plain read gives null.
  const std::vector<Case> cases = {
      {"/t/s.json",
       {{"orderBy", "\"score\""}, {"limitToLast", "2"}},
       R"({"ann":{"score":30,"team":"b"},"fay":{"score":"high"}})"},
      {"/t/s.json",
       {{"orderBy", "\"score\""}, {"endAt", "100"}, {"limitToLast", "2"}},
       R"({"dan":{"score":20},"ann":{"score":30,"team":"b"}})"},
      {"/t/s.json",
       {{"orderBy", "\"score\""}, {"limitToFirst", "3"}},
       R"({"eve":{"team":"c"},"bob":{"score":10,"team":"a"},"cat":{"score":20}})"},
      {"/t/s.json",
       {{"orderBy", "\"score\""}, {"startAt", "15"}, {"endAt", "25"}},
       R"({"cat":{"score":20},"dan":{"score":20}})"},
      {"/t/s.json",
       {{"orderBy", "\"score\""}, {"equalTo", "20"}, {"limitToFirst", "1"}},
       R"({"cat":{"score":20}})"},
      {"/t/s.json", {{"orderBy", "\"score\""}, {"startAt", "\"a\""}}, R"({"fay":{"score":"high"}})"},
      {"/t/s.json",
       {{"orderBy", "\"team\""}, {"equalTo", "null"}},
       R"({"cat":{"score":20},"dan":{"score":20},"fay":{"score":"high"}})"},
      {"/t/s.json",
       {{"orderBy", "\"$key\""}, {"startAt", "\"c\""}, {"endAt", "\"d\""}},
       R"({"cat":{"score":20}})"},
      {"/t/s.json", {{"orderBy", "\"$key\""}, {"limitToLast", "1"}}, R"({"fay":{"score":"high"}})"},
      {"/t/v.json", {{"orderBy", "\"$value\""}}, R"({"b":1,"c":2,"a":3})"},
      {"/t/v.json", {{"orderBy", "\"$value\""}, {"endAt", "2"}, {"limitToLast", "1"}}, R"({"c":2})"},
      {"/t/v.json", {{"shallow", "true"}}, R"({"a":true,"b":true,"c":true})"},
      {"/t/v/a.json", {{"shallow", "true"}}, "3"},
      {"/t/none.json", {{"orderBy", "\"score\""}, {"limitToFirst", "5"}}, "{}"},
  };
  for (const auto& c : cases) {
    const Reply r = get(url(c.path + query(c.params)));
    EXPECT_EQ(r.status, 200) << c.path << query(c.params);
    EXPECT_EQ(r.body, c.expected) << c.path << query(c.params);
  }
}

TEST_F(Protocol, BadQueriesAreRefusedWithTheReason) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> params;
    std::string error;
  };
  // Values are JSON, so a bare score without quotes is refused, and so is the number 1 as a bound
  // on $key. Each case breaks one rule, and its text is only a part of the expected message.
  const std::vector<Case> cases = {
      {{{"orderBy", "score"}}, "orderBy must be a valid JSON encoded path"},
      {{{"orderBy", "\"a.b\""}}, "orderBy must be a valid JSON encoded path"},
      {{{"limitToFirst", "2"}}, "orderBy must be defined when other query parameters are defined"},
      {{{"equalTo", "1"}}, "orderBy must be defined when other query parameters are defined"},
      {{{"shallow", "true"}, {"orderBy", "\"$key\""}}, "shallow=true cannot be mixed"},
      {{{"orderBy", "\"$key\""}, {"limitToFirst", "0"}}, "limitToFirst must be a positive integer"},
      {{{"orderBy", "\"$key\""}, {"limitToLast", "x"}}, "limitToLast must be a positive integer"},
      {{{"orderBy", "\"$key\""}, {"limitToFirst", "1"}, {"limitToLast", "1"}}, "cannot both"},
      {{{"orderBy", "\"$key\""}, {"startAt", "1"}}, "must be a string when ordering by \"$key\""},
      {{{"orderBy", "\"score\""}, {"startAt", "{\"a\":1}"}}, "startAt must be a JSON string"},
      {{{"orderBy", "\"score\""}, {"equalTo", "1"}, {"startAt", "1"}}, "equalTo cannot be combined"},
      {{{"colour", "red"}}, "unknown query parameter colour"},
  };
  for (const auto& c : cases) {
    const Reply r = get(url("/t/s.json" + query(c.params)));
    EXPECT_EQ(r.status, 400) << query(c.params);
    const Json body = Json::parse(r.body, nullptr, false);
    // Stops here if the body is no object, because value() throws on anything else.
    ASSERT_TRUE(body.is_object()) << r.body;
    EXPECT_NE(body.value("error", "").find(c.error), std::string::npos) << query(c.params) << " -> " << r.body;
  }
}

TEST_F(Protocol, BadKeysPathsAndBodiesAreRefused) {
  // One key t and thirty k make 31. One more key in the path is refused with the 32 levels
  // message.
  std::string deep = "/t";  // 31 keys, the most a path may have
  for (int i = 0; i < 30; ++i) deep += "/k";
  // Cutting the last "/k" leaves 30 keys. The body {"a":{"b":1}} adds two more, so its leaf would
  // sit at 32 and the PUT is refused although the path alone is allowed.
  const std::string nearlyDeep = deep.substr(0, deep.size() - 2);
  struct Case {
    const char* method;
    std::string path;
    std::string body;
    int status;
    std::string error;
  };
  // Escapes are decoded before keys are checked, so %23 is refused as '#'. The key of 769 letters
  // is one over the limit. In the overlap case a/b lies inside a, so the two values would depend
  // on the order of writing. The 20000 nested brackets must come back as an ordinary 400, with the
  // server still there to answer the cases after them.
  const std::vector<Case> cases = {
      {"GET", "/t/a.b.json", "", 400, "contains '.'"},
      {"GET", "/t/a$b.json", "", 400, "contains '$'"},
      {"GET", "/t/a%23b.json", "", 400, "contains '#'"},
      {"GET", "/t/a%5Bb.json", "", 400, "contains '['"},
      {"GET", "/t/a%5Db.json", "", 400, "contains ']'"},
      {"GET", "/t/a%01b.json", "", 400, "control character"},
      {"GET", "/t/a%7Fb.json", "", 400, "control character"},
      {"GET", "/t/%FF.json", "", 400, "UTF-8"},
      {"GET", "/t/%zz.json", "", 400, "percent-escape"},
      {"GET", "/t/" + std::string(769, 'k') + ".json", "", 400, "longer than 768"},
      {"GET", deep + ".json", "", 200, ""},
      {"GET", deep + "/k.json", "", 400, "32 levels"},
      {"PUT", "/t/x.json", R"({"a.b":1})", 400, "contains '.'"},
      {"PUT", "/t/x.json", R"({"ok":{"b/c":1}})", 400, "contains '/'"},
      {"PUT", "/t/x.json", "{not json", 400, "couldn't parse JSON"},
      {"PUT", nearlyDeep + ".json", R"({"a":{"b":1}})", 400, "deeper"},
      {"PATCH", "/t/x.json", R"({"a":1,"a/b":2})", 400, "overlap"},
      {"PATCH", "/t/x.json", R"({"a//":1,"a$":2})", 400, "contains '$'"},
      {"PATCH", "/t/x.json", "[1,2]", 400, "PATCH needs a JSON object"},
      {"PATCH", "/t/x.json", "{\"a\":" + std::string(20000, '[') + std::string(20000, ']') + "}", 400, "deeper"},
      {"PUT", "/t/x.json", std::string(20000, '[') + std::string(20000, ']'), 400, "deeper"},
      {"PUT", "/t/x.json?orderBy=%22a%22", "1", 400, "only for reads"},
      {"GET", "/t/x", "", 404, "not found"},
      {"GET", "/", "", 404, "not found"},
      {"HEAD", "/t/x.json", "", 405, ""},
  };
  for (const auto& c : cases) {
    // The method is a C string, so it is wrapped in std::string to compare text and not pointers.
    // HEAD goes through curl's -I, which does not wait for a body.
    const Reply r = std::string(c.method) == "GET"    ? get(url(c.path))
                    : std::string(c.method) == "HEAD" ? curl(url(c.path), {"-I"})
                                                      : send(c.method, url(c.path), c.body);
    EXPECT_EQ(r.status, c.status) << c.method << " " << c.path.substr(0, 80) << " " << c.body;
    // An empty error marks cases with no message to look for: the GET that succeeds and the HEAD,
    // whose answer has no body.
    if (c.error.empty()) continue;
    const Json body = Json::parse(r.body, nullptr, false);
    ASSERT_TRUE(body.is_object()) << "errors have a JSON body: " << r.body;
    EXPECT_NE(body.value("error", "").find(c.error), std::string::npos)
        << c.method << " " << c.path.substr(0, 80) << " -> " << r.body;
  }
  // Many of the refused writes above aimed at this location, so a partly applied one would show
  // here.
  EXPECT_EQ(get(url("/t/x.json")).body, "null") << "refused writes change nothing";
}

}  // namespace

namespace {

// A request whose framing the server does not understand must not have its
// body read as the next request (behind a proxy that frames it differently,
// that body would be a request smuggled past the proxy).
TEST(Framing, TransferEncodingsOtherThanChunkedAreRefusedAndTheConnectionClosed) {
  TempDir dir;
  writeFile(dir.file("rules.json"), kOpenRules);
  TestServer server(dir, {"--rules", dir.file("rules.json"), "--writes-per-second-per-address", "0"});
  // A complete request with a one-byte body, sent straight after the blank line that ends the
  // first head. If the server took the first request as having no body, it would run this one and
  // store 1.
  const std::string smuggled = "PUT /t/smuggled.json HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\n\r\n1";
  struct Case {
    std::string version;
    std::string framing;  // header lines
  };
  // Chunked is accepted only as the sole coding, without a Content-Length, and in HTTP/1.1. A
  // second Transfer-Encoding line counts as part of the same list, and either order of the two
  // conflicting headers must be refused.
  const std::vector<Case> cases = {
      {"1.1", "Transfer-Encoding: gzip\r\n"},
      {"1.1", "Transfer-Encoding: identity\r\n"},
      {"1.1", "Transfer-Encoding: chunked, gzip\r\n"},
      {"1.1", "Transfer-Encoding: gzip, chunked\r\n"},
      {"1.1", "Transfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n"},
      {"1.1", "Transfer-Encoding: chunked\r\nContent-Length: 4\r\n"},
      {"1.1", "Content-Length: 4\r\nTransfer-Encoding: chunked\r\n"},
      {"1.1", "Transfer-Encoding: gzip\r\nContent-Length: 4\r\n"},
      {"1.0", "Transfer-Encoding: chunked\r\n"},
  };
  for (const auto& c : cases) {
    // Each case needs its own connection, since the server closes it after the refusal.
    RawConnection conn(server.port());
    ASSERT_TRUE(conn.connected());
    // The framing lines bring their own line ends, so the single "\r\n" after them is the blank
    // line that closes the head.
    ASSERT_TRUE(conn.send("PUT /t/a.json HTTP/" + c.version + "\r\nHost: x\r\n" + c.framing + "\r\n" + smuggled));
    EXPECT_TRUE(conn.readToClose(std::chrono::seconds(5))) << c.framing << "the connection is closed";
    const std::string& text = conn.received();
    // "HTTP/1." fills positions 0 to 6 and the minor version position 7, so the status starts at 8
    // whichever version the server answers with.
    EXPECT_TRUE(text.rfind("HTTP/1.", 0) == 0 && text.compare(8, 5, " 400 ") == 0) << c.framing << text;
    // One answer only: the head and its body, then the end.
    const auto headEnd = text.find("\r\n\r\n");
    const auto length = text.find("Content-Length: ");
    // Must come before the arithmetic below, which would wrap around or read the wrong text if
    // either search had failed.
    ASSERT_TRUE(headEnd != std::string::npos && length != std::string::npos) << text;
    const std::string body = text.substr(headEnd + 4);
    // "Content-Length: " is 16 characters long, and stoul stops at the line end after the digits.
    // Since body is everything up to the close, a second answer would make it longer than the
    // declared length.
    EXPECT_EQ(body.size(), std::stoul(text.substr(length + 16))) << c.framing << text;
    EXPECT_TRUE(body.find("Transfer-Encoding") != std::string::npos ||
                body.find("Content-Length") != std::string::npos)
        << c.framing << "the error names the fault: " << body;
  }
  // Looked up over a new connection after all the cases, so a single body run as a request in any
  // of them would be found.
  EXPECT_EQ(get(server.url("/t/smuggled.json")).body, "null") << "no body was read as a request";
  EXPECT_EQ(get(server.url("/t/a.json")).body, "null");

  // Plain chunked framing still works.
  RawConnection chunked(server.port());
  // The body is one chunk of size 1 holding 7, then the zero-size chunk that ends it.
  ASSERT_TRUE(
      chunked.send("PUT /t/a.json HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n7\r\n0\r\n\r\n"));
  // Waits for the echoed 7 right after the head and not for a close, because an accepted request
  // need not end the connection.
  EXPECT_TRUE(chunked.readUntil([](const std::string& t) { return t.find("\r\n\r\n7") != std::string::npos; },
                                std::chrono::seconds(5)))
      << chunked.received();
  EXPECT_EQ(chunked.received().rfind("HTTP/1.1 200 ", 0), 0u) << chunked.received();
  EXPECT_EQ(get(server.url("/t/a.json")).body, "7");
}

}  // namespace
