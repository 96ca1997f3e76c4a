/*
 * Runs a frame's two passes at one size, the interface last so it lands over the world.
 */
#include "platform/window/FrameRenderer.h"

#include "platform/window/UiRenderer.h"
#include "platform/window/WorldRenderer.h"

namespace platform {

FrameRenderer::FrameRenderer()
    : world_(std::make_unique<WorldRenderer>()), interface_(std::make_unique<UiRenderer>()) {}

// Defined here because unique_ptr needs both renderer types complete to delete them.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(int pixelWidth, int pixelHeight) {
    world_->Draw(pixelWidth, pixelHeight);
    interface_->Draw(pixelWidth, pixelHeight);
}

}  // namespace platform
