#pragma once

// Registers the resources of the static resource library (translations and
// icons); a static library's resources are only linked in when something
// calls this.
void initStudioResources();
