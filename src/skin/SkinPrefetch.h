#pragma once
// The first page's pictures decoded on a thread of their own while start-up goes on (most of it
// waits: for the X server, for the mouse's replies, for the pause before the first apply), so the
// first paint finds them ready instead of decoding them itself.

#include <QImage>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamblo {

// Starts decoding skinDir + each name, one after the other, on one thread.
void PrefetchSkinImages(const std::string& skinDir, const std::vector<std::string_view>& names);

// The prefetched picture of path, waited for when still being decoded; taken once. Nothing when
// none was started for path, or when the file has changed since (then it is decoded anew).
std::optional<QImage> TakePrefetchedSkinImage(const QString& path);

// Lets go of the pictures nobody took (the first paint did not need them) once the decoding
// thread is done. Also before the program ends.
void ReleasePrefetchedSkinImages();

}  // namespace tamblo
