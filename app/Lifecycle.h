// Start-up, the promotional label chosen at start, and the one way the program ends.
#pragma once

namespace Lifecycle {

// What main() does once the application object exists: toolkit settings, the program's icon and menu
// entry, and the real desktop layer.
void PrepareApplication();

// Runs the start-up sequence; false when this copy must end at once (another copy is running).
bool StartUp();

// Brings one of the input window's two promotional labels to the front, at random.
void CoBrand_Randomize();

// Closes every window once and ends the program; safe to enter again from a close handling.
void ShutDown();

} // namespace Lifecycle
