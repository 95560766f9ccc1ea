#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/sprite.h"

namespace qs {

struct InfoTopic {
    Sprite icon;
    std::string heading;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(InfoTopic, (), (icon, heading, text))

/// A file under assets/data/pages/.
struct InfoPage {
    std::string title;
    Color color;
    /// Of the popup; topics beyond it scroll.
    float height = 1000;
    std::vector<InfoTopic> topics;
};
BOOST_DESCRIBE_STRUCT(InfoPage, (), (title, color, height, topics))

}  // namespace qs
