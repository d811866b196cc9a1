// The system clipboard behind engine::clipboard::copy while a window is open
// (SDL's clipboard needs the video subsystem).
#pragma once

namespace front {

void installSystemClipboard();
// Back to only keeping the text (before the video subsystem closes).
void removeSystemClipboard();

}  // namespace front
