#pragma once
// The application in front on an X11 desktop: the window manager names the active window in the
// root window's _NET_ACTIVE_WINDOW; a PropertyNotify tells when it changes (no polling), and the
// window's WM_CLASS names the application. Spoken through xcb, whose errors come back as values:
// a window closed while it is being read is simply skipped.

#include <QObject>
#include <memory>

#include "focus/FocusSource.h"

class QSocketNotifier;
struct xcb_connection_t;

namespace tamblo {

class X11ActiveWindow : public QObject, public FocusSource {
  Q_OBJECT

 public:
  explicit X11ActiveWindow(QObject* parent = nullptr);
  ~X11ActiveWindow() override;

  bool start(FocusListener& listener) override;
  std::vector<std::string> runningApps() override;

 private:
  void onReadable();
  bool takeEvents();  // true when _NET_ACTIVE_WINDOW changed
  void readActiveWindow();

  xcb_connection_t* connection_ = nullptr;
  uint32_t root_ = 0;
  uint32_t activeAtom_ = 0;
  uint32_t pidAtom_ = 0;
  uint32_t clientListAtom_ = 0;
  uint32_t lastWindow_ = 0;
  FocusListener* listener_ = nullptr;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tamblo
