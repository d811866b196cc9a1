// Reading a profile out of the record stream's object table: the root object's
// members by name, each list through its backing array, with a check that no
// reference on the way leads back to an object already visited.
#include "services/save/ProfileCodec.h"

#include <algorithm>
#include <unordered_set>

#include "services/save/FormatError.h"
#include "services/save/RecordStream.h"

namespace save {

namespace {

using records::NullValue;
using records::Object;
using records::ObjectKind;
using records::ObjectRef;
using records::PrimitiveType;
using records::PrimitiveValue;
using records::Value;

// Turns one parsed stream into a Profile, throwing FormatError at the first member that is missing
// or of the wrong kind. The stream is held by reference and must outlive the reader. Use a reader
// for one read() only: visited_ is not cleared, so a second call would take the lists for a cycle.
class ProfileReader {
 public:
  explicit ProfileReader(const records::Stream& stream) : stream_(stream) {}

  Decoded read() {
    Decoded out;
    const Object* rootObject = stream_.object(stream_.rootId);
    // A root of another kind is an answer, not an error: isProfile stays false and the profile
    // keeps its defaults. The class name is not tested, so a different non-system class gets past
    // this line and fails in member() unless it has the same members.
    if (!rootObject || rootObject->kind != ObjectKind::Class || rootObject->layout->system) return out;
    const Object& root = *rootObject;
    // Entered before any list is followed, so that a list reference pointing back at the root is
    // caught.
    visited_.insert(stream_.rootId);
    Profile& p = out.profile;
    p.puntos = int32Member(root, "puntos");
    p.aciertosTotalesJugador = int32Member(root, "aciertosTotalesJugador");
    p.fallosTotalesJugador = int32Member(root, "fallosTotalesJugador");
    p.highScore = int32Member(root, "highScore");
    p.nomUsuario = optionalString(member(root, "nomUsuario"), "nomUsuario");
    p.numPackAbiertos = int32Member(root, "numPackAbiertos");
    p.exp = int32Member(root, "exp");
    p.lMyItems = stringList(member(root, "lMyItems"));
    p.challengeCodes = int32List(member(root, "challengeCodes"));
    // Set last: by now all nine members have been read, as a fault in one of them would have
    // thrown.
    out.isProfile = true;
    return out;
  }

 private:
  static const Value& member(const Object& object, std::string_view name) {
    const Value* value = object.member(name);
    if (!value) {
      throw FormatError("class '" + object.layout->name + "' has no member '" + std::string(name) + "'");
    }
    return *value;
  }

  static std::int32_t int32Member(const Object& object, std::string_view name) {
    const Value& value = member(object, name);
    const auto* primitive = std::get_if<PrimitiveValue>(&value);
    // Integers of other widths are refused rather than converted; a null or a reference fails on
    // the first half of the test.
    if (!primitive || primitive->type != PrimitiveType::Int32) {
      throw FormatError("member '" + std::string(name) + "' is not a 32-bit integer");
    }
    return primitive->int32;
  }

  std::optional<std::string> optionalString(const Value& value, std::string_view what) const {
    // A null record is a legal name and gives nullopt, which stays distinct from an empty string.
    if (std::holds_alternative<NullValue>(value)) return std::nullopt;
    const auto* ref = std::get_if<ObjectRef>(&value);
    const std::string_view* text = ref ? stream_.string(ref->id) : nullptr;
    if (!text) throw FormatError(std::string(what) + " is not a string");
    return std::string(*text);
  }

  // Follows a reference to an object not yet on the way from the root.
  const Object& follow(const Value& value, std::string_view what) {
    const auto* ref = std::get_if<ObjectRef>(&value);
    if (!ref) throw FormatError(std::string(what) + " is not an object reference");
    // insert reports whether the id is new. Ids stay in the set for the whole read, so two lists
    // that share one backing array are refused here too, not just true cycles.
    if (!visited_.insert(ref->id).second) {
      throw FormatError("reference cycle: " + std::string(what) + " leads back to object id " +
                        std::to_string(ref->id));
    }
    const Object* object = stream_.object(ref->id);  // every reference was resolved by the reader
    if (!object) throw FormatError(std::string(what) + " is a string, not an object");
    return *object;
  }

