#pragma once
// A second X client that reads and prepares the pointer settings XPointerSpeed works on. Kept
// apart from the test file: Xlib's macros clash with gtest.

#include <vector>

namespace tamblo::test {

struct CoreControl {
  int numerator = 0;
  int denominator = 0;
  int threshold = 0;
  friend bool operator==(const CoreControl&, const CoreControl&) = default;
};

CoreControl ReadCoreControl();
void WriteCoreControl(const CoreControl& control);

// Gives every slave pointer a "libinput Accel Speed" property, as the libinput driver does;
// returns how many devices got one.
int AddLibinputAccelSpeed(float value);
// The property's value on every device that has it.
std::vector<float> LibinputAccelSpeeds();

}  // namespace tamblo::test
