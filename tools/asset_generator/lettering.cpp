#include "tools/asset_generator/lettering.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

using Stroke = std::vector<Point>;

struct Glyph {
    float width; // of the skeleton, in cap heights
    std::vector<Stroke> strokes;
};

// Skeletons in cap heights: x to the right, y down from the cap line.
const std::map<char, Glyph>& glyphs() {
    static const std::map<char, Glyph> table = {
        {'0',
         {0.6f,
          {{{0.14f, 0},
            {0.46f, 0},
            {0.6f, 0.16f},
            {0.6f, 0.84f},
            {0.46f, 1},
            {0.14f, 1},
            {0, 0.84f},
            {0, 0.16f},
            {0.14f, 0}}}}},
        {'1', {0.34f, {{{0.02f, 0.2f}, {0.3f, 0}, {0.3f, 1}}}}},
        {'2',
         {0.6f,
          {{{0, 0.16f},
            {0.14f, 0},
            {0.46f, 0},
            {0.6f, 0.14f},
            {0.6f, 0.38f},
            {0.02f, 1},
            {0.62f, 1}}}}},
        {'3',
         {0.6f,
          {{{0, 0.1f},
            {0.12f, 0},
            {0.48f, 0},
            {0.6f, 0.12f},
            {0.6f, 0.34f},
            {0.46f, 0.47f},
            {0.16f, 0.47f}},
           {{0.46f, 0.47f}, {0.6f, 0.6f}, {0.6f, 0.88f}, {0.48f, 1}, {0.12f, 1}, {0, 0.9f}}}}},
        {'4', {0.64f, {{{0.46f, 1}, {0.46f, 0}, {0, 0.68f}, {0.64f, 0.68f}}}}},
        {'5',
         {0.6f,
          {{{0.58f, 0},
            {0.06f, 0},
            {0.02f, 0.46f},
            {0.44f, 0.42f},
            {0.6f, 0.56f},
            {0.6f, 0.86f},
            {0.46f, 1},
            {0.12f, 1},
            {0, 0.9f}}}}},
        {'6',
         {0.6f,
          {{{0.56f, 0.06f},
            {0.44f, 0},
            {0.14f, 0},
            {0, 0.16f},
            {0, 0.86f},
            {0.14f, 1},
            {0.46f, 1},
            {0.6f, 0.86f},
            {0.6f, 0.6f},
            {0.46f, 0.46f},
            {0.14f, 0.46f},
            {0, 0.58f}}}}},
        {'7', {0.6f, {{{0, 0}, {0.62f, 0}, {0.4f, 0.4f}, {0.22f, 1}}}}},
        {'8',
         {0.6f,
          {{{0.12f, 0},
            {0.48f, 0},
            {0.58f, 0.11f},
            {0.58f, 0.35f},
            {0.46f, 0.47f},
            {0.14f, 0.47f},
            {0.02f, 0.35f},
            {0.02f, 0.11f},
            {0.12f, 0}},
           {{0.14f, 0.47f},
            {0, 0.6f},
            {0, 0.88f},
            {0.12f, 1},
            {0.48f, 1},
            {0.6f, 0.88f},
            {0.6f, 0.6f},
            {0.46f, 0.47f}}}}},
        {'9',
         {0.6f,
          {{{0.6f, 0.42f},
            {0.46f, 0.54f},
            {0.14f, 0.54f},
            {0, 0.4f},
            {0, 0.14f},
            {0.14f, 0},
            {0.46f, 0},
            {0.6f, 0.14f},
            {0.6f, 0.84f},
            {0.46f, 1},
            {0.16f, 1},
            {0.04f, 0.94f}}}}},
        {'C',
         {0.58f,
          {{{0.58f, 0.12f},
            {0.46f, 0},
            {0.14f, 0},
            {0, 0.16f},
            {0, 0.84f},
            {0.14f, 1},
            {0.46f, 1},
            {0.58f, 0.88f}}}}},
        {'E', {0.54f, {{{0.54f, 0}, {0, 0}, {0, 1}, {0.56f, 1}}, {{0, 0.48f}, {0.42f, 0.48f}}}}},
        {'G',
         {0.6f,
          {{{0.58f, 0.12f},
            {0.46f, 0},
            {0.14f, 0},
            {0, 0.16f},
            {0, 0.84f},
            {0.14f, 1},
            {0.46f, 1},
            {0.6f, 0.86f},
            {0.6f, 0.54f},
            {0.32f, 0.54f}}}}},
        {'H', {0.6f, {{{0, 0}, {0, 1}}, {{0.6f, 0}, {0.6f, 1}}, {{0, 0.5f}, {0.6f, 0.48f}}}}},
        {'I', {0.0f, {{{0, 0}, {0, 1}}}}},
        {'L', {0.52f, {{{0, 0}, {0, 1}, {0.54f, 1}}}}},
        {'M', {0.74f, {{{0, 1}, {0, 0}, {0.37f, 0.56f}, {0.74f, 0}, {0.74f, 1}}}}},
        {'N', {0.6f, {{{0, 1}, {0, 0}, {0.6f, 1}, {0.6f, 0}}}}},
        {'O',
         {0.62f,
          {{{0.14f, 0},
            {0.48f, 0},
            {0.62f, 0.16f},
            {0.62f, 0.84f},
            {0.48f, 1},
            {0.14f, 1},
            {0, 0.84f},
            {0, 0.16f},
            {0.14f, 0}}}}},
        {'R',
         {0.6f,
          {{{0, 1}, {0, 0}, {0.46f, 0}, {0.6f, 0.13f}, {0.6f, 0.36f}, {0.46f, 0.5f}, {0, 0.5f}},
           {{0.3f, 0.5f}, {0.6f, 1}}}}},
        {'S',
         {0.6f,
          {{{0.6f, 0.1f},
            {0.46f, 0},
            {0.12f, 0},
            {0, 0.12f},
            {0, 0.36f},
            {0.12f, 0.47f},
            {0.48f, 0.53f},
            {0.6f, 0.64f},
            {0.6f, 0.88f},
            {0.48f, 1},
            {0.12f, 1},
            {0, 0.9f}}}}},
        {'T', {0.64f, {{{0, 0}, {0.64f, 0}}, {{0.32f, 0}, {0.32f, 1}}}}},
        {'V', {0.64f, {{{0, 0}, {0.32f, 1}, {0.64f, 0}}}}},
        {'X', {0.6f, {{{0, 0}, {0.6f, 1}}, {{0.6f, 0}, {0, 1}}}}},
    };
    return table;
}

