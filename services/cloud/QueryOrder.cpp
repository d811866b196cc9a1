// Query evaluation shared by both backends, so that a window looks the same
// whether it came from the server or from the embedded store. The server's
// answer is an object whose members are unordered on the wire: the order comes
// from here, never from the member order received.
#include "services/cloud/Snapshot.h"

#include <algorithm>
#include <cmath>

namespace cloud {

namespace {

// The order across types: nothing or null, false, true, numbers, strings, then objects and arrays.
// False and true have ranks of their own, so compareValues needs no case for booleans.
int typeRank(const Json* v) {
  if (!v || v->is_null()) return 0;
  if (v->is_boolean()) return v->get<bool>() ? 2 : 1;
  if (v->is_number()) return 3;
  if (v->is_string()) return 4;
  return 5;
}

// Two signed integers are compared exactly. Other pairs go through double, which holds whole
// numbers exactly up to 2^53.
int compareNumbers(const Json& a, const Json& b) {
  if (a.is_number_integer() && b.is_number_integer() && !a.is_number_unsigned() && !b.is_number_unsigned()) {
    const auto x = a.get<std::int64_t>(), y = b.get<std::int64_t>();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  const double x = a.get<double>(), y = b.get<double>();
  return x < y ? -1 : (x > y ? 1 : 0);
}

const Json* childAt(const Json& value, const std::string& child) {
  if (!value.is_object()) return nullptr;
  auto it = value.find(child);
  return it == value.end() ? nullptr : &*it;
}

}  // namespace

// A null pointer, meaning the child is absent, ranks the same as a JSON null. Strings compare by
// their bytes. Two objects or arrays compare equal, which leaves their order to the caller's
// tie-break.
int compareValues(const Json* a, const Json* b) {
  const int ra = typeRank(a), rb = typeRank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra == 3) return compareNumbers(*a, *b);
  if (ra == 4) {
    const int c = a->get_ref<const std::string&>().compare(b->get_ref<const std::string&>());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  return 0;
}

DataSnapshot makeSnapshot(const QuerySpec& querySpec, const Json& location) {
  std::string key = querySpec.path.empty() ? std::string() : querySpec.path.back();
  if (!location.is_object()) {
    // A scalar has no children; a query over one selects nothing.
    if (querySpec.isQuery()) return DataSnapshot(std::move(key), Json(), {});
    return DataSnapshot(std::move(key), location, {});
  }
  struct Item {
    const std::string* key;
    const Json* value;
  };
  // Items point into `location`, so sorting moves pointers and values are copied just for the
  // entries inside the window.
  std::vector<Item> items;
  items.reserve(location.size());
  for (auto it = location.begin(); it != location.end(); ++it) items.push_back({&it.key(), &*it});
  auto byKey = [](const Item& a, const Item& b) { return *a.key < *b.key; };
  switch (querySpec.order) {
    case QuerySpec::Order::None:
    case QuerySpec::Order::Key: std::sort(items.begin(), items.end(), byKey); break;
    case QuerySpec::Order::Value:
    case QuerySpec::Order::Child:
      std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        const Json* va = querySpec.order == QuerySpec::Order::Value ? a.value
                                                                    : childAt(*a.value, querySpec.orderChild);
        const Json* vb = querySpec.order == QuerySpec::Order::Value ? b.value
                                                                    : childAt(*b.value, querySpec.orderChild);
        const int c = compareValues(va, vb);
        // Equal values fall back to the key. Keys are unique within an object, so the order is
        // total and does not depend on how std::sort treats ties.
        return c != 0 ? c < 0 : *a.key < *b.key;
      });
      break;
  }
  // limitToFirst cuts first, and limitToLast then works on what is left: with 10 entries, first 5
  // and last 2 give begin 3 and end 5, the fourth and fifth entries. A limit larger than the count
  // changes nothing.
  std::size_t begin = 0, end = items.size();
  if (querySpec.limitToFirst) end = std::min(end, *querySpec.limitToFirst);
  if (querySpec.limitToLast && end - begin > *querySpec.limitToLast) begin = end - *querySpec.limitToLast;

  // `children` carries the sorted order, while `window` holds the same entries as one object.
  Json window = Json::object();
  std::vector<DataSnapshot> children;
  children.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    window[*items[i].key] = *items[i].value;
    children.emplace_back(*items[i].key, *items[i].value, std::vector<DataSnapshot>{});
  }
  // A window without entries becomes null, not an empty object, so an empty location and an absent
  // one yield the same value.
  if (children.empty()) window = Json();
  return DataSnapshot(std::move(key), std::move(window), std::move(children));
}

}  // namespace cloud
