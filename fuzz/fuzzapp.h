#pragma once
// The one application object a fuzz target needs for documents, fonts and palettes,
// on the offscreen platform.
void startFuzzApplication();
