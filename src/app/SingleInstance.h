#pragma once
// One running program per user. The first start holds a lock file and listens on a local socket,
// both named after "CTambloApp" in the user's runtime folder; a second start finds the lock taken,
// asks the first over the socket to show its window, and ends.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace tamblo {

inline constexpr const char* SINGLE_INSTANCE_NAME = "CTambloApp";
inline constexpr const char* SHOW_REQUEST = "show\n";

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // folder: where the lock and the socket live (the user's runtime folder by default).
  explicit SingleInstance(QString folder = DefaultFolder(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // True: this is the first instance, now listening. False: another instance runs and has been
  // asked to show its window (when askToShow).
  bool claim(bool askToShow = true);

  static QString DefaultFolder();

 signals:
  void showRequested();

 private:
  void onConnection();

  QString lockPath_;
  QString socketPath_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
};

}  // namespace tamblo
