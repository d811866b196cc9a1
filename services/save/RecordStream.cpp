// The bounded reader of the record stream. Nesting of inline records is limited
// to kMaxDepth; counts that size an allocation are checked against the bytes
// that remain; references are resolved once the message end has been read.
#include "services/save/RecordStream.h"

#include <algorithm>
#include <unordered_set>

#include "services/save/ByteReader.h"

namespace save::records {

// Names and values are parallel arrays, so the index of the matching name is the index of its
// value in `members`. The arrays line up because readClass pushes exactly one value for each name.
// Array objects have no layout and give nullptr.
const Value* Object::member(std::string_view name) const {
  if (!layout) return nullptr;
  for (std::size_t i = 0; i < layout->memberNames.size(); ++i) {
    if (layout->memberNames[i] == name) return &members[i];
  }
  return nullptr;
}

bool Stream::addSlot(std::int32_t id, std::uint32_t slot) {
  if (contains(id)) return false;
  if (id > 0 && static_cast<std::size_t>(id) <= denseLimit_) {
    if (static_cast<std::size_t>(id) >= dense_.size()) {
      dense_.resize(std::max<std::size_t>(static_cast<std::size_t>(id) + 1, 2 * dense_.size()));
    }
    dense_[id] = slot;
  } else {
    sparse_.emplace(id, slot);
  }
  return true;
}

// The slot is worked out before the push, so it is the new element's index plus one: the first
// object gets slot 1 and lands at objects_[0], leaving 0 free to mean none. A taken id returns
// before anything is stored.
bool Stream::addObject(std::int32_t id, Object&& object) {
  if (!addSlot(id, static_cast<std::uint32_t>(objects_.size() + 1))) return false;
  objects_.push_back(std::move(object));
  return true;
}

// Strings share the id space with objects but not the vector. The first string gets slot
// 0x80000001, and the high bit tells the lookups to use strings_.
bool Stream::addString(std::int32_t id, std::string_view text) {
  if (!addSlot(id, static_cast<std::uint32_t>(strings_.size() + 1) | kStringSlot)) return false;
  strings_.push_back(text);
  return true;
}

namespace {

// A record at the top level has depth 0 and each level of nesting adds one, so depth 32 is still
// read and 33 is refused. The limit bounds the recursion between readRecord, readClass and
// readObjectArray.
constexpr int kMaxDepth = 32;

struct MemberType {
  BinaryType binary;
  PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
};

// A class layout as the stream describes it, kept by the id of the object that
// described it (ClassWithId refers to it by that id).
struct Metadata {
  std::shared_ptr<const ClassLayout> layout;
  std::vector<MemberType> types;  // empty when the record carried no member types
};

// Where a record stands decides which types are legal there: references, single nulls and typed
// primitives need an enclosing object, null runs need an array, and readRecord takes library
// records only at the top level.
enum class Context { TopLevel, Member, ArrayElement };

// Used for error texts only. The names are indexed by the record's numeric value, so their order
// must follow RecordType. A byte past the end gets a generic text instead of an index out of
// range.
std::string recordName(std::uint8_t type) {
  static constexpr const char* kNames[] = {"SerializedStreamHeader",
                                           "ClassWithId",
                                           "SystemClassWithMembers",
                                           "ClassWithMembers",
                                           "SystemClassWithMembersAndTypes",
                                           "ClassWithMembersAndTypes",
                                           "BinaryObjectString",
                                           "BinaryArray",
                                           "MemberPrimitiveTyped",
                                           "MemberReference",
                                           "ObjectNull",
                                           "MessageEnd",
                                           "BinaryLibrary",
                                           "ObjectNullMultiple256",
                                           "ObjectNullMultiple",
                                           "ArraySinglePrimitive",
                                           "ArraySingleObject",
                                           "ArraySingleString"};
  if (type < std::size(kNames)) return kNames[type];
  return "record type " + std::to_string(type);
}

// Bytes a primitive of this type takes, 0 for the variable-length ones.
std::size_t fixedSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    case PrimitiveType::Char:
    case PrimitiveType::Decimal: return 0;
  }
  return 0;
}

