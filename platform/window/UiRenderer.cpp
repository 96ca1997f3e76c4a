/*
 * Turns the frame's root canvases into textured quads in framebuffer pixels and draws them in one
 * pass. Draw sorts the canvases back to front and AddCanvas walks each one, handing its images and
 * texts on to be placed; their quads collect in vertices_ and batches_ until Flush uploads, draws
 * and empties both. Quads keep the order in which they were added, since nothing but that order
 * decides what covers what. The GL context must be current throughout, and the viewport must
 * already cover the framebuffer, as it isn't set here.
 */
#include "platform/window/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/loop/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Pixels become clip coordinates with y still pointing up: at a width of 800, x = 0 gives -1, 400
// gives 0 and 800 gives 1.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uPixels;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uPixels * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture is multiplied by the vertex colour, so white texels show the colour itself. Plain
// images and white text labels both rely on this.
const char* const kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

Color Faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

// The part of the sprite's texture it shows, as texture coordinates.
std::pair<Vector2, Vector2> SpriteArea(const Rect& area, const TextureCache::Texture& texture) {
    // A rect without area stands for the whole texture. Otherwise texels are divided by the
    // texture's size: on a 128 by 64 texture, a 32 by 16 rect at (32, 16) gives (0.25, 0.25) to
    // (0.5, 0.5).
    if (area.width <= 0.f || area.height <= 0.f) return {Vector2(0.f), Vector2(1.f)};
    const Vector2 size(float(texture.width), float(texture.height));
    return {Vector2(area.x, area.y) / size, Vector2(area.xMax(), area.yMax()) / size};
}

// Relies on anchors being numbered row by row, three to a row: value 5 gives column 5 % 3 = 2,
// right, and row 5 / 3 = 1, middle. The column number must match the values of Align.
TextRenderer::Align HorizontalAlign(TextAnchor anchor) {
    return TextRenderer::Align(int(anchor) % 3);
}

// 0 upper, 1 middle, 2 lower.
int VerticalAlign(TextAnchor anchor) {
    return int(anchor) / 3;
}

}  // namespace

UiRenderer::UiRenderer()
    : program_("interface", kVertexShader, kFragmentShader),
      pixelsUniform_(program_.Uniform("uPixels")) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    // The buffer must be bound before the attribute pointers are set, because each pointer records
    // the buffer bound at that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);

    const GLubyte white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    // A single white texel gives white at every texture coordinate, so quads without a picture can
    // go through the same shader.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &whiteTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void UiRenderer::Draw(int pixelWidth, int pixelHeight) {
    // Leaving here also skips EndFrame, so a frame that isn't drawn doesn't age the text labels.
    if (!Engine::TryCurrent() || pixelWidth <= 0 || pixelHeight <= 0) return;
    scale_ = Vector2(float(pixelWidth) / float(Screen::width()),
                     float(pixelHeight) / float(Screen::height()));
    // Each canvas's order is worked out once and kept beside it, instead of at every comparison of
    // the sort. Nested canvases are left out: their graphics are reached from the root above them.
    std::vector<std::pair<CanvasOrder, const Canvas*>> roots;
    for (const Canvas* canvas : World::Current().FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas() && canvas->IsRendered())
            roots.emplace_back(CanvasOrder(*canvas), canvas);
    // Back to front: what is drawn over the others comes last.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return b.first.DrawnOver(a.first); });
    for (const auto& [order, canvas] : roots) AddCanvas(*canvas);
    // Batches hold only texture ids, so they must be drawn before EndFrame may drop labels and
    // their textures.
    Flush(pixelWidth, pixelHeight);
    texts_.EndFrame();
}

void UiRenderer::AddCanvas(const Canvas& root) {
    root.gameObject()->VisitHierarchy(false, [&](const GameObject& object) {
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->isActiveAndEnabled() || !graphic->rectTransform()) continue;
            const float alpha = CanvasGroup::CombinedAlpha(graphic->transform());
            // An invisible graphic adds no quad, so it neither splits a batch nor asks for its
            // texture or label.
            if (alpha <= 0.f) continue;
            if (const auto* image = dynamic_cast<const Image*>(graphic))
                AddImage(*image, alpha);
            else if (const auto* text = dynamic_cast<const Text*>(graphic))
                AddText(*text, alpha);
        }
        return true;
    });
}

