/*
 * Converts a level to the bytes of its file and back. For reading, nrbf::Read turns the stream
 * into nodes keyed by id, and LevelOf picks the level's members out of them by name. For writing,
 * LevelWriter emits the records by hand in one pass: the root first, holding references, then the
 * records that those references promised. Both directions share the name constants and the
 * column-by-column order of the cells.
 */
#include "games/tank/editor/level_file.h"

#include "games/tank/editor/nrbf.h"

namespace tank {
namespace {

using namespace nrbf;

constexpr std::string_view libraryName = "Assembly-Velkor, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// LevelOf compares this name, and looks up the members by theirs, so a changed spelling makes
// existing files unreadable. The names of the library, the preview class and the enemy class are
// only written, and not checked on reading.
constexpr std::string_view levelClass = "Ironwarden.TankLevelManager+FieldData";
constexpr std::string_view previewClass = "Ironwarden.TankLevelManager+FieldData+Screenshot";
constexpr std::string_view enemyClass = "Ironwarden.EnemyType";

constexpr std::string_view previewMember = "<Preview>k__BackingField";
constexpr std::string_view orderMember = "<OrderSpawnEnemies>k__BackingField";
constexpr std::string_view nameMember = "Name";
constexpr std::string_view blocksMember = "Blocks";
constexpr std::string_view widthMember = "<Width>k__BackingField";
constexpr std::string_view heightMember = "<Height>k__BackingField";
constexpr std::string_view imageMember = "<Image>k__BackingField";
constexpr std::string_view enumMember = "value__";

// Reading.

int IntOf(const Value& value) {
    // Only an Int32 passes. A null, a reference or any other primitive throws.
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    throw FormatError("a number is missing");
}

BlockGrid ReadBlocks(const Node& array) {
    const auto isSide = [](int length) { return length >= 1 && length <= largestFieldSide; };
    // A byte array keeps its elements in `bytes`, so it can have two good lengths and still no
    // values; the last test refuses it. For other arrays the reader has filled in exactly the
    // product of the lengths, so the loop below stays in range.
    if (array.lengths.size() != 2 || !isSide(array.lengths[0]) || !isSide(array.lengths[1]) || array.values.empty()) {
        throw FormatError("the cells are not a grid of a playable size");
    }
    BlockGrid grid(array.lengths[0], array.lengths[1]);
    // A straight copy works because the last index runs fastest in the stream, which is y, just as
    // in BlockGrid.
    for (std::size_t i = 0; i < grid.cells.size(); ++i) grid.cells[i] = static_cast<Block>(IntOf(array.values[i]));
    return grid;
}

SpawnOrder ReadOrder(const Stream& stream, const Node& array) {
    if (array.lengths.size() != 1) throw FormatError("the spawn order is not a list");
    SpawnOrder order;
    order.reserve(array.values.size());
    for (const Value& element : array.values) {
        // An element written as an object arrives as a reference to a node whose one member holds
        // the number; a bare Int32 is taken as it is. A null element is neither, and IntOf throws.
        const bool isBoxed = std::holds_alternative<Reference>(element);
        order.push_back(static_cast<EnemyType>(IntOf(isBoxed ? stream.Resolve(element)->Member(enumMember) : element)));
    }
    return order;
}

std::optional<std::string> BytesOf(const Node* node) {
    return node ? std::optional(node->bytes) : std::nullopt;
}

FieldData::Screenshot ReadPreview(const Stream& stream, const Node& preview) {
    // A missing or odd side counts as 0 instead of failing the whole level, unlike a bad cell.
    const auto side = [&preview](std::string_view member) {
        const Value value = preview.Member(member);
        return std::holds_alternative<std::int32_t>(value) ? IntOf(value) : 0;
    };
    const Node* image = stream.Resolve(preview.Member(imageMember));
    FieldData::Screenshot screenshot{side(widthMember), side(heightMember), BytesOf(image)};
    // BytesOf gave an empty string here, since the bytes were not copied. It is cleared so that it
    // can't pass for an image that was read.
    if (image && image->leftBytes) {
        screenshot.Image.reset();
        screenshot.ImageLeft = {.offset = image->leftBytes->offset, .length = image->leftBytes->length};
    }
    return screenshot;
}

// Writing.

class LevelWriter {
public:
    explicit LevelWriter(const FieldData& level) : level_(level) {}

    // Ids are handed out in the order of writing. With everything present, the root is 1, the
    // library 2, the preview 3, the order 4, the name 5, the cells 6 and the image 7, and the
    // enemies start at -8. PutLevel and PutPreview must run before the records whose ids they
    // reserve.
    std::string Write() {
        Put(Record::SerializationHeader, rootId, -1, 1, 0);
        Put(Record::BinaryLibrary, libraryId, libraryName);
        PutLevel();
        PutPreview();
        if (level_.OrderSpawnEnemies) PutOrder(*level_.OrderSpawnEnemies);
        PutBlocks(level_.Blocks);
        if (const std::optional<std::string>& image = level_.Preview.Image) {
            Put(Record::ArraySinglePrimitive, imageId_, static_cast<int>(image->size()), Primitive::Byte);
            bytes_ += *image;
        }
        Put(Record::MessageEnd);
        return bytes_;
    }

private:
    static constexpr int rootId = 1;
    static constexpr int libraryId = 2;

