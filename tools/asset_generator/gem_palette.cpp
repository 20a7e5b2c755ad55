#include "tools/asset_generator/gem_palette.h"

#include <stdexcept>

namespace art {

GemStyle gemStyle(int colour) {
    switch (colour) {
    case 1: // ruby: a four-sided point, the darkest of the four
        return {rgb(96, 8, 28),   rgb(150, 18, 36),   rgb(205, 30, 35),
                rgb(240, 92, 76), rgb(255, 176, 150), GemMark::Pyramid};
    case 2: // citrine: a star, the lightest
        return {rgb(156, 84, 0),    rgb(214, 146, 12),  rgb(255, 215, 50),
                rgb(255, 238, 130), rgb(255, 252, 214), GemMark::Star};
    case 3: // jade: stepped facets, light and leaning to blue-green
        return {rgb(0, 84, 64),     rgb(14, 146, 100),  rgb(40, 205, 140),
                rgb(120, 234, 178), rgb(200, 252, 222), GemMark::Steps};
    case 4: // sapphire: a round stone, dark and leaning to violet
        return {rgb(20, 18, 100),   rgb(38, 44, 160),   rgb(60, 70, 210),
                rgb(112, 132, 244), rgb(190, 204, 255), GemMark::Round};
    case 6:
        return {rgb(52, 52, 56),    rgb(92, 92, 98),    rgb(142, 142, 148),
                rgb(192, 192, 198), rgb(232, 232, 236), GemMark::Plain};
    }
    throw std::logic_error("no gem of that colour");
}

} // namespace art
