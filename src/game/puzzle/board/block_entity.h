// One block in play: where it is in the grid, what it is, and the scene object that shows it. Every rule goes by
// typeComponent, never by the class, so a block restored from a save plays like a generated one.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "framework/core/app/ecs.h"
#include "game/puzzle/rules/block.h"

namespace tarvexo {

class SceneObject;

struct GameObjcetComponent : BaseComponent {
    std::string prefabPtah;
    Handle<SceneObject> gameObject;  // empty until it is spawned
    BlockColor blockColor = BlockColor::Null;
};

// Where the object is, or is moving to.
struct PositionComponent : BaseComponent {
    glm::vec3 value{0};
};

// The column of the leftmost cell, and the row.
struct ArrayFlagComponent : BaseComponent {
    int x = 0;
    int y = 0;
};

struct SizeComponent : BaseComponent {
    int size = 1;
};

struct TypeComponent : BaseComponent {
    BlockType blockType = BlockType::Null;
};

class BlockEntity final : public BaseEntity {
public:
    BlockEntity(const Block& block, std::string prefabPath);

    // Links the spawned object back to this block.
    void Init() override;
    // The block that an object shows, or null.
    static BlockEntity* Of(const SceneObject& object);

    BlockType Type() const { return typeComponent.blockType; }
    int Width() const { return size.size; }
    Block Shape() const;
    // Changes the cell and the position; the object and the grid are the caller's to move.
    void MoveTo(int column, int row);

    GameObjcetComponent gameObjectComponent;
    PositionComponent position;
    ArrayFlagComponent flagComponent;
    SizeComponent size;
    TypeComponent typeComponent;
    bool isFunctionEffect = false;  // it already shows an electric effect
    bool isCanMove = true;          // false: it cannot be dragged until the first drop of the game
};

// One class serves every kind, since the rules go by typeComponent.
using CommonBlockEntity = BlockEntity;
using FunctionBlockEntity = BlockEntity;
using TreasureBlockEntity = BlockEntity;
using DiamondBlockEntity = BlockEntity;

}  // namespace tarvexo
