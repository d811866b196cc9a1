// Query parsing and evaluation (see Query.h).
#include "server/Query.h"

#include <algorithm>
#include <charconv>

namespace pq::server {
namespace {

// Turns decoded request parameters into a Query and applies it to the children of an object node.
// parseQuery checks the raw texts and stops at the first problem, handing back its message.
// evaluate picks a sort value for a child, drops it if it lies outside the range, then cuts to the
// limit and sorts what is left. Range checks and sorting both go through compareValues, so bounds
// and results follow one order. That order ranks by type first, with a null pointer ranking as
// JSON null.
int typeRank(const Json* v) {
  if (v == nullptr || v->is_null()) return 0;
  if (v->is_boolean()) return v->get<bool>() ? 2 : 1;
  if (v->is_number()) return 3;
  if (v->is_string()) return 4;
  return 5;
}

// Parsed JSON holds non-negative integers as unsigned and negative ones as signed, so 5 against -3
// meets mixed types. Two integers are kept out of double, which cannot tell 9007199254740993 from
// 9007199254740992.
int compareNumbers(const Json& a, const Json& b) {
  if (a.is_number_integer() && b.is_number_integer()) {
    if (a.is_number_unsigned() || b.is_number_unsigned()) {
      // Mixed signs: a negative signed value is always the smaller.
      if (a.is_number_unsigned() && b.is_number_unsigned()) {
        const auto x = a.get<std::uint64_t>(), y = b.get<std::uint64_t>();
        return x < y ? -1 : (x > y ? 1 : 0);
      }
      if (a.is_number_unsigned()) {
        // A b that is not negative fits in uint64, so the recursive call sees two unsigned values
        // and ends there.
        return b.get<std::int64_t>() < 0 ? 1 : compareNumbers(a, Json(b.get<std::uint64_t>()));
      }
      return a.get<std::int64_t>() < 0 ? -1 : compareNumbers(Json(a.get<std::uint64_t>()), b);
    }
    const auto x = a.get<std::int64_t>(), y = b.get<std::int64_t>();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  const double x = a.get<double>(), y = b.get<double>();
  return x < y ? -1 : (x > y ? 1 : 0);
}

bool parseLimit(const std::string& text, std::size_t& out) {
  std::size_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be digits: "10x" stops before the end, "-1" and "" do not parse, and a
  // number too big for size_t reports an error. out is left alone on failure.
  if (ec != std::errc() || ptr != end || value == 0) return false;
  out = value;
  return true;
}

std::optional<Json> parseJsonValue(const std::string& text) {
  // With exceptions off, malformed text comes back as a discarded value instead of a throw.
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded() || value.is_object() || value.is_array()) return std::nullopt;
  return value;
}

}  // namespace

int compareValues(const Json* a, const Json* b) {
  const int ra = typeRank(a), rb = typeRank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra == 3) return compareNumbers(*a, *b);
  if (ra == 4) {
    const auto& x = a->get_ref<const std::string&>();
    const auto& y = b->get_ref<const std::string&>();
    // Byte order of UTF-8 is code-point order.
    const int c = x.compare(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  // Equal ranks suffice for null, false and true. Objects and arrays all tie here, so evaluate
  // falls back to the key.
  return 0;
}

std::string Query::canonical() const {
  std::string out;
  switch (order) {
    case OrderBy::None: out = "none"; break;
    case OrderBy::Key: out = "$key"; break;
    case OrderBy::Value: out = "$value"; break;
    case OrderBy::Child: out = "child:" + slashPath(child); break;
  }
  const auto add = [&out](const char* name, const std::optional<Json>& v) {
    // dump keeps the JSON quotes, so the string "1" and the number 1 give different texts.
    if (v) out += std::string("|") + name + "=" + v->dump();
  };
  add("startAt", startAt);
  add("endAt", endAt);
  add("equalTo", equalTo);
  if (limitToFirst) out += "|first=" + std::to_string(*limitToFirst);
  if (limitToLast) out += "|last=" + std::to_string(*limitToLast);
  if (shallow) out += "|shallow";
  return out;
}

QueryParse parseQuery(const std::map<std::string, std::string>& params) {
  QueryParse result;
  Query& q = result.query;
  const auto get = [&params](const char* name) -> const std::string* {
    const auto it = params.find(name);
    return it == params.end() ? nullptr : &it->second;
  };
  const auto fail = [&result](std::string error) {
    result.error = std::move(error);
    return result;
  };

  bool anyFilter = false;
  if (const auto* text = get("orderBy")) {
    // The value is itself JSON, so the quotes belong to it: orderBy="score" parses, a bare
    // orderBy=score is refused.
    const Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_string()) {
      return fail("orderBy must be a valid JSON encoded path");
    }
    const auto& name = parsed.get_ref<const std::string&>();
    if (name == "$key") {
      q.order = OrderBy::Key;
    } else if (name == "$value") {
      q.order = OrderBy::Value;
    } else if (name == "$priority") {
      return fail("orderBy=\"$priority\" is not supported");
    } else {
      Keys child;
      if (auto problem = splitChildKey(name, child); !problem.empty()) {
        return fail("orderBy must be a valid JSON encoded path: " + problem);
      }
      q.order = OrderBy::Child;
      q.child = std::move(child);
    }
  }
  // This runs after orderBy because the $key check below needs q.order. A bound of null still
  // fills its optional and so counts as a filter.
  for (const char* name : {"startAt", "endAt", "equalTo"}) {
    const auto* text = get(name);
    if (text == nullptr) continue;
    anyFilter = true;
    auto value = parseJsonValue(*text);
    if (!value) return fail(std::string(name) + " must be a JSON string, number, boolean or null");
    if (q.order == OrderBy::Key && !value->is_string()) {
      return fail(std::string(name) + " must be a string when ordering by \"$key\"");
    }
    (std::string_view(name) == "startAt" ? q.startAt
     : std::string_view(name) == "endAt" ? q.endAt
                                         : q.equalTo) = std::move(*value);
  }
  if (q.equalTo && (q.startAt || q.endAt)) {
    return fail("equalTo cannot be combined with startAt or endAt");
  }
  for (const char* name : {"limitToFirst", "limitToLast"}) {
    const auto* text = get(name);
    if (text == nullptr) continue;
    anyFilter = true;
    std::size_t limit = 0;
    if (!parseLimit(*text, limit)) return fail(std::string(name) + " must be a positive integer");
    (std::string_view(name) == "limitToFirst" ? q.limitToFirst : q.limitToLast) = limit;
  }
  if (q.limitToFirst && q.limitToLast) {
    return fail("limitToFirst and limitToLast cannot both be defined");
  }
  // orderBy alone is accepted; a range or limit without it is not, as there would be no order to
  // apply it to.
  if (anyFilter && q.order == OrderBy::None) {
    return fail("orderBy must be defined when other query parameters are defined");
  }
  if (const auto* text = get("shallow")) {
    if (*text != "true" && *text != "false") return fail("shallow must be true or false");
    q.shallow = *text == "true";
    // shallow=false passes beside other parameters, since it asks for nothing.
    if (q.shallow && (anyFilter || q.order != OrderBy::None)) {
      return fail("shallow=true cannot be mixed with any other query parameters");
    }
  }
  return result;
}

nlohmann::ordered_json evaluate(const Json* node, const Query& query) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  if (node == nullptr || !node->is_object()) return out;

