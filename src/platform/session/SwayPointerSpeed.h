#pragma once
// The pointer speed of a sway session, over its IPC socket: the accel_speed (-1..1, libinput's
// scale) of its pointer inputs (mice; touchpads are inputs of their own type), set with
// `input type:pointer pointer_accel`. sway keeps the change only for this session; restore() puts back
// each mouse's value found before the first change.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/PointerSpeed.h"

namespace tamblo {

class SwayPointerSpeed : public PointerSpeed {
 public:
  // socketPath: SWAYSOCK.
  explicit SwayPointerSpeed(std::string socketPath);

  std::optional<int> get() override;
  void set(int speed) override;
  void restore() override;

  struct Mouse {
    std::string identifier;
    double accel = 0;
  };
  // The mice of a get_inputs reply (JSON); malformed replies give none.
  static std::vector<Mouse> MiceOfInputs(const std::string& json);
  // Whether a run_command reply says every command succeeded.
  static bool CommandsSucceeded(const std::string& json);
  // The commands that set every mouse to accel, and each mouse back to its own.
  static std::string SetCommand(double accel);
  static std::string RestoreCommand(const std::map<std::string, double>& accelByIdentifier);

 private:
  std::vector<Mouse> mice();
  bool run(const std::string& command);

  std::string socketPath_;
  std::map<std::string, double> original_;  // by input identifier, as first found
};

}  // namespace tamblo
