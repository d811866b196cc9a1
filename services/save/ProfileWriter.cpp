// Writing a profile as the record stream: header, library, the profile class
// record (six integers inline, the user name as a string or null, the two lists
// as references), the two list records, their backing arrays, the message end.
#include <cassert>
#include <cstring>
#include <limits>

#include "services/save/ProfileCodec.h"
#include "services/save/RecordStream.h"

namespace save {

namespace {

using records::BinaryType;
using records::PrimitiveType;
using records::RecordType;

constexpr std::string_view kStringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
constexpr std::string_view kInt32ListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// Fixed object ids; the others are numbered from 3 in the order the objects are
// first met, as the reference serializer numbers them.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

// Writes through a cursor into a buffer sized for the worst case up front, then
// cut to what was written.
class Writer {
 public:
  explicit Writer(std::size_t maxSize) : out_(maxSize, '\0'), at_(out_.data()) {}

  void record(RecordType type) { u8(static_cast<std::uint8_t>(type)); }
  void u8(std::uint8_t value) { *at_++ = static_cast<char>(value); }
  void i32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    at_[0] = static_cast<char>(bits);
    at_[1] = static_cast<char>(bits >> 8);
    at_[2] = static_cast<char>(bits >> 16);
    at_[3] = static_cast<char>(bits >> 24);
    at_ += 4;
  }
  void string(std::string_view text) {
    assert(text.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      u8(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    u8(static_cast<std::uint8_t>(length));
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void stringObject(std::int32_t id, std::string_view text) {
    record(RecordType::BinaryObjectString);
    i32(id);
    string(text);
  }
  // `count` null array elements, in the records the reference serializer uses.
  void nullRun(std::int32_t count) {
    if (count == 1) {
      record(RecordType::ObjectNull);
    } else if (count < 256) {
      record(RecordType::ObjectNullMultiple256);
      u8(static_cast<std::uint8_t>(count));
    } else {
      record(RecordType::ObjectNullMultiple);
      i32(count);
    }
  }
  void reference(std::int32_t id) {
    record(RecordType::MemberReference);
    i32(id);
  }
  void type(BinaryType type) { u8(static_cast<std::uint8_t>(type)); }
  void primitive(PrimitiveType type) { u8(static_cast<std::uint8_t>(type)); }

  // A list's record: "_items" (a reference to its array), "_size", "_version".
  void listRecord(std::int32_t id, std::string_view className, BinaryType itemsType, std::int32_t itemsId,
                  std::int32_t size) {
    record(RecordType::SystemClassWithMembersAndTypes);
    i32(id);
    string(className);
    i32(3);
    string("_items");
    string("_size");
    string("_version");
    type(itemsType);
    type(BinaryType::Primitive);
    type(BinaryType::Primitive);
    if (itemsType == BinaryType::PrimitiveArray) primitive(PrimitiveType::Int32);
    primitive(PrimitiveType::Int32);
    primitive(PrimitiveType::Int32);
    reference(itemsId);
    i32(size);
    i32(0);  // _version: a change counter that nothing reads
  }

  std::string take() {
    assert(at_ <= out_.data() + out_.size());
    out_.resize(static_cast<std::size_t>(at_ - out_.data()));
    return std::move(out_);
  }

 private:
  std::string out_;
  char* at_;
};

std::int32_t checkedSize(std::size_t size) {
  assert(size <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
  return static_cast<std::int32_t>(size);
}

}  // namespace

std::string encodeProfile(const Profile& p) {
  // The fixed records take about 900 bytes; a string record at most 10 bytes
  // beside its text.
  std::size_t maxSize = 2048 + (p.nomUsuario ? p.nomUsuario->size() + 10 : 0) + 4 * p.challengeCodes.size();
  for (const auto& item : p.lMyItems) maxSize += item.size() + 10;
  Writer w(maxSize);

  w.record(RecordType::SerializedStreamHeader);
  w.i32(kRootId);
  w.i32(-1);
  w.i32(1);
  w.i32(0);

  w.record(RecordType::BinaryLibrary);
  w.i32(kLibraryId);
  w.string(kLibraryName);

  w.record(RecordType::ClassWithMembersAndTypes);
  w.i32(kRootId);
  w.string(kProfileClassName);
  w.i32(static_cast<std::int32_t>(std::size(kProfileMembers)));
  for (auto name : kProfileMembers) w.string(name);
  for (int i = 0; i < 4; ++i) w.type(BinaryType::Primitive);
  w.type(BinaryType::String);
  w.type(BinaryType::Primitive);
  w.type(BinaryType::Primitive);
  w.type(BinaryType::SystemClass);
  w.type(BinaryType::SystemClass);
  for (int i = 0; i < 4; ++i) w.primitive(PrimitiveType::Int32);
  w.primitive(PrimitiveType::Int32);
  w.primitive(PrimitiveType::Int32);
  w.string(kStringListClass);
  w.string(kInt32ListClass);
  w.i32(kLibraryId);

  std::int32_t nextId = 3;
  const std::int32_t userNameId = p.nomUsuario ? nextId++ : 0;
  const std::int32_t stringListId = nextId++;
  const std::int32_t int32ListId = nextId++;
  const std::int32_t stringArrayId = nextId++;
  const std::int32_t int32ArrayId = nextId++;

  w.i32(p.puntos);
  w.i32(p.aciertosTotalesJugador);
  w.i32(p.fallosTotalesJugador);
  w.i32(p.highScore);
  if (p.nomUsuario) {
    w.stringObject(userNameId, *p.nomUsuario);
  } else {
    w.record(RecordType::ObjectNull);
  }
  w.i32(p.numPackAbiertos);
  w.i32(p.exp);
  w.reference(stringListId);
  w.reference(int32ListId);

  const std::int32_t itemCount = checkedSize(p.lMyItems.size());
  const std::int32_t codeCount = checkedSize(p.challengeCodes.size());
  w.listRecord(stringListId, kStringListClass, BinaryType::StringArray, stringArrayId, itemCount);
  w.listRecord(int32ListId, kInt32ListClass, BinaryType::PrimitiveArray, int32ArrayId, codeCount);

  w.record(RecordType::ArraySingleString);
  w.i32(stringArrayId);
  w.i32(itemCount);
  std::int32_t id = nextId;
  std::int32_t nulls = 0;  // a run of absent entries not yet written
  for (std::size_t i = 0; i <= p.lMyItems.size(); ++i) {
    if (i < p.lMyItems.size() && p.lMyItems[i] == kAbsentEntry) {
      ++nulls;
      continue;
    }
    if (nulls > 0) w.nullRun(nulls);
    nulls = 0;
    if (i < p.lMyItems.size()) w.stringObject(id++, p.lMyItems[i]);
  }

  w.record(RecordType::ArraySinglePrimitive);
  w.i32(int32ArrayId);
  w.i32(codeCount);
  w.primitive(PrimitiveType::Int32);
  for (std::int32_t code : p.challengeCodes) w.i32(code);

  w.record(RecordType::MessageEnd);
  return w.take();
}

}  // namespace save
