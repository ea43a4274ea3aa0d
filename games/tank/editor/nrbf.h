// The .NET Remoting binary format (MS-NRBF): its codes, and a reader that trusts nothing in the stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/files.h"

namespace tank::nrbf {

// clang-format off
enum class Record : std::uint8_t {
    SerializationHeader, ClassWithId, SystemClassWithMembers, ClassWithMembers, SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes, BinaryObjectString, BinaryArray, MemberPrimitiveTyped, MemberReference, ObjectNull,
    MessageEnd, BinaryLibrary, ObjectNullMultiple256, ObjectNullMultiple, ArraySinglePrimitive, ArraySingleObject,
    ArraySingleString,
};
enum class Type : std::uint8_t {
    Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray,
};
enum class Primitive : std::uint8_t {
    None, Boolean, Byte, Char, Decimal = 5, Double, Int16, Int32, Int64, SByte, Single, TimeSpan, DateTime, UInt16,
    UInt32, UInt64, Null, String,
};
enum class Shape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };
// clang-format on

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Reference {
    std::int32_t id;
};
/// A primitive that is not an Int32. It is read past, and not kept.
struct OtherPrimitive {};
using Value = std::variant<std::nullptr_t, std::int32_t, Reference, OtherPrimitive>;

struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<Primitive> memberTypes;  // None where the value is a record of its own
};

/// A run of bytes in the stream.
struct Extent {
    std::size_t offset = 0;
    std::size_t length = 0;
};

/// An instance of a class, an array or a string.
struct Node {
    std::shared_ptr<const ClassInfo> info;  // of an instance
    std::vector<std::int32_t> lengths;      // of an array
    std::vector<Value> values;              // the members, or the elements with the last index running fastest
    std::string bytes;                      // of a string, or in place of the elements of a byte array
    std::optional<Extent> leftBytes;        // where a byte array's elements lie in the stream, if they were left there

    /// Null if there is no such member.
    Value Member(std::string_view name) const;
};

struct Stream {
    Reference root{};
    std::unordered_map<std::int32_t, Node> nodes;

    /// None for a null. Throws for a primitive, and for an id that nothing has.
    const Node* Resolve(const Value& value) const;
};

/// Reads up to MessageEnd. Throws a FormatError if the stream is damaged, or beyond all reason in size or depth.
/// With `leaveByteArrays`, their elements are not copied: a caller that needs them reads them where `leftBytes` says,
/// when it does.
Stream Read(std::string_view bytes, bool leaveByteArrays = false);
/// The same, from a file that is read as far as it needs to be, and no further.
Stream Read(engine::FileReader& file, bool leaveByteArrays = false);

}  // namespace tank::nrbf
