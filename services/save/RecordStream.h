// The record stream of a save file read into a table of objects by id: strings,
// class instances with their members by name, and single-dimension arrays.
// Reading checks the whole stream (header, every record, the message end, every
// reference) before anything is returned; what it does not accept is a
// FormatError. Type and library names are kept but not interpreted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace save::records {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

struct NullValue {};
// A primitive member or element; `int32` holds the value when `type` is Int32
// (the only primitive the profile uses; the others are read and skipped).
struct PrimitiveValue {
  PrimitiveType type;
  std::int32_t int32 = 0;
};
// An object of the table, by id (an inline object is entered in the table and
// referred to the same way).
struct ObjectRef {
  std::int32_t id;
};
using Value = std::variant<NullValue, PrimitiveValue, ObjectRef>;

struct ClassLayout {
  std::string name;
  bool system = false;
  std::vector<std::string> memberNames;
};

enum class ObjectKind { Class, ObjectArray, PrimitiveArray };

// An object other than a string.
struct Object {
  ObjectKind kind = ObjectKind::Class;
  PrimitiveType elementType = PrimitiveType::Int32;   // PrimitiveArray
  std::int32_t length = 0;                            // arrays
  std::shared_ptr<const ClassLayout> layout;          // Class
  std::vector<Value> members;                         // Class, in layout order
  std::vector<std::pair<std::int32_t, Value>> items;  // ObjectArray: non-null elements by index
  std::vector<std::int32_t> int32s;                   // PrimitiveArray of Int32

  // The member of that name, or nullptr.
  const Value* member(std::string_view name) const;
};

// The objects of a stream by id: strings, and the others. Strings are views
// into the bytes the stream was read from, which must outlive it.
class Stream {
 public:
  explicit Stream(std::size_t byteCount) : denseLimit_(byteCount / 2) {}

  std::int32_t rootId = 0;

  bool contains(std::int32_t id) const { return slot(id) != 0; }
  // The object of that id, or nullptr (also when it is a string).
  const Object* object(std::int32_t id) const {
    const std::uint32_t s = slot(id);
    return s && !(s & kStringSlot) ? &objects_[s - 1] : nullptr;
  }
  // The string of that id, or nullptr (also when it is another object).
  const std::string_view* string(std::int32_t id) const {
    const std::uint32_t s = slot(id);
    return s & kStringSlot ? &strings_[(s & ~kStringSlot) - 1] : nullptr;
  }

  // Each is false when the id is taken already.
  bool addObject(std::int32_t id, Object&& object);
  bool addString(std::int32_t id, std::string_view text);

 private:
  static constexpr std::uint32_t kStringSlot = 0x80000000u;

  // Slot: index + 1 into objects_, or with kStringSlot into strings_; 0 = none.
  std::uint32_t slot(std::int32_t id) const {
    if (id > 0 && static_cast<std::size_t>(id) < dense_.size()) return dense_[id];
    auto it = sparse_.find(id);
    return it == sparse_.end() ? 0 : it->second;
  }
  bool addSlot(std::int32_t id, std::uint32_t slot);

  // Writers number objects 1, 2, 3...: such ids index a vector (bounded by the
  // stream's size); any others go to a hash map.
  std::size_t denseLimit_;
  std::vector<Object> objects_;
  std::vector<std::string_view> strings_;
  std::vector<std::uint32_t> dense_;
  std::unordered_map<std::int32_t, std::uint32_t> sparse_;
};

// Reads a whole stream; throws FormatError.
Stream readStream(std::string_view bytes);

}  // namespace save::records
