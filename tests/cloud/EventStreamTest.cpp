// The event-stream reader: events split across reads, CRLF line ends, data on
// several lines; put and patch applied to the cached location.
#include <gtest/gtest.h>

#include "services/cloud/EventStream.h"

namespace {

using cloud::Json;

// Exercises the two halves of the event-stream reader. EventStreamParser takes bytes in pieces of
// any size and returns the events completed so far, keeping the rest for the next feed().
// applyStreamEvent() then changes a cached JSON value by one put or patch, or refuses the event
// and leaves the cache alone. The later tests cover the bounds: line and event size in the parser,
// nesting depth before the JSON is parsed.
TEST(EventStreamParser, EventsSplitAnywhereComeOutWhole) {
  const std::string wire = "event: put\ndata: {\"path\":\"/\",\"data\":{\"a\":1}}\n\n"
                           "event: keep-alive\r\ndata: null\r\n\r\n"
                           ": a comment\nevent: patch\ndata: {\"path\":\"/\",\ndata: \"data\":{}}\n\n";
  // One byte at a time splits every token, including the CR from its LF, and the last size
  // delivers the whole text in one read.
  for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{7}, wire.size()}) {
    // The parser carries unfinished input between calls, so each chunk size needs a fresh one.
    cloud::EventStreamParser parser;
    std::vector<cloud::StreamEvent> events;
    for (std::size_t i = 0; i < wire.size(); i += chunk) {
      for (auto& e : parser.feed(std::string_view(wire).substr(i, chunk))) events.push_back(e);
    }
    ASSERT_EQ(events.size(), 3u) << "chunk " << chunk;
    EXPECT_EQ(events[0].type, "put");
    EXPECT_EQ(events[0].data, R"({"path":"/","data":{"a":1}})");
    EXPECT_EQ(events[1].type, "keep-alive");
    EXPECT_EQ(events[1].data, "null");
    EXPECT_EQ(events[2].type, "patch");
    // The two data lines are joined by a newline, and the comment line before them produces no
    // event of its own.
    EXPECT_EQ(events[2].data, "{\"path\":\"/\",\n\"data\":{}}");
  }
}

TEST(EventStreamCache, PutAndPatchChangeTheCachedLocation) {
  struct Step {
    const char* type;
    const char* data;
    const char* after;  // the cache afterwards
  };
  // The steps build on each other from a null cache. A put replaces the value at its path, and
  // null removes it. A patch merges: its key "ann/score" is itself a path, so ann goes from 1 to 5
  // while bob stays.
  const Step steps[] = {
      {"put", R"({"path":"/","data":{"ann":{"score":1}}})", R"({"ann":{"score":1}})"},
      {"put", R"({"path":"/bob","data":{"score":2}})", R"({"ann":{"score":1},"bob":{"score":2}})"},
      {"patch", R"({"path":"/","data":{"ann/score":5,"cy":{"score":3}}})",
       R"({"ann":{"score":5},"bob":{"score":2},"cy":{"score":3}})"},
      {"put", R"({"path":"/bob","data":null})", R"({"ann":{"score":5},"cy":{"score":3}})"},
      {"put", R"({"path":"/","data":null})", "null"},
  };
  Json cache;
  for (const Step& step : steps) {
    std::string error;
    ASSERT_TRUE(cloud::applyStreamEvent(cache, {step.type, step.data}, error)) << error;
    EXPECT_EQ(cache, Json::parse(step.after)) << step.data;
  }
}

TEST(EventStreamCache, MalformedEventsLeaveTheCacheAsItWas) {
  Json cache = Json::parse(R"({"a":1})");
  // All rows share one cache, and each fails differently: text that is not JSON, a missing path, a
  // dot in the path, patch data that is not an object, and a patch key with a forbidden character.
  for (const auto& event : std::vector<cloud::StreamEvent>{{"put", "not json"},
                                                           {"put", R"({"data":1})"},
                                                           {"put", R"({"path":"/a.b","data":1})"},
                                                           {"patch", R"({"path":"/","data":5})"},
                                                           {"patch", R"({"path":"/","data":{"x#":1}})"}}) {
    std::string error;
    EXPECT_FALSE(cloud::applyStreamEvent(cache, event, error)) << event.data;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(cache, Json::parse(R"({"a":1})"));
  }
}

}  // namespace

namespace {

TEST(EventStreamParser, ALineOrAnEventPastItsBoundStopsTheReader) {
  // The prefix "data: " takes 6 bytes, so 58 more reach the line bound of 64 and 59 pass it. In
  // the third row each line is 56 bytes and fits, but the two values joined by a newline make 101,
  // over the event bound.
  const cloud::StreamLimits limits{.maxLineBytes = 64, .maxEventBytes = 100};
  struct Row {
    std::string wire;
    const char* error;  // part of the error; "" none
  };
  const Row rows[] = {
      {"data: " + std::string(58, 'x') + "\n\n", ""},  // 64 bytes: at the bound
      {"data: " + std::string(59, 'x') + "\n\n", "line"},
      {"data: " + std::string(50, 'x') + "\ndata: " + std::string(50, 'x') + "\n\n", "an event"},
      {std::string(1000, 'x'), "line"},  // no line end at all
  };
  for (const Row& row : rows) {
    cloud::EventStreamParser parser(limits);
    const auto events = parser.feed(row.wire);
    EXPECT_NE(parser.error().find(row.error), std::string::npos) << row.wire.size() << ": " << parser.error();
    // Finding an empty string always succeeds, so the check above proves nothing for the first
    // row. This one requires that its error is really empty.
    EXPECT_EQ(parser.error().empty(), std::string(row.error).empty()) << row.wire.size();
    EXPECT_EQ(events.size(), std::string(row.error).empty() ? 1u : 0u);
  }
}

TEST(EventStreamCache, NestingIsCheckedOnTheTextBeforeParsing) {
  struct Row {
    std::string json;
    std::size_t depth;
  };
  // Brackets inside a string do not count, and an escaped quote does not end the string.
  const Row rows[] = {{"1", 0},
                      {"[]", 1},
                      {R"({"a":[{}]})", 3},
                      {R"({"a":"[[[[[[["})", 1},
                      {R"({"a":"\"[[[["})", 1},
                      {std::string(100000, '[') + std::string(100000, ']'), 100000}};
  for (const Row& row : rows) {
    EXPECT_TRUE(cloud::nestingWithin(row.json, row.depth)) << row.json.substr(0, 20);
    // Each depth must be exact: one level less has to be refused. At depth 0 the subtraction wraps
    // to the largest size_t, and the second condition takes that row out of the check.
    EXPECT_FALSE(cloud::nestingWithin(row.json, row.depth - 1) && row.depth > 0) << row.json.substr(0, 20);
  }
  cloud::Json cache = cloud::Json::parse(R"({"a":1})");
  std::string error;
  // The 40 arrays sit inside the event's own object, which makes 41 levels against a limit of 32.
  EXPECT_FALSE(cloud::applyStreamEvent(
      cache, {"put", R"({"path":"/","data":)" + std::string(40, '[') + std::string(40, ']') + "}"}, error, 32));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
  EXPECT_EQ(cache, cloud::Json::parse(R"({"a":1})"));
}

}  // namespace