// One parser reads one stream, because run() moves the finished table out at the end. Records are
// entered in `out_` as they are read. Checks that need the whole stream are queued in
// `references_` and `libraryUses_` and settled after the message end.
class Parser {
 public:
  explicit Parser(std::string_view bytes) : in_(bytes), out_(bytes.size()) {}

  Stream run() {
    readHeader();
    for (;;) {
      const std::size_t at = in_.offset();
      const std::uint8_t type = in_.u8();
      if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
      // No null-run pointer is passed here, nor for class members. That holds because readRecord
      // writes through it only in array context and refuses null-multiple records elsewhere.
      readRecord(type, at, 0, Context::TopLevel, nullptr);
    }
    if (!in_.atEnd()) {
      in_.fail(std::to_string(in_.remaining()) + " trailing bytes after the message end");
    }
    // A reference may come before its object, as when the profile record names its lists by id
    // ahead of their records, so existence can be judged only now. The saved offset makes the
    // error point at the reference and not at the end of the stream.
    for (const auto& [id, at] : references_) {
      if (!out_.contains(id)) {
        in_.failAt("reference to object id " + std::to_string(id) + ", which the stream never defines", at);
      }
    }
    for (const auto& [id, at] : libraryUses_) {
      if (!libraries_.contains(id)) {
        in_.failAt("member type names library id " + std::to_string(id) + ", which is never defined", at);
      }
    }
    // The header names the root before any object is read, so this too has to wait for the full
    // table. The root may be a string as far as this check goes; only its presence is tested.
    if (!out_.contains(out_.rootId)) {
      throw FormatError("the root object id " + std::to_string(out_.rootId) + " is not defined in the stream");
    }
    return std::move(out_);
  }

