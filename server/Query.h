// Query parameters of a read (orderBy, limits, ranges, shallow) and their
// evaluation over the children of a location.
#pragma once

#include "server/JsonTree.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace pq::server {

enum class OrderBy { None, Key, Value, Child };

struct Query {
  OrderBy order = OrderBy::None;
  Keys child;  // the ordered-by child path when order == Child
  std::optional<Json> startAt, endAt, equalTo;
  std::optional<std::size_t> limitToFirst, limitToLast;
  bool shallow = false;

  bool filters() const { return order != OrderBy::None; }
  std::optional<std::size_t> limit() const { return limitToFirst ? limitToFirst : limitToLast; }
  // A stable text naming this query, for grouping streams that share a window.
  std::string canonical() const;
};

struct QueryParse {
  Query query;
  std::string error;  // empty when the parameters are valid
};

// Reads the query parameters among `params` (others are ignored here).
QueryParse parseQuery(const std::map<std::string, std::string>& params);

// Total order of values: null, false, true, numbers, strings (by code point),
// objects. Returns <0, 0 or >0.
int compareValues(const Json* a, const Json* b);

// The children of `node` that the query selects, in query order.
nlohmann::ordered_json evaluate(const Json* node, const Query& query);

// The reply to a shallow read: scalars as they are, objects as {key: true}.
Json shallowOf(const Json* node);

}  // namespace pq::server
