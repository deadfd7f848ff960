#pragma once
// The application in front on KDE Plasma: KWin runs a small script of ours (loaded through its
// Scripting D-Bus interface) that reports each activated window's resource class and name back
// to this object on the session bus. Only calls from KWin itself are believed.

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QTemporaryFile>
#include <memory>

#include "focus/FocusSource.h"

namespace tamblo {

inline constexpr const char* KWIN_SERVICE = "org.kde.KWin";
inline constexpr const char* FOCUS_REPORT_PATH = "/io/github/tamblo/Focus";
inline constexpr const char* FOCUS_REPORT_INTERFACE = "io.github.tamblo.Focus1";

class KWinFocus : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "io.github.tamblo.Focus1")

 public:
  explicit KWinFocus(QDBusConnection bus, QObject* parent = nullptr);
  ~KWinFocus() override;

  // False when KWin is not on the bus or refuses the script.
  bool start(FocusListener& listener);

 public slots:
  // Called by the script in KWin.
  void ActiveWindow(const QString& resourceClass, const QString& resourceName, int pid);

 private:
  QDBusConnection bus_;
  std::unique_ptr<QTemporaryFile> script_;
  FocusListener* listener_ = nullptr;
  bool registered_ = false;
};

// The FocusSource face of KWinFocus (QDBusContext and FocusSource both want to be bases).
class KWinFocusSource : public FocusSource {
 public:
  explicit KWinFocusSource(QDBusConnection bus) : focus_(std::move(bus)) {}
  bool start(FocusListener& listener) override { return focus_.start(listener); }

 private:
  KWinFocus focus_;
};

}  // namespace tamblo
