// Two server processes on one PostgreSQL database: each one's writes reach the
// other's streams, reads and ownership checks. The test starts a throw-away
// cluster of its own (as the postgres user when run as root).
#include "tests/server/Harness.h"
#include "tests/server/TestRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>

using namespace pqtest::server;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Cluster runs initdb and pg_ctl from this folder; the test is skipped when initdb is not in it.
const std::string kPgBin = "/usr/lib/postgresql/15/bin";

// A cluster in a temporary folder, reachable only through a Unix socket there.
class Cluster {
 public:
  // A failed step stores its reason in problem_ and returns with started_ still false, so the test
  // must check problem() before using store(). The folder's path goes unquoted into the server
  // options and the connection string, so it must not contain spaces.
  explicit Cluster(const TempDir& dir) : data_(dir.file("pgdata")), socket_(dir.path()) {
    // PostgreSQL refuses to run as root, so run() switches to the postgres user, who must then own
    // the folder to create pgdata and the socket in it.
    if (geteuid() == 0) {
      const passwd* pg = getpwnam("postgres");
      if (pg == nullptr) {
        problem_ = "no postgres user to run the cluster as";
        return;
      }
      if (chown(dir.path().c_str(), pg->pw_uid, pg->pw_gid) != 0) {
        problem_ = "cannot hand the folder to postgres";
        return;
      }
    }
    if (run({kPgBin + "/initdb", "-D", data_, "-U", "postgres", "--auth=trust", "-E", "UTF8", "--no-sync"},
            dir.file("initdb.log")) != 0) {
      problem_ = "initdb failed: " + readFile(dir.file("initdb.log"));
      return;
    }
    // With -w, pg_ctl returns only once the server is up, so clients can connect as soon as the
    // constructor ends. -F turns fsync off, which is fine for data nobody keeps.
    if (run({kPgBin + "/pg_ctl", "-D", data_, "-w", "-l", dir.file("postgres.log"), "-o",
             "-k " + socket_ + " -c listen_addresses= -F", "start"},
            dir.file("pg_ctl.log")) != 0) {
      problem_ = "the cluster did not start: " + readFile(dir.file("postgres.log"));
      return;
    }
    started_ = true;
  }
  // An immediate stop skips the orderly shutdown, as the data is thrown away. The TempDir must
  // outlive the cluster, so the test declares it first.
  ~Cluster() {
    if (started_) run({kPgBin + "/pg_ctl", "-D", data_, "-m", "immediate", "-w", "stop"}, "/dev/null");
  }
  const std::string& problem() const { return problem_; }
  std::string store() const { return "postgres:host=" + socket_ + " user=postgres dbname=postgres"; }

 private:
  // A command that has not ended after 60 seconds yields -1, which callers treat like any other
  // non-zero exit code.
  static int run(std::vector<std::string> argv, const std::string& log) {
    if (geteuid() == 0) argv.insert(argv.begin(), {"runuser", "-u", "postgres", "--"});
    Child child(argv, false, log);
    return child.wait(60s).value_or(-1);
  }
  std::string data_, socket_, problem_;
  bool started_ = false;
};

// The wait allows for a write travelling through the database to the other process. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void expectPut(EventStream& stream, const std::string& path, const Json& data) {
  const auto event = stream.next(10s);
  ASSERT_TRUE(event) << "no event for " << path;
  EXPECT_EQ(event->type, "put");
  const Json body = Json::parse(event->data);
  EXPECT_EQ(body["path"], path);
  EXPECT_EQ(body["data"], data);
}

TEST(Postgres, TwoProcessesShareWritesStreamsAndOwners) {
  if (!std::filesystem::exists(kPgBin + "/initdb")) GTEST_SKIP() << "PostgreSQL 15 binaries are not installed";
  TempDir dir;
  Cluster cluster(dir);
  ASSERT_TRUE(cluster.problem().empty()) << cluster.problem();
  writeFile(dir.file("rules.json"), kOpenRules);
  const std::vector<std::string> args = {
      "--rules", dir.file("rules.json"), "--store", cluster.store(), "--writes-per-second-per-address",
      "0",       "--keep-alive",         "60"};
  TestServer a(dir, args, "a");
  TestServer b(dir, args, "b");

  EventStream onB(b.url("/t.json"));
  // Reading the initial null first proves the stream is open before a writes, so the next event
  // must come from that write.
  expectPut(onB, "/", Json());
  ASSERT_EQ(send("PUT", a.url("/t/x.json"), R"({"from":"a"})").status, 200);
  expectPut(onB, "/x", Json::parse(R"({"from":"a"})"));
  EXPECT_EQ(get(b.url("/t/x.json")).body, R"({"from":"a"})") << "reads on b see a's write";

  EventStream onA(a.url("/t/x.json"));
  expectPut(onA, "/", Json::parse(R"({"from":"a"})"));
  ASSERT_EQ(send("PATCH", b.url("/t/x.json"), R"({"by":"b"})").status, 200);
  const auto patch = onA.next(10s);
  ASSERT_TRUE(patch);
  EXPECT_EQ(patch->type, "patch");
  EXPECT_EQ(Json::parse(patch->data), Json::parse(R"({"path":"/","data":{"by":"b"}})"));

  // The leaderboard: an entry taken through a is owned on b too, and b's
  // query stream follows a's writes.
  const std::string entry = R"({"id":"d","username":"ann","score":50})";
  EventStream top(b.url("/zan21.json" + query({{"orderBy", "\"score\""}, {"limitToLast", "25"}})));
  // The opening event is taken off the stream so that the next one read is the window with ann in
  // it.
  const auto first = top.next(10s);
  ASSERT_TRUE(first);
  ASSERT_EQ(send("PUT", a.url("/zan21/ann.json?auth=owner-token-0123456789"), entry).status, 200);
  expectPut(top, "/", Json::parse(R"({"ann":{"id":"d","score":50,"username":"ann"}})"));
  // The stream on b has already shown the entry, so this refusal does not depend on how fast a's
  // write arrives. The same token that wrote through a is accepted next.
  EXPECT_EQ(send("PUT", b.url("/zan21/ann.json?auth=thief-token-0123456789"), entry).status, 401);
  EXPECT_EQ(send("PUT", b.url("/zan21/ann.json?auth=owner-token-0123456789"),
                 R"({"id":"d","username":"ann","score":60})")
                .status,
            200);
  expectPut(top, "/", Json::parse(R"({"ann":{"id":"d","score":60,"username":"ann"}})"));

  // A process started later loads everything from the database.
  TestServer c(dir, args, "c");
  // The body shows a's PUT and b's PATCH merged, and the refused DELETE shows that ownership was
  // loaded along with the data.
  EXPECT_EQ(get(c.url("/t/x.json")).body, R"({"by":"b","from":"a"})");
  EXPECT_EQ(send("DELETE", c.url("/zan21/ann.json?auth=thief-token-0123456789"), "").status, 401);
  // The servers are stopped while the cluster still runs, and each must report 0.
  EXPECT_EQ(a.stop(), 0);
  EXPECT_EQ(b.stop(), 0);
  EXPECT_EQ(c.stop(), 0);
}

}  // namespace
