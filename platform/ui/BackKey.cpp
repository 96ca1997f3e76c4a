/*
 * Sends both the query and the simulated press through Input under one key name.
 */
#include "platform/ui/BackKey.h"

#include "platform/input/Input.h"

namespace platform {

bool BackKey::WentDown() {
    return Input::GetKeyDown(kKeyName);
}

void BackKey::Press() {
    Input::InjectKeyDown(kKeyName);
    Input::InjectKeyUp(kKeyName);
}

}  // namespace platform
