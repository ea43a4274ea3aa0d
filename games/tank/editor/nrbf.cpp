/*
 * Parses a binary stream into a flat map of nodes, in one forward pass. Cursor takes plain values
 * and checks each length against what is left; Reader turns records into nodes, recursing where
 * one object is written inside another and leaving a Reference in its place. Member references are
 * not followed while reading, as their target may come later; Stream::Resolve does that
 * afterwards. Bad input ends the whole read with a FormatError, so no half-built Stream gets out.
 */
#include "games/tank/editor/nrbf.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace tank::nrbf {
namespace {

// Bounds the recursion from ReadNode through ReadValues and back, and so the use of the call
// stack.
constexpr int depthLimit = 32;
constexpr int rankLimit = 32;
constexpr int memberLimit = 1024;
// An enemy written as an object costs three: the element, the node and its member. The 10,000 of
// the longest order that the editor takes come to about 30,000, well under this limit of 262,144.
constexpr std::int64_t valueLimit = 1 << 18;  // in a whole stream: five bytes of it can ask for two billion nulls

void Require(bool condition, const char* fault) {
    if (!condition) throw FormatError(fault);
}

/// The stream's plain values, each checked against the bytes that are left.
class Cursor {
public:
    /// Gives that many bytes from that offset, or nothing if they cannot be had.
    using Fetch = std::function<std::optional<std::string_view>(std::size_t offset, std::size_t count)>;

    Cursor(std::size_t size, Fetch fetch) : size_(size), fetch_(std::move(fetch)) {}

    std::size_t position() const { return position_; }

    /// Good until the next call.
    std::string_view Take(std::size_t count) {
        // Written as a subtraction because `position_` never exceeds `size_`, while a sum with a
        // huge count could wrap around.
        Require(count <= size_ - position_, "the stream ends too soon");
        const std::optional<std::string_view> taken = fetch_(position_, count);
        Require(taken.has_value(), "the file was shortened while it was read");
        position_ += count;
        return *taken;
    }

    // Checks the length as Take does but fetches nothing, so a large array in a file can be passed
    // without reading it.
    void Skip(std::size_t count) {
        Require(count <= size_ - position_, "the stream ends too soon");
        position_ += count;
    }

    template <class Code = std::uint8_t>
    Code Byte() {
        return static_cast<Code>(Take(1)[0]);
    }

    std::int32_t Int() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
        return static_cast<std::int32_t>(bits);
    }

    // Refusing negatives here lets callers use the result as a size without its turning into a
    // huge unsigned number.
    std::int32_t Count() {
        const std::int32_t count = Int();
        Require(count >= 0, "a count is negative");
        return count;
    }

    /// Its length comes first, seven bits to a byte.
    std::string_view String() {
        std::size_t length = 0;
        // Five bytes at most. AC 02 gives 0x2C + (2 << 7) = 300. Take then checks the length
        // against the stream.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::size_t byte = Byte();
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80) return Take(length);
        }
        throw FormatError("a string's length does not end");
    }

    Value PrimitiveValue(Primitive type) {
        using enum Primitive;
        // clang-format off
        switch (type) {
            // Int32 and null are the only values kept; the rest are only measured, so that the
            // next read starts in the right place.
            case Int32: return Int();
            case Null: return nullptr;
            case Boolean: case Byte: case SByte: Take(1); break;
            case Int16: case UInt16: Take(2); break;
            case UInt32: case Single: Take(4); break;
            case Int64: case UInt64: case Double: case TimeSpan: case DateTime: Take(8); break;
            case Decimal: case String: this->String(); break;
            // The leading ones of the first byte tell the length: 0xC3 has two, so one more byte
            // follows. An ASCII byte has none, and the maximum turns -1 into 0.
            case Char: Take(std::max(std::countl_one(this->Byte()) - 1, 0)); break;  // UTF-8
            default: throw FormatError("unknown primitive type");
        }
        // clang-format on
        return OtherPrimitive{};
    }

private:
    std::size_t size_;
    Fetch fetch_;
    std::size_t position_ = 0;
};

class Reader {
public:
    Reader(Cursor cursor, bool leaveByteArrays) : in_(std::move(cursor)), leaveByteArrays_(leaveByteArrays) {}

