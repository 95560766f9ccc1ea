#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qs {

/// Which blocks of the wall are broken. Cells outside the grid stand, and cannot be broken.
class BrokenGrid {
public:
    BrokenGrid() = default;
    /// Takes from a stored text, such as "1,1,0;0,0,0", what fits; anything but "1" stands.
    BrokenGrid(int rows, int columns, std::string_view stored = {});

    bool Contains(int row, int column) const;
    bool IsBroken(int row, int column) const;
    void Break(int row, int column);
    std::string ToString() const;

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<bool> broken_;
};

}  // namespace qs