  // A list member: the list's backing array and the count of entries in use.
  // A null list reads as empty.
  std::pair<const Object*, std::int32_t> list(const Value& value, std::string_view name) {
    // Has to come before follow(), which accepts nothing but references. Callers recognise a null
    // list by the null pointer.
    if (std::holds_alternative<NullValue>(value)) return {nullptr, 0};
    const Object& list = follow(value, name);
    if (list.kind != ObjectKind::Class) throw FormatError(std::string(name) + " is not a list object");
    const std::int32_t size = int32Member(list, "_size");
    const Object& items = follow(member(list, "_items"), std::string(name) + "._items");
    if (items.kind != ObjectKind::ObjectArray && items.kind != ObjectKind::PrimitiveArray) {
      throw FormatError(std::string(name) + "._items is not an array");
    }
    // The array may be longer than the list, with spare room at its end: size 3 in an array of
    // length 4 passes, size 5 does not. Both callers rely on this bound when they cut the array at
    // size.
    if (size < 0 || size > items.length) {
      throw FormatError(std::string(name) + " size " + std::to_string(size) + " is outside its array of length " +
                        std::to_string(items.length));
    }
    return {&items, size};
  }

  // The string list's entries in use; a null one is kept in its place as
  // kAbsentEntry.
  std::vector<std::string> stringList(const Value& value) {
    auto [items, size] = list(value, "lMyItems");
    std::vector<std::string> out;
    if (!items) return out;
    // list() lets either kind of array through, so each caller narrows it to the kind it can read.
    if (items->kind != ObjectKind::ObjectArray) throw FormatError("lMyItems._items is not a string array");
    // The array keeps its non-null elements in index order.
    const auto inUse = std::lower_bound(items->items.begin(), items->items.end(), size,
                                        [](const auto& item, std::int32_t end) { return item.first < end; });
    // Entries in use that the array does not store are the null ones. With size 5 and strings
    // stored at indexes 0, 3 and 7, inUse stops at index 7 and absent is 5 - 2 = 3.
    const auto absent = size - static_cast<std::int32_t>(inUse - items->items.begin());
    // Must precede the reserve and resize calls below, whose memory grows with size and not with
    // the bytes in the file.
    if (absent > kMaxAbsentEntries) {
      throw FormatError("lMyItems has " + std::to_string(absent) + " null entries in use, more than " +
                        std::to_string(kMaxAbsentEntries));
    }
    out.reserve(static_cast<std::size_t>(size));
    for (auto it = items->items.begin(); it != inUse; ++it) {
      const auto& [index, element] = *it;
      // Pads with kAbsentEntry up to this string's index. In the example above, index 3 finds one
      // entry in place and adds two before its own string goes in.
      out.resize(static_cast<std::size_t>(index), std::string(kAbsentEntry));
      const auto* ref = std::get_if<ObjectRef>(&element);
      const std::string_view* text = ref ? stream_.string(ref->id) : nullptr;
      if (!text) throw FormatError("lMyItems entry " + std::to_string(index) + " is not a string");
      out.emplace_back(*text);
    }
    // Fills in the nulls after the last stored string, index 4 in the example; a list of nothing
    // but nulls is built here entirely.
    out.resize(static_cast<std::size_t>(size), std::string(kAbsentEntry));
    return out;
  }

  std::vector<std::int32_t> int32List(const Value& value) {
    auto [items, size] = list(value, "challengeCodes");
    if (!items) return {};
    if (items->kind != ObjectKind::PrimitiveArray || items->elementType != PrimitiveType::Int32) {
      throw FormatError("challengeCodes._items is not an array of 32-bit integers");
    }
    // Copies only the entries in use; values in the array's spare room beyond size are left out.
    return {items->int32s.begin(), items->int32s.begin() + size};
  }

  const records::Stream& stream_;
  // Ids of the objects reached so far: the root, then each list and its backing array. Strings are
  // not entered, so several entries may refer to the same one.
  std::unordered_set<std::int32_t> visited_;
};

}  // namespace

Decoded decodeProfile(std::string_view bytes) {
  // The stream lives only for this call. That works because the reader copies strings and numbers
  // into the Profile, leaving no view into the stream in the result.
  const records::Stream stream = records::readStream(bytes);
  return ProfileReader(stream).read();
}

}  // namespace save
