#pragma once
// The program's settings-file layer: config.ini and Macro.dat are replaced on one writer thread,
// so no save makes the window wait for the disk; a failed save is told once per file. The close
// procedure and the end of the program wait for the writes handed in (flush).

#include <cstdio>
#include <functional>
#include <string>

#include "platform/ini/FileWriter.h"
#include "platform/ini/IniFiles.h"
#include "platform/ini/SaveFailureNotice.h"

namespace tamblo {

class AppFiles {
 public:
  // tell shows a message without waiting for it (any thread).
  explicit AppFiles(std::function<void(const std::string&)> tell)
      : notice_([tell = std::move(tell)](const std::string& text) {
          std::fprintf(stderr, "%s\n", text.c_str());
          if (tell) tell(text);
        }) {
    writer_.setFailureSink([this](const SaveFailure& failure) { notice_(failure); });
  }

  IniFiles& files() { return files_; }
  void flush() { files_.flush(); }

 private:
  PosixFileSystem disk_;
  SaveFailureNotice notice_;
  FileWriter writer_{disk_, FileWriter::Mode::WriterThread};
  IniFiles files_{writer_};
};

}  // namespace tamblo