 private:
  void readHeader() {
    const std::uint8_t type = in_.u8();
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      in_.failAt("the stream does not start with a header record", 0);
    }
    // The order on the wire is root id, header id, major, minor. encodeProfile writes 1, -1, 1, 0
    // here, which passes as version 1.0.
    out_.rootId = in_.i32();
    in_.i32();  // header id: not used
    const std::int32_t major = in_.i32();
    const std::int32_t minor = in_.i32();
    if (major != 1 || minor != 0) {
      in_.fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
    }
  }

  // Reads one record whose type byte has been read. Returns the value it stands
  // for; `nullRun`, in array context, receives the number of nulls a
  // null-multiple record stands for.
  Value readRecord(std::uint8_t type, std::size_t at, int depth, Context context, std::int32_t* nullRun) {
    if (depth > kMaxDepth) in_.failAt("records nested more than " + std::to_string(kMaxDepth) + " deep", at);
    const bool inObject = context != Context::TopLevel;
    switch (static_cast<RecordType>(type)) {
      case RecordType::BinaryLibrary:
        if (context != Context::TopLevel) break;  // readNested takes them first
        readLibrary(at);
        return NullValue{};
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        return ObjectRef{readClass(static_cast<RecordType>(type), at, depth)};
      // The text is entered in the table even when the string stands inline, and the caller gets a
      // reference to it. Inline and referenced strings therefore look the same to whoever reads
      // the members.
      case RecordType::BinaryObjectString: {
        const std::int32_t id = in_.i32();
        if (!out_.addString(id, in_.lengthPrefixedString())) duplicate(id, at);
        return ObjectRef{id};
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return ObjectRef{readObjectArray(at, depth)};
      case RecordType::ArraySinglePrimitive: return ObjectRef{readPrimitiveArray(at)};
      // Only the id and its place are noted here. With a user name present, the profile's lists
      // have ids 4 and 5, and both are referenced before either is defined.
      case RecordType::MemberReference: {
        if (!inObject) break;
        const std::int32_t id = in_.i32();
        references_.emplace_back(id, at);
        return ObjectRef{id};
      }
      case RecordType::ObjectNull:
        if (!inObject) break;
        return NullValue{};
      // Here the primitive carries its own type byte. Members declared Primitive have none and are
      // read directly in readClass.
      case RecordType::MemberPrimitiveTyped: {
        if (!inObject) break;
        return readPrimitive(primitiveType(false));
      }
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        if (context != Context::ArrayElement) break;
        // The short form holds its count in one byte, so 1 to 255, and the long form in a signed
        // 32-bit integer that may be negative. A count below 1 must fail, since readObjectArray
        // takes a run of 0 to mean an ordinary single value.
        const std::int32_t count =
            type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256) ? in_.u8() : in_.i32();
        if (count < 1) in_.failAt("null run of " + std::to_string(count) + " elements", at);
        *nullRun = count;
        return NullValue{};
      }
      case RecordType::SerializedStreamHeader:
      case RecordType::MessageEnd: break;
      case RecordType::BinaryArray: in_.failAt("unsupported record BinaryArray", at);
      default: in_.failAt("unknown record type " + std::to_string(type), at);
    }
    // Every `break` in the switch ends here: the record type is known but not allowed in this
    // context. Cases that accept their record return before this point.
    in_.failAt("unexpected " + recordName(type) + " record " +
                   (context == Context::TopLevel ? "between objects" : "inside an object"),
               at);
  }

  // A nested value of a member or an array element.
  Value readNested(int depth, Context context, std::int32_t* nullRun) {
    std::size_t at = in_.offset();
    std::uint8_t type = in_.u8();
    // Library records may precede the record that needs them.
    while (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
      readLibrary(at);
      at = in_.offset();
      type = in_.u8();
    }
    return readRecord(type, at, depth, context, nullRun);
  }

  // Library ids live in their own set, so library 2 and object 2 do not collide.
  void readLibrary(std::size_t at) {
    const std::int32_t id = in_.i32();
    in_.lengthPrefixedString();  // library name: kept for nothing
    if (!libraries_.insert(id).second) {
      in_.failAt("library id " + std::to_string(id) + " defined twice", at);
    }
  }

  // A class record's own library must already have been read, so this is checked at once.
  // Libraries named in member types may follow later and go through `libraryUses_`.
  void useLibrary(std::int32_t id, std::size_t at) {
    if (!libraries_.contains(id)) {
      in_.failAt("class record names library id " + std::to_string(id) + ", which is not defined before it", at);
    }
  }

  PrimitiveType primitiveType(bool inTypeInfo) {
    const std::size_t at = in_.offset();
    const std::uint8_t raw = in_.u8();
    // These are exactly the values PrimitiveType declares: 1 to 16 with a gap at 4. Checking
    // before the cast keeps the switch in fixedSize to declared enumerators.
    const bool known = raw >= 1 && raw <= 16 && raw != 4;
    if (!known) {
      in_.failAt(std::string("invalid primitive type ") + std::to_string(raw) +
                     (inTypeInfo ? " in member types" : ""),
                 at);
    }
    return static_cast<PrimitiveType>(raw);
  }

  // Only an Int32 keeps its value. The other types are consumed so that the next read starts at
  // the right byte, and the result then carries the type with `int32` left at 0.
  PrimitiveValue readPrimitive(PrimitiveType type) {
    PrimitiveValue value{type};
    if (type == PrimitiveType::Int32) {
      value.int32 = in_.i32();
    } else if (type == PrimitiveType::Decimal) {
      in_.lengthPrefixedString();
    } else if (type == PrimitiveType::Char) {
      readChar();
    } else {
      in_.take(fixedSize(type));
    }
    return value;
  }

  void readChar() {
    const std::size_t at = in_.offset();
    const std::uint8_t lead = in_.u8();
    // The lead byte gives the number of bytes that follow: 0x41 has none, 0xC3 has one because
    // 0xC3 & 0xE0 is 0xC0, and 0xE2 has two. A continuation byte such as 0x80 matches no pattern
    // and yields 4, the mark for invalid.
    std::size_t extra = lead < 0x80             ? 0
                        : (lead & 0xE0) == 0xC0 ? 1
                        : (lead & 0xF0) == 0xE0 ? 2
                        : (lead & 0xF8) == 0xF0 ? 3
                                                : 4;
    if (extra == 4) in_.failAt("invalid UTF-8 character", at);
    std::string text(1, static_cast<char>(lead));
    text += in_.take(extra);
    if (!isValidUtf8(text)) in_.failAt("invalid UTF-8 character", at);
  }

  // A class record either describes its layout or, as ClassWithId, borrows the layout of an
  // earlier record. Both ways then read the members identically, in layout order. The object
  // enters the table only after its members, so inner objects are defined before the outer one.
  std::int32_t readClass(RecordType type, std::size_t at, int depth) {
    std::int32_t id = 0;
    const Metadata* metadata = nullptr;
    if (type == RecordType::ClassWithId) {
      id = in_.i32();
      const std::int32_t metadataId = in_.i32();
      auto it = metadata_.find(metadataId);
      if (it == metadata_.end()) {
        in_.failAt("class record refers to class id " + std::to_string(metadataId) +
                       ", which no earlier record describes",
                   at);
      }
      metadata = &it->second;
    } else {
      const bool system = type == RecordType::SystemClassWithMembers ||
                          type == RecordType::SystemClassWithMembersAndTypes;
      const bool withTypes = type == RecordType::SystemClassWithMembersAndTypes ||
                             type == RecordType::ClassWithMembersAndTypes;
      auto layout = std::make_shared<ClassLayout>();
      layout->system = system;
      id = in_.i32();
      layout->name = std::string(in_.lengthPrefixedString());
      // Each name takes at least its length byte, which is why the count can be held against the
      // remaining bytes before `reserve` uses it.
      const std::int32_t count = in_.count("member count", 1);
      layout->memberNames.reserve(count);
      for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t nameAt = in_.offset();
        std::string name(in_.lengthPrefixedString());
        // Object::member returns the first match, so a second member of the same name could never
        // be reached.
        if (std::find(layout->memberNames.begin(), layout->memberNames.end(), name) != layout->memberNames.end()) {
          in_.failAt("member name '" + name + "' appears twice in class '" + layout->name + "'", nameAt);
        }
        layout->memberNames.push_back(std::move(name));
      }
      Metadata described;
      // The reading order is fixed by the format: names, member types, then the library id, which
      // system classes do not have.
      if (withTypes) described.types = readMemberTypes(count);
      if (!system) useLibrary(in_.i32(), at);
      described.layout = std::move(layout);
      if (metadata_.contains(id)) in_.failAt("object id " + std::to_string(id) + " defined twice", at);
      // The description is stored before the members are read, so a nested ClassWithId can already
      // name the enclosing object's id, as a chain of nodes of one class would.
      metadata = &(metadata_[id] = std::move(described));
    }

    Object object;
    object.kind = ObjectKind::Class;
    object.layout = metadata->layout;
    // Kept local: reading the members may add entries to metadata_.
    const std::vector<MemberType> types = metadata->types;
    const std::size_t count = object.layout->memberNames.size();
    object.members.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      // A Primitive member is stored as bare bytes with no record byte in front. Any other member,
      // and every member when the record carried no types, begins with a record type of its own.
      if (!types.empty() && types[i].binary == BinaryType::Primitive) {
        object.members.push_back(readPrimitive(types[i].primitive));
      } else {
        object.members.push_back(readNested(depth + 1, Context::Member, nullptr));
      }
    }
    define(id, std::move(object), at);
    return id;
  }

  std::vector<MemberType> readMemberTypes(std::int32_t count) {
    // Two passes are needed because all the type bytes come first and their extra data follows in
    // the same order. For the profile that is nine type bytes, then six primitive types and two
    // class names; the String member adds nothing.
    std::vector<MemberType> types(count);
    for (auto& type : types) {
      const std::size_t at = in_.offset();
      const std::uint8_t raw = in_.u8();
      if (raw > 7) in_.failAt("invalid member type " + std::to_string(raw), at);
      type.binary = static_cast<BinaryType>(raw);
    }
    for (auto& type : types) {
      switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: type.primitive = primitiveType(true); break;
        case BinaryType::SystemClass: in_.lengthPrefixedString(); break;
        case BinaryType::Class: {
          in_.lengthPrefixedString();
          const std::size_t at = in_.offset();
          libraryUses_.emplace_back(in_.i32(), at);
          break;
        }
        default: break;
      }
    }
    return types;
  }

  std::int32_t readObjectArray(std::size_t at, int depth) {
    const std::int32_t id = in_.i32();
    Object object;
    object.kind = ObjectKind::ObjectArray;
    // Not checked against the bytes: a null-run record stands for many
    // elements. Elements are kept sparse, so nothing is sized by the length.
    object.length = in_.count("array length", 0);
    // Each element that is not null takes at least five bytes.
    object.items.reserve(std::min<std::size_t>(static_cast<std::size_t>(object.length), in_.remaining() / 5));
    for (std::int32_t index = 0; index < object.length;) {
      // Fast path for the common element, a string record.
      if (in_.remaining() > 0 && in_.peek() == static_cast<std::uint8_t>(RecordType::BinaryObjectString)) {
        // This must do the same as the BinaryObjectString case in readRecord, including the
        // duplicate check, as the two differ only in the path taken.
        const std::size_t elementAt = in_.offset();
        in_.u8();
        const std::int32_t stringId = in_.i32();
        if (!out_.addString(stringId, in_.lengthPrefixedString())) duplicate(stringId, elementAt);
        object.items.emplace_back(index++, ObjectRef{stringId});
        continue;
      }
      std::int32_t run = 0;
      Value value = readNested(depth + 1, Context::ArrayElement, &run);
      if (run > 0) {
        // Comparing with the space left avoids computing index + run, which could overflow. With
        // length 10 and index 8, a run of 3 exceeds the remaining 2 and fails.
        if (run > object.length - index) {
          in_.fail("null run of " + std::to_string(run) + " passes the end of an array of length " +
                   std::to_string(object.length));
        }
        index += run;
        continue;
      }
      // A null leaves only a gap in the indexes. An array of length 4 holding a, null, null, b
      // keeps the items at 0 and 3.
      if (!std::holds_alternative<NullValue>(value)) object.items.emplace_back(index, value);
      ++index;
    }
    define(id, std::move(object), at);
    return id;
  }

  std::int32_t readPrimitiveArray(std::size_t at) {
    const std::int32_t id = in_.i32();
    Object object;
    object.kind = ObjectKind::PrimitiveArray;
    // The length comes before the element type, so it cannot be checked until the type is known.
    // Its offset is kept for the error.
    const std::size_t lengthAt = in_.offset();
    const std::int32_t length = in_.i32();
    object.elementType = primitiveType(false);
    // Char and Decimal have no fixed size but take at least one byte each, so 1 serves as their
    // lower bound and also avoids a division by zero below.
    const std::size_t size = std::max<std::size_t>(fixedSize(object.elementType), 1);
    // Dividing the remaining bytes avoids an overflow in length times size: with 40 bytes left, an
    // Int32 array may have at most 10 elements. The sign is tested first, since a negative length
    // would turn huge in the cast.
    if (length < 0 || static_cast<std::size_t>(length) > in_.remaining() / size) {
      in_.failAt("array length " + std::to_string(length) + " does not fit the " +
                     std::to_string(in_.remaining()) + " bytes that remain",
                 lengthAt);
    }
    object.length = length;
    if (object.elementType == PrimitiveType::Int32) {
      object.int32s.reserve(length);
      for (std::int32_t i = 0; i < length; ++i) object.int32s.push_back(in_.i32());
    } else {
      // Other element types are walked over and dropped, so the object reports its length and type
      // while `int32s` stays empty.
      for (std::int32_t i = 0; i < length; ++i) readPrimitive(object.elementType);
    }
    define(id, std::move(object), at);
    return id;
  }

  void define(std::int32_t id, Object&& object, std::size_t at) {
    if (!out_.addObject(id, std::move(object))) duplicate(id, at);
  }
  [[noreturn]] void duplicate(std::int32_t id, std::size_t at) const {
    in_.failAt("object id " + std::to_string(id) + " defined twice", at);
  }

  ByteReader in_;
  Stream out_;
  std::unordered_map<std::int32_t, Metadata> metadata_;
  std::unordered_set<std::int32_t> libraries_;
  // Each entry pairs an id with the offset of the record that used it.
  std::vector<std::pair<std::int32_t, std::size_t>> references_;
  std::vector<std::pair<std::int32_t, std::size_t>> libraryUses_;
};

}  // namespace

Stream readStream(std::string_view bytes) { return Parser(bytes).run(); }

}  // namespace save::records