    Stream ReadStream() {
        Require(in_.Byte<Record>() == Record::SerializationHeader, "there is no header");
        // Only the id is noted; the root's record is yet to come.
        stream_.root = {in_.Int()};
        in_.Int();  // HeaderId
        Require(in_.Int() == 1 && in_.Int() == 0, "unknown version");
        // The returned references are dropped, as the nodes stay in the map under their ids.
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) ReadNode(record);
        return std::move(stream_);
    }

private:
    /// Libraries may stand before any record, and say nothing that matters here.
    Record NextRecord() {
        Record record = in_.Byte<Record>();
        for (; record == Record::BinaryLibrary; record = in_.Byte<Record>()) {
            in_.Int();
            in_.String();
        }
        return record;
    }

    // Called before the values are stored, so an absurd count fails before memory is taken for it.
    void Spend(std::int64_t values) {
        budget_ -= values;
        Require(budget_ >= 0, "there are too many values");
    }

    Reference ReadNode(Record record) {
        Require(++depth_ <= depthLimit, "objects are nested too deeply");
        Spend(1);
        const std::int32_t id = in_.Int();
        const auto [place, isNew] = stream_.nodes.try_emplace(id);
        // A second record with the same id would otherwise add its values to those of the first.
        Require(isNew, "an id is used twice");
        // Nested objects insert into the same map, which may rehash and invalidate `place`. The
        // node itself does not move, so the reference bound here stays good; don't use `place`
        // after this call.
        ReadContents(record, place->second);
        --depth_;
        return {id};
    }

    void ReadContents(Record record, Node& node) {
        using enum Record;
        switch (record) {
            // The class is looked up at once, so the object it is borrowed from must come earlier
            // in the stream, unlike the target of a member reference.
            case ClassWithId: return ReadMembers(node, stream_.Resolve(Reference{in_.Int()})->info);
            case SystemClassWithMembers:
            case ClassWithMembers:
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes: return ReadMembers(node, ReadClassInfo(record));
            case BinaryObjectString: node.bytes = in_.String(); return;
            // The dimensions come before the element type in the stream, so this order is fixed.
            case BinaryArray: ReadDimensions(node); return ReadElements(node, ReadTypeInfo(in_.Byte<Type>()));
            case ArraySinglePrimitive:
            case ArraySingleObject:
            case ArraySingleString:
                node.lengths = {in_.Count()};
                // Elements of object and string arrays are records of their own, which None stands
                // for.
                return ReadElements(node, record == ArraySinglePrimitive ? in_.Byte<Primitive>() : Primitive::None);
            default: throw FormatError("a record is unknown or out of place");
        }
    }

    std::shared_ptr<const ClassInfo> ReadClassInfo(Record record) {
        ClassInfo info{std::string(in_.String())};
        const std::int32_t count = in_.Count();
        Require(count <= memberLimit, "a class has too many members");
        Spend(count);
        for (int i = 0; i < count; ++i) info.memberNames.emplace_back(in_.String());
        if (record == Record::ClassWithMembersAndTypes || record == Record::SystemClassWithMembersAndTypes) {
            const std::string types(in_.Take(count));  // as reading each type's information moves on
            for (const char type : types) info.memberTypes.push_back(ReadTypeInfo(static_cast<Type>(type)));
        }
        // A class written without types gets None for each member, so its values are read as
        // records. It also keeps names, types and values equal in number, which Node::Member
        // relies on.
        info.memberTypes.resize(count, Primitive::None);
        if (record == Record::ClassWithMembersAndTypes || record == Record::ClassWithMembers) in_.Int();  // LibraryId
        return std::make_shared<const ClassInfo>(std::move(info));
    }

    /// Reads what follows a type. Gives the primitive type of values that are written bare.
    Primitive ReadTypeInfo(Type type) {
        Require(type <= Type::PrimitiveArray, "unknown member type");
        if (type == Type::Primitive) return in_.Byte<Primitive>();
        // The element type is passed over, because the array's own record states it again.
        if (type == Type::PrimitiveArray) in_.Byte();
        if (type == Type::SystemClass || type == Type::Class) in_.String();
        if (type == Type::Class) in_.Int();
        return Primitive::None;
    }

    void ReadMembers(Node& node, std::shared_ptr<const ClassInfo> info) {
        Require(info != nullptr, "an object borrows the class of something that has none");
        // All instances of a class share one description, and the node keeps it alive for `types`
        // below.
        node.info = std::move(info);
        const std::vector<Primitive>& types = node.info->memberTypes;
        Spend(std::ssize(types));
        while (node.values.size() < types.size()) ReadValues(node.values, types[node.values.size()], types.size());
    }

    void ReadDimensions(Node& node) {
        const Shape shape = in_.Byte<Shape>();
        const std::int32_t rank = in_.Count();
        Require(shape <= Shape::RectangularOffset && rank >= 1 && rank <= rankLimit, "an array has no known shape");
        for (int i = 0; i < rank; ++i) node.lengths.push_back(in_.Count());
        // Relies on the three shapes with offsets being last in the enum. The bounds are dropped,
        // so indices count from 0.
        if (shape >= Shape::SingleOffset) in_.Take(rank * sizeof(std::int32_t));  // the lower bounds
    }

    void ReadElements(Node& node, Primitive type) {
        std::int64_t count = 1;
        for (const std::int32_t length : node.lengths) {
            count *= length;
            // Checked after each factor: two numbers of up to 2^31 - 1 multiply without
            // overflowing 64 bits.
            Require(count <= INT32_MAX, "an array is too large");
        }
        // Bytes are not charged to the budget, since they can't outnumber the bytes left in the
        // stream.
        if (type == Primitive::Byte) {
            if (!leaveByteArrays_) {
                node.bytes = in_.Take(count);
                return;
            }
            node.leftBytes = Extent{in_.position(), static_cast<std::size_t>(count)};
            return in_.Skip(count);
        }
        Spend(count);
        while (std::ssize(node.values) < count) ReadValues(node.values, type, count);
    }

    /// Appends one value, or a run of nulls, to a list that is to hold `total`.
    void ReadValues(std::vector<Value>& values, Primitive type, std::size_t total) {
        // Values of a known primitive type have no record code in front.
        if (type != Primitive::None) return values.push_back(in_.PrimitiveValue(type));
        const auto addNulls = [&](std::size_t count) {
            // Callers come here only while the list is short of `total`, so the subtraction can't
            // wrap. The added values are null, the variant's first alternative.
            Require(count <= total - values.size(), "a run of nulls is too long");
            values.resize(values.size() + count);
        };
        // A run of nulls fills several places at once, so callers loop on the list's size and not
        // on the number of calls.
        switch (const Record record = NextRecord()) {
            case Record::MemberPrimitiveTyped: return values.push_back(in_.PrimitiveValue(in_.Byte<Primitive>()));
            case Record::MemberReference: return values.push_back(Reference{in_.Int()});
            case Record::ObjectNull: return addNulls(1);
            case Record::ObjectNullMultiple256: return addNulls(in_.Byte());
            case Record::ObjectNullMultiple: return addNulls(in_.Count());
            // An object written in place becomes a node like any other, and the list holds a
            // reference to it.
            default: return values.push_back(ReadNode(record));
        }
    }

    Cursor in_;
    bool leaveByteArrays_;
    Stream stream_;
    std::int64_t budget_ = valueLimit;
    int depth_ = 0;
};

}  // namespace

