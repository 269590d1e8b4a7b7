// What screen readers are told beyond what Qt tells them itself.
#pragma once

namespace Accessibility {

// From now on a drop-down list with an accessible name announces that name, and its entry as its value.
// Qt on Linux names a list by its entry alone, so a listener hears "1900" and never "Year". Installed
// once; call it with the application running and before the first list is created.
void AnnounceListsByName();

} // namespace Accessibility
