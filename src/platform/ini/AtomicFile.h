#pragma once
// Whole-file reads and atomic whole-file replacement.

#include <string>
#include <string_view>

namespace tamblo {

enum class ReadStatus { Ok, Missing, Failed };

struct FileContents {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;
  int error = 0;  // errno of a failed read
};

// Missing only when nothing exists at path; a file that exists but cannot be read is Failed.
FileContents ReadWholeFile(const std::string& path);

// Writes bytes to a temporary file beside path, flushes it, renames it over path (following a
// symbolic link to its target) and flushes the folder, so the rename itself survives a power loss.
// Returns 0, or the errno of the step that failed; then the temporary file is removed and path is
// untouched. Temporary files left beside path by writers that died mid-write are removed.
int ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// The seam the settings-file layer reaches the disk through: the real one below, counting or
// failing doubles in tests and benchmarks.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual FileContents read(const std::string& path) = 0;
  // 0 or an errno, as ReplaceFileAtomically.
  virtual int replace(const std::string& path, std::string_view bytes) = 0;
};

class PosixFileSystem : public FileSystem {
 public:
  FileContents read(const std::string& path) override { return ReadWholeFile(path); }
  int replace(const std::string& path, std::string_view bytes) override {
    return ReplaceFileAtomically(path, bytes);
  }
};

}  // namespace tamblo