Value Node::Member(std::string_view name) const {
    if (!info) return nullptr;
    const auto found = std::ranges::find(info->memberNames, name);
    return found == info->memberNames.end() ? nullptr : values[found - info->memberNames.begin()];
}

const Node* Stream::Resolve(const Value& value) const {
    if (std::holds_alternative<std::nullptr_t>(value)) return nullptr;
    const auto* reference = std::get_if<Reference>(&value);
    // A primitive is treated like an unknown id, and both throw. The pointer returned is into
    // `nodes`, so it lasts no longer than the Stream.
    const auto found = reference ? nodes.find(reference->id) : nodes.end();
    Require(found != nodes.end(), "an object is missing");
    return &found->second;
}

Stream Read(std::string_view bytes, bool leaveByteArrays) {
    // The nodes copy what they keep, so the Stream may outlive `bytes`.
    const auto fetch = [bytes](std::size_t offset, std::size_t count) { return bytes.substr(offset, count); };
    return Reader(Cursor(bytes.size(), fetch), leaveByteArrays).ReadStream();
}

Stream Read(engine::FileReader& file, bool leaveByteArrays) {
    // The size is taken once, at the start; if the file shrinks later, a fetch comes back empty
    // and Take throws.
    const auto fetch = [&file](std::size_t offset, std::size_t count) { return file.Read(offset, count); };
    return Reader(Cursor(file.size(), fetch), leaveByteArrays).ReadStream();
}

}  // namespace tank::nrbf
