// Start-up: single instance, dice, update reminder, first window.
#pragma once

namespace Startup {

// Runs the start-up steps; false when the program is to end at once (another copy is running).
[[nodiscard]] bool StartUp();

} // namespace Startup
