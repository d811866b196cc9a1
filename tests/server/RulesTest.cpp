// The built-in rules: the leaderboard node is readable only as bounded score
// queries, entries must have the game's shape, and an entry belongs to the
// token that first wrote it. Tokens never appear in logs or in the store.
#include "tests/server/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

using namespace pqtest::server;
using Json = nlohmann::json;

namespace {

// Runs a server on its built-in rules, with no rules file, and talks to it over HTTP as the game
// would. The fixture gives every test a fresh directory and server, entryUrl addresses one entry
// with a token, and top asks for the highest scores. Tests first write entries, since the first
// write settles who owns a name, then check the status, the error text and what a later read
// shows. The daily boards go through the same steps under a date and a game.
const std::string kToken = "tok-ann-0123456789abcdef";
const std::string kOtherToken = "tok-eve-0123456789abcdef";

// The score is a long long so that tests can also send 2147483648, one more than the rules accept.
// The name has to match the key in the URL, or the write is refused.
std::string entry(const std::string& name, long long score, const std::string& id = "device-1") {
  return Json{{"id", id}, {"username", name}, {"score", score}}.dump();
}

class DefaultRules : public ::testing::Test {
 protected:
  // Tests send many writes in a row from one address, often with one token, so both rates are set
  // to 0, under which the writes below still go through.
  DefaultRules() : server_(dir_, {"--writes-per-second-per-token", "0", "--writes-per-second-per-address", "0"}) {}
  std::string entryUrl(const std::string& name, const std::string& token) {
    return server_.url("/zan21/" + name + ".json?auth=" + token);
  }
  std::string top(int n) {
    // orderBy takes a JSON string, so the quotes are part of the parameter's value. A limit is
    // needed as well: the same query without one is refused with 401.
    return server_.url("/zan21.json" + query({{"orderBy", "\"score\""}, {"limitToLast", std::to_string(n)}}));
  }
  // The directory must be declared before the server: members are built in this order, and the
  // server's constructor takes the directory. Destruction runs the other way, so the server goes
  // first.
  TempDir dir_;
  TestServer server_;
};

TEST_F(DefaultRules, GameEntriesAreStoredAndListedByScore) {
  ASSERT_EQ(send("PUT", entryUrl("ann", kToken), entry("ann", 120)).status, 200);
  ASSERT_EQ(send("PUT", entryUrl("bob", kOtherToken), entry("bob", 80)).status, 200);
  ASSERT_EQ(send("PUT", entryUrl("cy", kOtherToken), entry("cy", 2147483647)).status, 200);
  const Reply r = get(top(25));
  EXPECT_EQ(r.status, 200);
  // The text is compared exactly: entries come by rising score, 80, 120, 2147483647, although ann
  // was written first, and the members of each entry come in key order, not as they were sent.
  EXPECT_EQ(r.body, R"({"bob":{"id":"device-1","score":80,"username":"bob"},)"
                    R"("ann":{"id":"device-1","score":120,"username":"ann"},)"
                    R"("cy":{"id":"device-1","score":2147483647,"username":"cy"}})");
  // 100 is the largest limit accepted; 101 is among the refused reads further down.
  EXPECT_EQ(get(top(100)).status, 200);
}

TEST_F(DefaultRules, WrongShapesAreRefused) {
  struct Case {
    const char* label;
    std::string body;
    std::string fault;
  };
  // Each row breaks one rule and keeps to the others, so the fault found belongs to that rule. The
  // numbers sit just past the limits: -1 below 0, 2147483648 above 2147483647, and 129 characters
  // against 128.
  const std::vector<Case> cases = {
      {"missing score", R"({"id":"d","username":"ann"})", "score is missing"},
      {"extra member", R"({"id":"d","username":"ann","score":1,"admin":true})", "admin is not allowed"},
      {"other name", entry("bob", 1), "username must equal the key"},
      {"negative score", entry("ann", -1), "score must be from 0 to 2147483647"},
      {"score too big", entry("ann", 2147483648LL), "score must be from 0 to 2147483647"},
      {"fractional score", R"({"id":"d","username":"ann","score":1.5})", "score must be an integer"},
      {"score as text", R"({"id":"d","username":"ann","score":"9"})", "score must be an integer"},
      {"empty id", entry("ann", 1, ""), "id must be 1 to 128 characters"},
      {"long id", entry("ann", 1, std::string(129, 'x')), "id must be 1 to 128 characters"},
      {"not an object", "42", "must be an object"},
  };
  for (const auto& c : cases) {
    // The key is ann in every row, which is what makes the valid entry for bob a wrong name.
    const Reply r = send("PUT", entryUrl("ann", kToken), c.body);
    EXPECT_EQ(r.status, 400) << c.label;
    EXPECT_NE(r.body.find(c.fault), std::string::npos) << c.label << " -> " << r.body;
  }
  // 128 characters of UTF-8 count as characters, not bytes.
  std::string id;
  // Each character takes two bytes, so the id is 256 bytes long; a limit counted in bytes would
  // refuse it.
  for (int i = 0; i < 128; ++i) id += "\xC3\xA9";
  EXPECT_EQ(send("PUT", entryUrl("ann", kToken), entry("ann", 1, id)).status, 200);
  // A partial update is checked as the whole entry it produces.
  EXPECT_EQ(send("PATCH", entryUrl("ann", kToken), R"({"score":7})").status, 200);
  // The update before this one passed without id and username because the stored entry supplies
  // them. Here the merged entry would hold -7, so it is refused although its other members are
  // fine.
  EXPECT_EQ(send("PATCH", entryUrl("ann", kToken), R"({"score":-7})").status, 400);
  // The owner's token is used, so the refusal is about shape, 400, and not about permission, 401.
  EXPECT_EQ(send("PUT", server_.url("/zan21/ann/extra.json?auth=" + kToken), "1").status, 400);
}

TEST_F(DefaultRules, EntriesBelongToTheirFirstToken) {
  ASSERT_EQ(send("PUT", entryUrl("ann", kToken), entry("ann", 10)).status, 200);
  Reply r = send("PUT", entryUrl("ann", kOtherToken), entry("ann", 99999));
  EXPECT_EQ(r.status, 401);
  EXPECT_EQ(r.body, R"({"error":"Permission denied"})");
  EXPECT_EQ(send("PUT", server_.url("/zan21/ann.json"), entry("ann", 99999)).status, 401) << "no token";
  EXPECT_EQ(send("DELETE", entryUrl("ann", kOtherToken), "").status, 401);
  // The member name is itself a path, so this update of the parent reaches into ann's entry and is
  // held to its owner.
  EXPECT_EQ(send("PATCH", server_.url("/zan21.json?auth=" + kOtherToken), R"({"ann/score":5})").status, 401);
  // An unacceptable token is a bad request, 400, whereas a well-formed token of somebody else gets
  // 401.
  EXPECT_EQ(send("PUT", entryUrl("ann", "short").c_str(), entry("ann", 1)).status, 400) << "guessable token";
  EXPECT_NE(get(top(25)).body.find("\"score\":10"), std::string::npos) << "refused writes change nothing";

  EXPECT_EQ(send("PUT", entryUrl("ann", kToken), entry("ann", 11)).status, 200) << "the owner may replace";
  EXPECT_EQ(send("DELETE", entryUrl("ann", kToken), "").status, 200) << "and delete";
  EXPECT_EQ(get(top(25)).body, "{}");
  EXPECT_EQ(send("PUT", entryUrl("ann", kOtherToken), entry("ann", 5)).status, 200) << "a freed name can be taken";

  // Several entries in one update: all belong to the writer or nothing is written.
  EXPECT_EQ(send("PATCH", server_.url("/zan21.json?auth=" + kToken),
                 Json{{"zed", Json::parse(entry("zed", 1))}, {"ann", Json::parse(entry("ann", 1))}}.dump())
                .status,
            401);
  // zed was free and would have been accepted alone, but ann has belonged to the other token since
  // the write after the delete. One refused entry stops the whole update.
  EXPECT_EQ(get(top(25)).body.find("zed"), std::string::npos);
}

TEST_F(DefaultRules, TokensOnOneConnectionAreEachCheckedAfresh) {
  // One curl, one kept-alive connection: the owner, another token, no token, the owner.
  std::vector<std::string> args;
  // Each write carries its own score, so the value stored at the end tells which of them took
  // effect.
  const std::vector<std::pair<std::string, long long>> writes = {{"?auth=" + kToken, 1},
                                                                 {"?auth=" + kOtherToken, 2},
                                                                 {"", 3},
                                                                 {"?auth=" + kToken, 4}};
  for (std::size_t i = 0; i < writes.size(); ++i) {
    // curl starts a fresh set of options after --next, so the method, the body and the output
    // format have to be given again for each transfer.
    if (i) args.push_back("--next");
    const bool last = i + 1 == writes.size();
    for (const char* a : {"-s", "-o", "/dev/null", "-X", "PUT", "-w"}) args.push_back(a);
    // The last transfer adds its code once more on a line of its own. The helper reports that line
    // as the reply's status and leaves the four pairs before it as the body.
    args.push_back(last ? "%{http_code},%{num_connects}\n%{http_code}" : "%{http_code},%{num_connects} ");
    args.push_back("--data-binary");
    args.push_back(entry("ann", writes[i].second));
    // The last URL is left out here because it is handed to the curl helper as its own argument.
    if (!last) args.push_back(server_.url("/zan21/ann.json" + writes[i].first));
  }
  const Reply r = curl(server_.url("/zan21/ann.json" + writes.back().first), args);
  // The second number of each pair counts new connections: 1 for the first transfer, then 0 as it
  // is reused. A server that remembered the owner per connection would answer 200 to the second
  // and third writes.
  EXPECT_EQ(r.body, "200,1 401,0 401,0 200,0") << "one connection, each token judged on its own";
  EXPECT_EQ(r.status, 200);
  EXPECT_NE(get(top(25)).body.find("\"score\":4"), std::string::npos);
}

TEST_F(DefaultRules, EverythingElseIsClosed) {
  // With an entry in place, the refusals below cannot come from the node being empty.
  ASSERT_EQ(send("PUT", entryUrl("ann", kToken), entry("ann", 10)).status, 200);
  // One entry can be read (the game asks who holds a name before taking it);
  // it shows nothing the public top-N query does not.
  const Reply one = get(server_.url("/zan21/ann.json"));
  EXPECT_EQ(one.status, 200);
  EXPECT_NE(one.body.find("\"username\":\"ann\""), std::string::npos) << one.body;
  struct Case {
    const char* method;
    std::string path;
  };
  // The reads lack a query or a limit, go one over the largest limit, or sort by something other
  // than score. The writes carry a good token and are refused for their place: above a single
  // entry, or at a node without a rule.
  const std::vector<Case> cases = {
      {"GET", "/zan21.json"},
      {"GET", "/.json"},
      {"GET", "/zan21.json" + query({{"orderBy", "\"score\""}})},
      {"GET", "/zan21.json" + query({{"orderBy", "\"score\""}, {"limitToLast", "101"}})},
      {"GET", "/zan21.json" + query({{"orderBy", "\"id\""}, {"limitToLast", "5"}})},
      {"GET", "/zan21.json" + query({{"orderBy", "\"$key\""}, {"limitToLast", "5"}})},
      {"GET", "/zan21.json?shallow=true"},
      {"PUT", "/zan21.json?auth=" + kToken},
      {"PUT", "/other.json?auth=" + kToken},
      {"PUT", "/.json?auth=" + kToken},
  };
  for (const auto& c : cases) {
    const Reply r = std::string(c.method) == "GET" ? get(server_.url(c.path))
                                                   : send(c.method, server_.url(c.path), entry("x", 1));
    EXPECT_EQ(r.status, 401) << c.method << " " << c.path;
    EXPECT_EQ(r.body, R"({"error":"Permission denied"})") << c.method << " " << c.path;
  }
  EventStream stream(server_.url("/zan21.json"));
  EXPECT_TRUE(stream.ended(std::chrono::seconds(5))) << "an unqueried stream is refused too";
}

// A date "days" from today's UTC date, as a daily board's key.
std::string utcDate(long days) {
  // Flooring the system clock to days gives the current UTC date. The offset is added to the day
  // count before it is split into year, month and day, so it carries over month and year ends: one
  // day after 31 December is 1 January.
  const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) +
                   std::chrono::days(days);
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// A board per date and daily game, beside the top 25: the same entries and
// owners, queried the same way; dates only around today, games only the three.
TEST_F(DefaultRules, DailyBoardsTakeEntriesOfTheirOwnersForDatesAroundToday) {
  // Taken once, so that all the writes and reads below use the same date.
  const std::string today = utcDate(0);
  const auto dailyUrl = [this](const std::string& date, const std::string& game, const std::string& name,
                               const std::string& token) {
    return server_.url("/daily/" + date + "/" + game + "/" + name + ".json?auth=" + token);
  };
  const auto board = [this](const std::string& date, const std::string& game) {
    return get(server_.url("/daily/" + date + "/" + game + ".json" +
                           query({{"orderBy", "\"score\""}, {"limitToLast", "25"}})));
  };
  ASSERT_EQ(send("PUT", dailyUrl(today, "guess", "ann", kToken), entry("ann", 90)).status, 200);
  ASSERT_EQ(send("PUT", dailyUrl(today, "guess", "bob", kOtherToken), entry("bob", 40)).status, 200);
  ASSERT_EQ(send("PUT", dailyUrl(today, "higherlower", "ann", kToken), entry("ann", 7)).status, 200);
  const Reply guess = board(today, "guess");
  EXPECT_EQ(guess.status, 200);
  EXPECT_EQ(guess.body, R"({"bob":{"id":"device-1","score":40,"username":"bob"},)"
                        R"("ann":{"id":"device-1","score":90,"username":"ann"}})");
  EXPECT_EQ(board(today, "higherlower").body, R"({"ann":{"id":"device-1","score":7,"username":"ann"}})");
  EXPECT_EQ(get(top(25)).body, "{}") << "the top 25 is a board of its own";

  // Ownership as on the top 25: per entry, so a name's board of each day and game.
  EXPECT_EQ(send("PUT", dailyUrl(today, "guess", "ann", kOtherToken), entry("ann", 999)).status, 401);
  EXPECT_EQ(send("DELETE", dailyUrl(today, "guess", "ann", kOtherToken), "").status, 401);
  // The first token already holds ann on two boards of this date, and the second still gets the
  // name on the third.
  EXPECT_EQ(send("PUT", dailyUrl(today, "quiz", "ann", kOtherToken), entry("ann", 3)).status, 200)
      << "a name free on another board is free there";
  EXPECT_EQ(send("PUT", dailyUrl(today, "guess", "ann", kToken), entry("ann", 91)).status, 200);

  struct Case {
    const char* label;
    std::string date, game, body;
    int status;
    std::string fault;
  };
  // Both ends belong to the window, which makes nine dates in all: the rows at -7 and 1 are
  // stored, those at -8 and 2 are refused.
  const std::string window = "$date must be a date from " + utcDate(-7) + " to " + utcDate(1);
  const std::vector<Case> cases = {
      {"a week ago", utcDate(-7), "guess", entry("ann", 1), 200, ""},
      {"tomorrow (a time zone ahead)", utcDate(1), "guess", entry("ann", 1), 200, ""},
      {"eight days ago", utcDate(-8), "guess", entry("ann", 1), 400, window},
      {"two days ahead", utcDate(2), "guess", entry("ann", 1), 400, window},
      {"no such day", "2026-02-30", "guess", entry("ann", 1), 400, window},
      {"month 13", "2026-13-01", "guess", entry("ann", 1), 400, window},
      {"not a date", "today", "guess", entry("ann", 1), 400, window},
      {"short form", "2026-1-1", "guess", entry("ann", 1), 400, window},
      {"unknown game", today, "chess", entry("ann", 1), 400, "$game must be one of guess, higherlower, quiz"},
      {"wrong shape", today, "guess", R"({"id":"d","username":"ann","score":-1})", 400,
       "score must be from 0 to 2147483647"},
      {"other name", today, "guess", entry("bob", 1), 400, "username must equal the key"},
  };
  for (const auto& c : cases) {
    // The owner's token is used throughout, so a 400 comes from the date, the game or the shape
    // and never from ownership.
    const Reply r = send("PUT", dailyUrl(c.date, c.game, "ann", kToken), c.body);
    EXPECT_EQ(r.status, c.status) << c.label << ": " << r.body;
    // The accepted rows have no fault text, and searching for an empty string would prove nothing.
    if (!c.fault.empty()) {
      EXPECT_NE(r.body.find(c.fault), std::string::npos) << c.label << ": " << r.body;
    }
  }
  // Whole dates or the whole daily node are never written at once.
  EXPECT_EQ(send("PUT", server_.url("/daily/" + today + ".json?auth=" + kToken), "{}").status, 401);
  // The entry for zed is valid in itself, so the 401 is due to writing a whole board in one go.
  EXPECT_EQ(send("PUT", server_.url("/daily/" + today + "/guess.json?auth=" + kToken),
                 Json{{"zed", Json::parse(entry("zed", 1))}}.dump())
                .status,
            401);
  EXPECT_EQ(get(server_.url("/daily.json")).status, 401);
}

TEST_F(DefaultRules, TokensAreNeverLoggedOrStoredInTheClear) {
  ASSERT_EQ(send("PUT", entryUrl("ann", kToken), entry("ann", 10)).status, 200);
  // A refused write must not leak its token either, so both tokens are looked for afterwards.
  ASSERT_EQ(send("PUT", entryUrl("ann", kOtherToken), entry("ann", 11)).status, 401);
  // The logs and the database are read only once the server has exited.
  ASSERT_EQ(server_.stop(), 0);
  const std::string access = server_.accessLog();
  // This shows that the requests were logged at all; without it, an empty log would pass the
  // searches below.
  EXPECT_NE(access.find("/zan21/ann.json?auth=REDACTED"), std::string::npos) << access;
  // SQLite's write-ahead log is searched as well, since recent writes can still be there and not
  // yet in the main database file.
  for (const auto& text :
       {access, server_.log(), readFile(dir_.file("server.db")), readFile(dir_.file("server.db-wal"))}) {
    EXPECT_EQ(text.find(kToken), std::string::npos);
    EXPECT_EQ(text.find(kOtherToken), std::string::npos);
  }
}

}  // namespace