// Without a sprite, a texture name or a readable picture, the quad falls back to the white texture
// and shows the image's plain colour.
void UiRenderer::AddImage(const Image& image, float alpha) {
    Corners corners = ToPixels(image.rectTransform()->GetWorldCorners());
    const Sprite* sprite = image.overrideSprite();
    const TextureCache::Texture* picture =
        sprite && !sprite->textureName().empty() ? pictures_.Find(sprite->textureName()) : nullptr;
    auto [uvLow, uvHigh] =
        picture ? SpriteArea(sprite->rect(), *picture) : std::pair{Vector2(0.f), Vector2(1.f)};
    if (image.type() == Image::Type::Filled) {
        const float fill = image.fillAmount();
        if (fill <= 0.f) return;
        // The right-hand corners slide along the top and bottom edges, so a rotated image fills
        // along its own width. The texture is cut by the same share, not squeezed: at fill 0.25,
        // an edge from x = 100 to 300 ends at 150, and u from 0.5 to 1 ends at 0.625.
        corners[2] = corners[1] + (corners[2] - corners[1]) * fill;
        corners[3] = corners[0] + (corners[3] - corners[0]) * fill;
        uvHigh.x = uvLow.x + (uvHigh.x - uvLow.x) * fill;
    }
    AddQuad(corners, uvLow, uvHigh, Faded(image.color(), alpha),
            picture ? picture->id : whiteTexture_);
}

void UiRenderer::AddText(const Text& text, float alpha) {
    const RectTransform* rect = text.rectTransform();
    const Corners corners = ToPixels(rect->GetWorldCorners());
    // Text is placed in the upright box around the four corners, so it stays level even when its
    // rect is rotated.
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // The font size follows the object's scale and the framebuffer's: size 40 at object scale 1
    // and screen scale 1.5 is rendered at 60 pixels. The absolute value keeps a mirrored object's
    // size positive. A box width that rounds to 0 makes Find break only at line breaks.
    const float size = float(text.fontSize()) * std::abs(rect->lossyScale().y) * scale_.y;
    const TextRenderer::Align align = HorizontalAlign(text.alignment());
    const TextRenderer::Label* label =
        texts_.Find(text.text(), int(std::lround(size)), int(std::lround(high.x - low.x)), align);
    if (!label) return;
    const Vector2 extent(float(label->width), float(label->height));
    // Negative when the label is larger than its box; the same fractions then share out the
    // overflow, so centred text spills equally on both sides.
    const Vector2 room = high - low - extent;
    const float across = float(int(align)) * 0.5f;
    // The fraction counts from the bottom, so upper is 1, middle 0.5 and lower 0. Anchor 1 in a
    // box with 200 by 60 pixels to spare moves the label by (100, 60), to the top centre.
    const float up = 1.f - float(VerticalAlign(text.alignment())) * 0.5f;
    // Whole pixels keep the glyphs as sharp as they were rendered.
    const Vector2 origin = glm::round(low + room * Vector2(across, up));
    const Vector2 top = origin + extent;
    // The v coordinates run downwards, from 1 at the bottom to 0 at the top, because a label's
    // first row is its top one, unlike the flipped pictures.
    AddQuad({origin, Vector2(origin.x, top.y), top, Vector2(top.x, origin.y)}, Vector2(0.f, 1.f),
            Vector2(1.f, 0.f), Faded(text.color(), alpha), label->texture);
}

UiRenderer::Corners UiRenderer::ToPixels(const std::array<Vector3, 4>& screenCorners) const {
    Corners corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = Vector2(screenCorners[i]) * scale_;
    return corners;
}

void UiRenderer::AddQuad(const Corners& corners, Vector2 uvLow, Vector2 uvHigh, Color color,
                         GLuint texture) {
    const std::array<Vector2, 4> uvs{uvLow, Vector2(uvLow.x, uvHigh.y), uvHigh,
                                     Vector2(uvHigh.x, uvLow.y)};
    // Only neighbouring quads share a batch; joining later ones with the same texture would change
    // what covers what. Textures A, A, B give one batch of 12 vertices from 0 and one of 6 from
    // 12.
    if (batches_.empty() || batches_.back().texture != texture)
        batches_.push_back(Batch{texture, GLint(vertices_.size()), 0});
    // Two triangles share the diagonal from bottom-left to top-right. They wind clockwise, so face
    // culling must be off when they are drawn, as WorldRenderer leaves it.
    for (size_t i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(Vertex{corners[i], uvs[i], color});
    batches_.back().count += 6;
}

void UiRenderer::Flush(int pixelWidth, int pixelHeight) {
    if (!vertices_.empty()) {
#if defined(__SANITIZE_ADDRESS__)
        // As for the world's draws: the driver's pipelines outlive their library.
        __lsan::ScopedDisabler driver;
#endif
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        // The framebuffer stays opaque: screenshots read its alpha.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program_.Use();
        glUniform2f(pixelsUniform_, float(pixelWidth), float(pixelHeight));
        // Nothing here assigns uTexture, and a sampler starts out at unit 0, so the batches'
        // textures must be bound to that unit.
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        for (const Batch& batch : batches_) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }
    // Both go together, since batches index into the vertices. Clearing keeps their capacity for
    // the next frame.
    vertices_.clear();
    batches_.clear();
}

}  // namespace platform
