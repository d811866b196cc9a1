// Pages in a browser: cross-origin answers and preflights, and a web page
// served beside the board (--web DIR), over loopback with curl.
#include "tests/server/Harness.h"
#include "tests/server/TestRules.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace pqtest::server;

namespace {

// The answer's head lines (curl -i), lower-cased names, and its body.
struct Answer {
  int status = 0;
  std::string head;
  std::string body;
  // The search appends CRLF, so the value must run to the end of its line:
  // "Access-Control-Allow-Origin: *" does not match a header whose value goes on after the star.
  // The match is case-sensitive.
  bool has(const std::string& line) const { return head.find(line + "\r\n") != std::string::npos; }
  // Tests only that the field is present, whatever its value; has() checks the value as well.
  bool names(const std::string& field) const { return head.find(field + ":") != std::string::npos; }
};

// With -i curl prints the status line and headers before the body, so both arrive in r.body and
// are parted at the first blank line. Without a blank line everything counts as head and the body
// is empty.
Answer ask(const std::string& url, std::vector<std::string> args) {
  args.insert(args.begin(), "-i");
  const Reply r = curl(url, args);
  Answer a;
  a.status = r.status;
  const auto split = r.body.find("\r\n\r\n");
  // The head keeps the CRLF of its last header, otherwise has() could not match that line. For "A:
  // 1\r\nB: 2\r\n\r\nhi" the split is at 10, the head is the first 12 characters and the body
  // starts at 14.
  a.head = r.body.substr(0, split == std::string::npos ? r.body.size() : split + 2);
  a.body = split == std::string::npos ? "" : r.body.substr(split + 4);
  return a;
}

// Takes the arguments by value, so a shared list such as kPut can be passed again and again
// without collecting Origin headers.
std::vector<std::string> withOrigin(const std::string& origin, std::vector<std::string> args = {}) {
  args.push_back("-H");
  args.push_back("Origin: " + origin);
  return args;
}

// Sends what a browser asks before a cross-origin request: OPTIONS with an Origin and the method
// and headers it means to use. Nothing is written by it; the real request has to follow
// separately.
std::vector<std::string> preflight(const std::string& origin, const std::string& method,
                                   const std::string& headers = "content-type") {
  return withOrigin(origin, {"-X", "OPTIONS", "-H", "Access-Control-Request-Method: " + method, "-H",
                             "Access-Control-Request-Headers: " + headers});
}

const std::vector<std::string> kPut = {"-X", "PUT", "-H", "Content-Type: application/json", "--data-binary", "1"};

// The folder belongs to the fixture and each test holds its server as a local, so the server is
// destroyed before the folder its files are in.
class CrossOrigin : public ::testing::Test {
 protected:
  TestServer start(std::vector<std::string> extra = {}) {
    writeFile(dir_.file("rules.json"), kOpenRules);
    std::vector<std::string> args = {"--rules", dir_.file("rules.json"), "--writes-per-second-per-address", "0"};
    args.insert(args.end(), extra.begin(), extra.end());
    return TestServer(dir_, args);
  }
  TempDir dir_;
};

TEST_F(CrossOrigin, ByDefaultAnyPageReadsAndOnlyTheServersOwnPagesWrite) {
  TestServer server = start();
  const std::string other = "http://elsewhere.example";
  // The port is only known once the server is running, so this must come after start().
  const std::string own = "http://127.0.0.1:" + std::to_string(server.port());

  Answer a = ask(server.url("/t/x.json"), withOrigin(other));
  EXPECT_EQ(a.status, 200);
  EXPECT_TRUE(a.has("Access-Control-Allow-Origin: *")) << a.head;
  EXPECT_FALSE(a.names("Access-Control-Allow-Credentials")) << "credentials are never allowed";

  a = ask(server.url("/t/x.json"), preflight(other, "GET", "accept"));
  EXPECT_EQ(a.status, 204) << a.body;
  EXPECT_TRUE(a.has("Access-Control-Allow-Origin: *")) << a.head;

  a = ask(server.url("/t/x.json"), preflight(other, "PUT"));
  EXPECT_EQ(a.status, 403) << "a write from another origin is not allowed: " << a.head;
  EXPECT_FALSE(a.names("Access-Control-Allow-Origin"));
  // curl does not enforce the browser's cross-origin rules, so this PUT does reach the server,
  // which has to refuse it by itself.
  a = ask(server.url("/t/x.json"), withOrigin(other, kPut));
  EXPECT_EQ(a.status, 403) << "nor sent without asking first";
  // Must run before the accepted PUTs below: they store 1 at the same path, and "null" would then
  // no longer show that the refused write left nothing.
  EXPECT_EQ(get(server.url("/t/x.json")).body, "null") << "and nothing was written";

  a = ask(server.url("/t/x.json"), withOrigin(own, kPut));
  EXPECT_EQ(a.status, 200) << "the server's own page writes: " << a.body;
  EXPECT_FALSE(a.names("Access-Control-Allow-Origin")) << "a same-origin answer needs none";
  a = ask(server.url("/t/x.json"), kPut);
  EXPECT_EQ(a.status, 200) << "a client that is not a browser sends no origin";

  a = ask(server.url("/t/x.json"), {"-X", "OPTIONS"});
  EXPECT_EQ(a.status, 405) << "OPTIONS that is no preflight is unchanged";
}

TEST_F(CrossOrigin, NamedOriginsReadAndWriteAndOthersDoNot) {
  TestServer server = start({"--allow-origin", "https://game.example", "--allow-origin", "http://localhost:8000"});
  struct Case {
    std::string origin;
    std::vector<std::string> args;
    int status;
    std::string allowOrigin;  // empty: no such header
  };
  const std::string game = "https://game.example";
  // Once origins are named, a stranger is refused even a plain read, which the default setup
  // answers with "*". The upper-case row shows that origins are compared without regard to case
  // and sent back in the client's own spelling.
  const std::vector<Case> cases = {
      {game, preflight(game, "PUT"), 204, game},
      {game, preflight(game, "PUT", "content-type, x-secret"), 403, ""},  // a header the game never sends
      {game, preflight(game, "TRACE"), 403, ""},
      {game, withOrigin(game, kPut), 200, game},
      {game, withOrigin(game), 200, game},
      {"HTTP://LOCALHOST:8000", withOrigin("HTTP://LOCALHOST:8000"), 200, "HTTP://LOCALHOST:8000"},
      {"http://elsewhere.example", withOrigin("http://elsewhere.example"), 403, ""},
      {"http://elsewhere.example", preflight("http://elsewhere.example", "GET", "accept"), 403, ""},
  };
  for (const Case& c : cases) {
    const Answer a = ask(server.url("/t/y.json"), c.args);
    // Picks the method for the failure message: args[1] is "OPTIONS" or "PUT" when -X comes first.
    // A plain read has just the two Origin arguments, so it is labelled "-H".
    const std::string label = c.origin + " " + c.args[c.args.size() > 2 ? 1 : 0];
    EXPECT_EQ(a.status, c.status) << label << "\n" << a.head << a.body;
    if (c.allowOrigin.empty()) {
      EXPECT_FALSE(a.names("Access-Control-Allow-Origin")) << label;
    } else {
      EXPECT_TRUE(a.has("Access-Control-Allow-Origin: " + c.allowOrigin)) << label << "\n" << a.head;
      // The answer depends on who asks, so a cache must not hand one origin's copy to another.
      EXPECT_TRUE(a.has("Vary: Origin")) << label;
    }
  }
  const Answer pre = ask(server.url("/t/y.json"), preflight(game, "PUT"));
  EXPECT_TRUE(pre.head.find("Access-Control-Allow-Methods: GET, PUT, PATCH, POST, DELETE") != std::string::npos);
  EXPECT_TRUE(pre.head.find("Access-Control-Allow-Headers: Content-Type") != std::string::npos);
}

TEST_F(CrossOrigin, EventStreamsCarryTheOriginHeader) {
  TestServer server = start();
  // An event stream stays open, so --max-time cuts it off after 2 seconds and -N stops curl from
  // holding output back. Only the head is checked.
  const Answer a =
      ask(server.url("/t.json"),
          withOrigin("http://elsewhere.example", {"-N", "--max-time", "2", "-H", "Accept: text/event-stream"}));
  EXPECT_TRUE(a.head.find("text/event-stream") != std::string::npos) << a.head;
  EXPECT_TRUE(a.has("Access-Control-Allow-Origin: *")) << a.head;
}

TEST_F(CrossOrigin, AWebFolderIsServedBesideTheBoardAndNothingOutsideIt) {
  namespace fs = std::filesystem;
  const std::string web = dir_.file("web");
  fs::create_directories(web + "/sub");
  writeFile(web + "/index.html", "<!doctype html><title>page</title>");
  // The length is given because the content starts with a NUL byte; without it the string would
  // end there and the file would be empty.
  writeFile(web + "/pitchquiz.wasm", std::string("\0asm", 4));
  writeFile(web + "/page.js", "var x;");
  writeFile(web + "/sub/index.html", "sub");
  writeFile(dir_.file("secret.txt"), "secret");
  // The link lies inside the web folder but its target does not, so checking the request path
  // alone would not catch it.
  fs::create_symlink(dir_.file("secret.txt"), web + "/leak.txt");
  TestServer server = start({"--web", web});
  struct Case {
    std::string path;
    int status;
    std::string type;  // the content type's start, for a 200
    std::string body;
  };
  const std::vector<Case> cases = {
      {"/", 200, "text/html", "<!doctype html><title>page</title>"},
      {"/index.html", 200, "text/html", "<!doctype html><title>page</title>"},
      {"/pitchquiz.wasm", 200, "application/wasm", std::string("\0asm", 4)},
      {"/page.js", 200, "text/javascript", "var x;"},
      {"/sub/", 200, "text/html", "sub"},
      {"/missing.js", 404, "", ""},
      {"/sub", 404, "", ""},            // a folder is not a file
      {"/../secret.txt", 404, "", ""},  // out of the folder
      {"/%2e%2e/secret.txt", 404, "", ""},
      {"/leak.txt", 404, "", ""},  // a link out of it
      {"//etc/passwd", 404, "", ""},
  };
  for (const Case& c : cases) {
    // Without --path-as-is curl would resolve "/../secret.txt" to "/secret.txt" before sending it,
    // and the server would never see the dots.
    const Answer a = ask(server.url(c.path), {"--path-as-is"});
    EXPECT_EQ(a.status, c.status) << c.path << "\n" << a.head;
    if (c.status == 200) {
      EXPECT_TRUE(a.head.find("Content-Type: " + c.type) != std::string::npos) << c.path << "\n" << a.head;
      EXPECT_EQ(a.body, c.body) << c.path;
    }
  }
  // A packed copy beside a file goes to a browser that takes gzip, and only to one.
  writeFile(web + "/page.js.gz", "packed");
  // The packed copy was added while the server was running and after page.js had been served, so
  // it must be noticed without a restart. Its text is not real gzip, but curl only unpacks when
  // asked with --compressed, so the bytes compare as they are.
  Answer a = ask(server.url("/page.js"), {"-H", "Accept-Encoding: gzip, br"});
  EXPECT_TRUE(a.has("Content-Encoding: gzip")) << a.head;
  EXPECT_TRUE(a.head.find("Content-Type: text/javascript") != std::string::npos) << a.head;
  EXPECT_EQ(a.body, "packed");
  a = ask(server.url("/page.js"), {});
  EXPECT_FALSE(a.names("Content-Encoding")) << a.head;
  EXPECT_EQ(a.body, "var x;");

  EXPECT_EQ(send("PUT", server.url("/t/z.json"), "2").status, 200) << "the board answers as before";
  EXPECT_EQ(get(server.url("/t/z.json")).body, "2");
}

TEST_F(CrossOrigin, BadOriginsAndWebFoldersAreRefusedAtStart) {
  const std::vector<std::vector<std::string>> bad = {
      {"--allow-origin", "game.example"},
      {"--allow-origin", "https://game.example/"},
      {"--allow-origin", "https://game.example/page"},
      {"--web", dir_.file("no-such-folder")},
  };
  for (const auto& args : bad) {
    // Runs the program directly, since the exit status is what is tested. Every other argument is
    // usable, port 0 letting the system choose a free one, so a refusal comes from the pair
    // appended below.
    std::vector<std::string> argv = {serverBinary(), "--listen", "127.0.0.1:0", "--store",
                                     "sqlite:" + dir_.file("refused.db")};
    argv.insert(argv.end(), args.begin(), args.end());
    Child child(argv, false);
    // A server that accepted the option would go on serving instead of exiting with 2.
    EXPECT_EQ(child.wait(std::chrono::seconds(10)), 2) << args[0] << " " << args[1];
  }
}

}  // namespace
