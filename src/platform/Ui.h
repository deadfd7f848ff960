#pragma once
// What the plain logic asks of the window, from any thread. The Qt shell implements it by
// posting to the UI thread; tests use a recording double.

#include <string_view>

namespace tamblo {

class Ui {
 public:
  virtual ~Ui() = default;
  // Asks for a repaint of the whole main window: the one way any part of the program, on any
  // thread, says the records it shows may have changed.
  virtual void repaint() = 0;
  // A message box with a fixed text (UTF-8) and an OK button; returns once it is dismissed.
  virtual void message(std::string_view text) = 0;
  // The close procedure: Alt releases, tray removal, close report, pointer speed 10, program ends.
  virtual void closeProgram() = 0;
  // The mouse went away: the program ends at once, removing only the tray icon.
  virtual void endProgram() = 0;
};

}  // namespace tamblo
