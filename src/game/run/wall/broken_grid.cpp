/*
 * Stores the wall as one flat list of flags and converts it to and from text, with rows split by
 * semicolons and cells by commas. What ToString writes, the constructor reads back for a grid of
 * the same size.
 */
#include "game/run/wall/broken_grid.h"

#include <algorithm>

namespace qs {
namespace {

/// Cuts the text up to the next separator off its front.
std::string_view TakeField(std::string_view& text, char separator) {
    const std::string_view field = text.substr(0, text.find(separator));
    // The last field has no separator after it, so the cut is limited to what is left. An
    // exhausted text keeps yielding empty fields, which read as standing blocks.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

}  // namespace

BrokenGrid::BrokenGrid(int rows, int columns, std::string_view stored)
    : rows_(rows), columns_(columns), broken_(rows * columns) {
    // The arguments fix the size: surplus rows and cells in the text are ignored.
    for (int row = 0; row < rows; ++row) {
        std::string_view cells = TakeField(stored, ';');
        for (int column = 0; column < columns; ++column) {
            if (TakeField(cells, ',') == "1") Break(row, column);
        }
    }
}

bool BrokenGrid::Contains(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

bool BrokenGrid::IsBroken(int row, int column) const {
    // Rows lie one after another: with 3 columns, row 2, column 1 is flag 7.
    return Contains(row, column) && broken_[row * columns_ + column];
}

void BrokenGrid::Break(int row, int column) {
    if (Contains(row, column)) broken_[row * columns_ + column] = true;
}

std::string BrokenGrid::ToString() const {
    std::string text;
    for (int row = 0; row < rows_; ++row) {
        if (row > 0) text += ';';
        for (int column = 0; column < columns_; ++column) {
            if (column > 0) text += ',';
            text += IsBroken(row, column) ? '1' : '0';
        }
    }
    return text;
}

}  // namespace qs
