#pragma once
// The macro table shared by the window thread (all editing) and the executor thread (playback).
// Every access goes through the lock; playback takes its own copy of the record when it starts.
// Never hold the lock across a dialog or a file operation.

#include <mutex>
#include <optional>

#include "macro/MacroRecord.h"
#include "platform/ini/IniFiles.h"

namespace tamblo {

class MacroStore {
 public:
  class Locked {
   public:
    explicit Locked(MacroStore& store) : lock_(store.mutex_), table_(store.table_) {}
    MacroTable* operator->() { return &table_; }
    MacroTable& operator*() { return table_; }

   private:
    std::unique_lock<std::mutex> lock_;
    MacroTable& table_;
  };

  Locked lock() { return Locked(*this); }

  MacroTable snapshot() const {
    std::lock_guard guard(mutex_);
    return table_;
  }

  // A copy of macro index for playback; empty when index is not below macroCount.
  std::optional<MacroRecord> copyForPlayback(int index) const {
    std::lock_guard guard(mutex_);
    if (index < 0 || index >= table_.macroCount || index >= MAX_MACROS) return std::nullopt;
    return table_.macros[index];
  }

  int macroCount() const {
    std::lock_guard guard(mutex_);
    return table_.macroCount;
  }

  // The file layer the macro files are read and saved through; set once, before other threads run.
  void useFiles(IniFiles& files) { files_ = &files; }
  IniFiles& files() const { return *files_; }

 private:
  IniFiles* files_ = &DirectIniFiles();
  mutable std::mutex mutex_;
  MacroTable table_;
};

}  // namespace tamblo
