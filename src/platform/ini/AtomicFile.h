#pragma once
// Whole-file reads and atomic whole-file replacement.

#include <string>
#include <string_view>

namespace tamblo {

enum class ReadStatus { Ok, Missing, Failed };

struct FileContents {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;
};

// Missing only when nothing exists at path; a file that exists but cannot be read is Failed.
FileContents ReadWholeFile(const std::string& path);

// Writes bytes to a temporary file beside path, flushes it and renames it over path (following a
// symbolic link to its target). On any failure the temporary file is removed, path is untouched,
// and false comes back. Temporary files left beside path by writers that died mid-write are removed.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tamblo
