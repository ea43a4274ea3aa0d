// The kinds of blocks and of enemies, numbered as level files store them. The asset baker reads this file too.
#pragma once

#include <array>
#include <string_view>

namespace tank {

// clang-format off
enum class Block {
    Empty,
    BrickFull, BrickTop, BrickRight, BrickBottom, BrickLeft,
    MetalFull, MetalTop, MetalRight, MetalBottom, MetalLeft,
    Forest, Water, Ice, Base, Player1, Player2, EnemyRespawn,
    BrickLeftTop, BrickRightTop, BrickLeftBottom, BrickRightBottom,
    MetalLeftTop, MetalRightTop, MetalLeftBottom, MetalRightBottom,
};
// clang-format on

enum class EnemyType { Enemy1, Enemy2, Enemy3, Enemy4 };
inline constexpr int enemyTypeCount = 4;

constexpr bool IsKnown(EnemyType type) {
    return type >= EnemyType::Enemy1 && type <= EnemyType::Enemy4;
}

inline constexpr int standardFieldSide = 13;  // cells
inline constexpr int cellPixels = 52;

/// A quarter of a cell: its bit in BlockInfo::quarters, and its centre from the cell's, in cells.
struct Quarter {
    unsigned bit;
    float x, y;
};
inline constexpr Quarter cellQuarters[] = {
    {0b10'00, -0.25f, 0.25f}, {0b01'00, 0.25f, 0.25f}, {0b00'10, -0.25f, -0.25f}, {0b00'01, 0.25f, -0.25f}};

struct BlockInfo {
    const char* name;
    char symbol;               // in a stage's map
    std::string_view picture;  // on the sheet tank/field; of one piece, for a wall
    unsigned quarters = 0;     // those that are wall: the upper two, then the lower two
};

/// In the order of the kinds.
inline constexpr std::array<BlockInfo, 26> blockInfos{{
    {"Empty", '.', ""},
    {"BrickFull", '#', "brick", 0b11'11},
    {"BrickTop", '^', "brick", 0b11'00},
    {"BrickRight", '>', "brick", 0b01'01},
    {"BrickBottom", '_', "brick", 0b00'11},
    {"BrickLeft", '<', "brick", 0b10'10},
    {"MetalFull", 'X', "metal", 0b11'11},
    {"MetalTop", 'n', "metal", 0b11'00},
    {"MetalRight", ']', "metal", 0b01'01},
    {"MetalBottom", 'u', "metal", 0b00'11},
    {"MetalLeft", '[', "metal", 0b10'10},
    {"Forest", '*', "forest"},
    {"Water", '~', "water"},
    {"Ice", '=', "ice"},
    {"Base", '@', "base"},
    {"Player1", '1', "player1"},
    {"Player2", '2', "player2"},
    {"EnemyRespawn", 'E', "gate"},
    {"BrickLeftTop", '\'', "brick", 0b10'00},
    {"BrickRightTop", '`', "brick", 0b01'00},
    {"BrickLeftBottom", ';', "brick", 0b00'10},
    {"BrickRightBottom", ',', "brick", 0b00'01},
    {"MetalLeftTop", 'p', "metal", 0b10'00},
    {"MetalRightTop", 'q', "metal", 0b01'00},
    {"MetalLeftBottom", 'b', "metal", 0b00'10},
    {"MetalRightBottom", 'd', "metal", 0b00'01},
}};

/// A value that is no kind counts as Empty.
constexpr const BlockInfo& InfoOf(Block kind) {
    const auto index = static_cast<std::size_t>(kind);
    return blockInfos[index < blockInfos.size() ? index : 0];
}

}  // namespace tank