  struct Item {
    const std::string* key;
    const Json* sortValue;
    const Json* value;
  };
  std::vector<Item> items;
  items.reserve(node->size());
  std::vector<Json> keyValues;  // owns string copies of keys when ordering by $key
  // Under $key order the items point into keyValues, so its capacity is taken up front; growing it
  // later would leave those pointers dangling.
  if (query.order == OrderBy::Key) keyValues.reserve(node->size());

  for (const auto& [key, value] : node->items()) {
    const Json* sortValue = nullptr;
    switch (query.order) {
      case OrderBy::None:
      case OrderBy::Key:
        keyValues.emplace_back(key);
        sortValue = &keyValues.back();
        break;
      case OrderBy::Value: sortValue = &value; break;
      case OrderBy::Child: sortValue = findAt(value, query.child); break;
    }
    // Both range ends are inclusive: a value equal to startAt or endAt stays in.
    if (query.equalTo && compareValues(sortValue, &*query.equalTo) != 0) continue;
    if (query.startAt && compareValues(sortValue, &*query.startAt) < 0) continue;
    if (query.endAt && compareValues(sortValue, &*query.endAt) > 0) continue;
    items.push_back({&key, sortValue, &value});
  }

  // Keys within one object are unique, so the tie-break leaves no two items equal and the result
  // is repeatable.
  const auto less = [](const Item& a, const Item& b) {
    const int c = compareValues(a.sortValue, b.sortValue);
    if (c != 0) return c < 0;
    return *a.key < *b.key;
  };
  std::size_t begin = 0, end = items.size();
  // nth_element moves the wanted items to one side without ordering them, so the sort below
  // handles just the window. A limit at or above the item count changes nothing.
  if (query.limitToFirst && *query.limitToFirst < items.size()) {
    end = *query.limitToFirst;
    std::nth_element(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(end), items.end(), less);
  } else if (query.limitToLast && *query.limitToLast < items.size()) {
    // With 5 items and limitToLast 2, begin is 3: the two greatest land at 3 and 4 and still come
    // out in ascending order.
    begin = items.size() - *query.limitToLast;
    std::nth_element(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(begin), items.end(), less);
  }
  std::sort(items.begin() + static_cast<std::ptrdiff_t>(begin), items.begin() + static_cast<std::ptrdiff_t>(end),
            less);
  for (std::size_t i = begin; i < end; ++i) {
    // ordered_json keeps insertion order, which is what carries the query order into the reply.
    out[*items[i].key] = nlohmann::ordered_json(*items[i].value);
  }
  return out;
}

Json shallowOf(const Json* node) {
  if (node == nullptr) return Json();
  // Arrays take this path too and are returned whole.
  if (!node->is_object()) return *node;
  Json out = Json::object();
  for (const auto& [key, value] : node->items()) {
    (void)value;
    out[key] = true;
  }
  return out;
}

}  // namespace pq::server
