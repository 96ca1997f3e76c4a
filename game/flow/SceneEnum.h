#pragma once

namespace Vorta {

// The scenes by build index.
enum class SceneEnum : int {
    QXPopupAgreement = 0,
    PreSplash = 1,
    Splash = 2,
    Gameplay = 3,
    Story = 4,
    Banner = 5,
    QXAdPrompt = 6,
};

}  // namespace Vorta
