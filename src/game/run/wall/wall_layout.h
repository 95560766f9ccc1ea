#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace qs {

class BreakableObstacle;
class Image;
class LevelEndPart;
struct ChapterData;

/// The finish line, the signs, the shield, and a wall that has no rows yet. The player must have been built.
void BuildLevelEnd(Node& root);

/// Builds the rows under the wall's node, with blocks of the sizes that the size table gives them.
std::vector<Ref<LevelEndPart>> ConstructLevelEnd(Node& wall, int rowCount);
BreakableObstacle& BuildScrollBlock(Node& row, Vec3 localPosition);

/// What is seen of a row, apart from its blocks.
struct RowView {
    Ref<Node> groundTransform;
    /// Fills with the share of broken blocks.
    Ref<Image> groundImage;
    Ref<Image> ringImage;
    /// Appears when the row is complete.
    Ref<Image> checkMark;
    Ref<Node> barrier;
};

RowView BuildRowView(Node& row);

/// The portal behind the wall, which shows the next era.
void BuildNewWorldGate(Node& finish, const ChapterData& nextEra, int nextEraIndex);

}  // namespace qs