const Glyph& glyphOf(char c) {
    const auto found = glyphs().find(c);
    if (found == glyphs().end()) {
        throw std::logic_error(std::string("no glyph for ") + c);
    }
    return found->second;
}

constexpr float slant = 0.1f;      // forward lean, in cap heights per cap height
constexpr float nibRatio = 0.17f;  // nib length per cap height
constexpr float stretch = 1.12f;   // widens the skeletons, to open the counters
constexpr float nibAngle = -0.65f; // radians: held from lower left to upper right
constexpr float wobble = 0.025f;   // the hand's unsteadiness, in cap heights

// A fixed, glyph-dependent wobble, so that equal letters look alike.
Point wobbled(char glyph, size_t stroke, size_t point, Point p) {
    const uint32_t seed = uint32_t(glyph) * 131u + uint32_t(stroke) * 17u + uint32_t(point);
    const float wx = std::sin(float(seed) * 12.9898f) * wobble;
    const float wy = std::sin(float(seed) * 78.233f) * wobble;
    return {p.x + wx, p.y + wy};
}

// The glyph's strokes, cropped to the ink.
Mask glyphInk(char glyph, float height) {
    const Glyph& g = glyphOf(glyph);
    const float nib = nibRatio * height;
    const float spread = std::sin(-nibAngle) * nib / 2 + std::max(1.0f, height * 0.07f) / 2;
    const float scale = height - 2 * spread;
    const int size = int(height * 2) + 8;
    Mask scratch(size, size);
    for (size_t s = 0; s < g.strokes.size(); ++s) {
        Stroke path;
        for (size_t p = 0; p < g.strokes[s].size(); ++p) {
            const Point q = wobbled(glyph, s, p, g.strokes[s][p]);
            const float lean = (1 - q.y) * slant;
            path.push_back(
                {4 + height / 2 + (q.x * stretch + lean) * scale, 4 + spread + q.y * scale});
        }
        strokeNib(scratch, path, nib, nibAngle, std::max(1.0f, height * 0.07f));
    }
    int left = 0, top = 0;
    return crop(scratch, boundsOf(scratch), 0, left, top);
}

} // namespace

float glyphWidth(char glyph, float height) {
    return float(glyphInk(glyph, height).width);
}

float textWidth(const std::string& text, float height, float spacing) {
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        width += glyphWidth(text[i], height) + (i + 1 < text.size() ? spacing : 0);
    }
    return width;
}

void drawGlyph(Mask& mask, char glyph, float x, float y, float height) {
    const Mask ink = glyphInk(glyph, height);
    const int left = int(std::lround(x));
    const int top = int(std::lround(y));
    for (int py = 0; py < ink.height; ++py) {
        for (int px = 0; px < ink.width; ++px) {
            if (ink.at(px, py)) {
                mask.set(left + px, top + py);
            }
        }
    }
}

void drawText(Mask& mask, const std::string& text, float x, float y, float height, float spacing) {
    for (const char c : text) {
        drawGlyph(mask, c, x, y, height);
        x += glyphWidth(c, height) + spacing;
    }
}

void paintLettering(Canvas& canvas, const Mask& strokes) {
    const Mask outline = outerRing(strokes);
    const Bounds ink = boundsOf(strokes);
    const int top = ink.top, bottom = ink.bottom;
    for (int y = 0; y < strokes.height; ++y) {
        for (int x = 0; x < strokes.width; ++x) {
            if (outline.at(x, y)) {
                canvas.paint(x, y, rgb(0, 0, 0));
            } else if (strokes.at(x, y)) {
                const bool lit =
                    !strokes.at(x - 1, y) || !strokes.at(x, y - 1) || !strokes.at(x - 1, y - 1);
                const float t = bottom > top ? float(y - top) / float(bottom - top) : 0.5f;
                const Rgb body = t < 0.45f ? rgb(104, 104, 104) : rgb(96, 96, 96);
                canvas.paint(x, y, lit ? rgb(192, 192, 192) : (t > 0.8f ? rgb(84, 84, 84) : body));
            }
        }
    }
}

} // namespace art
