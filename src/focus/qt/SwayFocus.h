#pragma once
// The application in front on sway: its IPC socket ($SWAYSOCK) sends a window event with change
// "focus" whenever another window gets the focus; the container's app_id names a Wayland
// application, window_properties.class and .instance an Xwayland one.

#include <QObject>
#include <QString>
#include <memory>

#include "focus/FocusSource.h"
#include "focus/SwayIpc.h"

namespace tamblo {

class LocalConnection;

class SwayFocus : public QObject, public FocusSource {
  Q_OBJECT

 public:
  explicit SwayFocus(QString socketPath, QObject* parent = nullptr);
  ~SwayFocus() override;
  bool start(FocusListener& listener) override;

 private:
  void onReadable();

  QString socketPath_;
  std::unique_ptr<LocalConnection> connection_;
  SwayFrameReader reader_;
  FocusListener* listener_ = nullptr;
};

}  // namespace tamblo
