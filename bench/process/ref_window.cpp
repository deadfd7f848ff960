// The reference of the start-up and memory benchmarks: a minimal Qt window of the main window's
// size that draws one line of Chinese text in the same font, and reports its first frame the same
// way the program does.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "app/FirstFrameReport.h"
#include "ui/mainwindow/Fonts.h"

namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

class TextWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setFont(tamblo::SongFont());
    painter.setPen(Qt::yellow);
    painter.drawText(20, 40, QString::fromUtf8("配置完成，请点击鼠标第[1]键运行驱动"));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tamblo::InstallSongFont();
  TextWindow window;
  window.setWindowTitle("reference");
  window.setFixedSize(WIDTH, HEIGHT);
  tamblo::ReportFirstFrame(window);
  window.show();
  return QApplication::exec();
}