    void PutLevel() {
        Put(Record::ClassWithMembersAndTypes, rootId, levelClass);
        Put(4, previewMember, orderMember, nameMember, blocksMember);
        Put(Type::Class, Type::Class, Type::String, Type::SystemClass);
        // Details follow only for the types that have them: a class has a name and a library id, a
        // system class just a name, and a string nothing. The last id is therefore the library of
        // the level class itself.
        Put(previewClass, libraryId, "Ironwarden.EnemyType[]", libraryId, "System.Int32[,]", libraryId);
        // The values must come in the order of the member names above.
        previewId_ = PutReference(true);
        orderId_ = PutReference(level_.OrderSpawnEnemies.has_value());
        level_.Name ? Put(Record::BinaryObjectString, ++lastId_, *level_.Name) : Put(Record::ObjectNull);
        blocksId_ = PutReference(true);
    }

    void PutPreview() {
        Put(Record::ClassWithMembersAndTypes, previewId_, previewClass, 3, widthMember, heightMember, imageMember);
        Put(Type::Primitive, Type::Primitive, Type::PrimitiveArray);
        Put(Primitive::Int32, Primitive::Int32, Primitive::Byte, libraryId);
        Put(level_.Preview.Width, level_.Preview.Height);
        imageId_ = PutReference(level_.Preview.Image.has_value());
    }

    /// The elements are objects that nothing refers to, which their negative ids say.
    void PutOrder(const SpawnOrder& order) {
        Put(Record::BinaryArray, orderId_, Shape::Single, 1, static_cast<int>(order.size()));
        Put(Type::Class, enemyClass, libraryId);
        const int firstId = -(lastId_ + 1);
        for (const EnemyType type : order) {
            // The first enemy carries the class description, and the later ones refer to it by id.
            // Each of those takes 13 bytes: 1 for the code, 4 for each of the two ids and 4 for
            // the value.
            if (const int id = -++lastId_; id == firstId) {
                Put(Record::ClassWithMembersAndTypes, id, enemyClass, 1, enumMember);
                Put(Type::Primitive, Primitive::Int32, libraryId);
            } else {
                Put(Record::ClassWithId, id, firstId);
            }
            Put(static_cast<int>(type));
        }
    }

    void PutBlocks(const BlockGrid& grid) {
        Put(Record::BinaryArray, blocksId_, Shape::Rectangular, 2, grid.Width, grid.Height);
        Put(Type::Primitive, Primitive::Int32);
        for (const Block kind : grid.cells) Put(static_cast<int>(kind));
    }

    /// Gives the id under which the member's own record is to follow. A null uses up no id.
    int PutReference(bool isPresent) {
        // For a null, the id returned is the previous one; the matching record must then not be
        // written.
        isPresent ? Put(Record::MemberReference, ++lastId_) : Put(Record::ObjectNull);
        return lastId_;
    }

    // The overload decides the encoding: an enum takes one byte, an int four, and text gets its
    // length in front. That is why enemy and block kinds are cast to int before they come here.
    void Put(const auto&... values) { (Append(values), ...); }

    template <class Code>
    requires std::is_enum_v<Code>
    void Append(Code code) { bytes_ += static_cast<char>(code); }
    // Lowest byte first: 300 becomes 2C 01 00 00.
    void Append(int number) {
        for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>(number >> shift);
    }
    void Append(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits to a byte, lowest first, with the high bit set while more follow: a length of
        // 300 becomes AC 02.
        for (; length >= 0x80; length >>= 7) bytes_ += static_cast<char>(length | 0x80);
        bytes_ += static_cast<char>(length);
        bytes_ += text;
    }

    const FieldData& level_;
    std::string bytes_;
    int lastId_ = libraryId;
    int previewId_ = 0, orderId_ = 0, blocksId_ = 0, imageId_ = 0;
};

std::optional<FieldData> LevelOf(const Stream& stream) {
    const Node& root = *stream.Resolve(stream.root);
    // The root may also be a string or an array, which has no class.
    if (!root.info || root.info->name != levelClass) return std::nullopt;
    const auto member = [&](std::string_view name) { return stream.Resolve(root.Member(name)); };
    const Node* blocks = member(blocksMember);
    if (!blocks) return std::nullopt;

    FieldData level{.Name = BytesOf(member(nameMember)), .Blocks = ReadBlocks(*blocks)};
    if (const Node* preview = member(previewMember)) level.Preview = ReadPreview(stream, *preview);
    if (const Node* order = member(orderMember)) level.OrderSpawnEnemies = ReadOrder(stream, *order);
    return level;
}

}  // namespace

std::optional<FieldData> ReadLevel(std::string_view bytes, bool leavePreview) {
    return LevelOf(Read(bytes, leavePreview));
}

std::optional<FieldData> ReadLevel(engine::FileReader& file, bool leavePreview) {
    return LevelOf(Read(file, leavePreview));
}

std::string WriteLevel(const FieldData& level) {
    return LevelWriter(level).Write();
}

}  // namespace tank
