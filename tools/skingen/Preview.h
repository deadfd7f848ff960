#pragma once
// Developer aid: composes each window from the written pictures the way the program paints it, with
// the program's labels, so the skin can be judged as users will see it.

#include <string>

#include "SkinDesign.h"

namespace skingen {

// Reads the pictures from skinDir and writes PNG compositions to previewDir; false on a write error.
bool WritePreviews(const SkinDesign& design, const std::string& skinDir, const std::string& previewDir);

}  // namespace skingen
