#pragma once

namespace Vorta {

// The kind of a feed event, read by its name.
enum class EventType : int { Normal = 0, Weekend = 1 };

}  // namespace Vorta
