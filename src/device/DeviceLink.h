#pragma once
// Finding the mouse among the HID interfaces, holding its two collections open, and following its
// removal. OpenMouse and the device-change handler run on the window thread; the input reader and
// the senders of feature reports use the handles from their own threads.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "platform/Ui.h"
#include "platform/hid/HidAccess.h"
#include "platform/hid/HidMonitor.h"

namespace tamblo {

// Interfaces after this many in the enumeration are not looked at.
inline constexpr std::size_t MAX_INTERFACE_INDEX = 100;

enum class HandleState { NotOpened, Opened, OpenFailed };

// What the reader needs to read: the handle and the bytes to ask for.
struct ReadChannel {
  std::shared_ptr<HidHandle> handle;  // empty: the wait was ended
  std::size_t inputReportLength = 0;
};

class DeviceLink {
 public:
  DeviceLink(HidAccess& access, Ui& ui);
  ~DeviceLink();
  DeviceLink(const DeviceLink&) = delete;
  DeviceLink& operator=(const DeviceLink&) = delete;

  // Walks the first MAX_INTERFACE_INDEX interfaces for the mouse's two collections and opens them;
  // true when both were found (opened, or open failed), and deviceConnected says the same. Handles of
  // an earlier call are released first.
  bool OpenMouse();
  // The notification concerns devicePath (or the node that carries it), letters compared without case.
  bool IsMouseInterface(const HidDeviceChange& change) const;
  // The window's device-change handler: an arrival of devicePath while not connected opens the mouse
  // again; the removal of devicePath ends the program at once (Ui::endProgram).
  void OnDeviceChange(const HidDeviceChange& change);

  std::atomic<bool> deviceConnected{false};

  std::string devicePath() const;
  std::size_t inputReportLength() const;    // readCaps.InputReportByteLength
  std::size_t featureReportLength() const;  // writeCaps.FeatureReportByteLength
  HandleState readHandleState() const;
  HandleState writeHandleState() const;

  // Sends one whole feature report (featureReportLength bytes) to writeHandle; one sender at a time.
  // False when no opened handle took it.
  bool SendFeature(std::span<const uint8_t> report);

  // For the input reader: blocks until an opened read handle other than `failed` exists, or until
  // `stop` is set and WakeReadWaiters called; then the channel is empty.
  ReadChannel WaitForReadChannel(const std::shared_ptr<HidHandle>& failed, const std::atomic<bool>& stop);
  void WakeReadWaiters();

  // Closes both collections (shutdown; also the start of a repeated OpenMouse).
  void ReleaseHandles();

 private:
  HidCaps readCaps() const;
  HidCaps writeCaps() const;

  struct Slot {
    HandleState state = HandleState::NotOpened;
    std::shared_ptr<HidHandle> handle;
    HidCaps caps;
  };

  HidAccess& access_;
  Ui& ui_;
  mutable std::mutex mutex_;  // guards the fields below
  std::condition_variable readHandleChanged_;
  std::string devicePath_;
  Slot read_;
  Slot write_;
  std::mutex sendMutex_;              // one feature report at a time on writeHandle
  bool permissionExplained_ = false;  // window thread only
};

// The message shown once when the mouse is present but its device node may not be opened.
std::string PermissionMessage(const std::string& interfacePath);

}  // namespace tamblo
