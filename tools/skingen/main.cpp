// skingen: draws every picture of the default skin from its layout files.
//
//   skingen LAYOUT_DIR OUT_DIR [--preview PREVIEW_DIR]
//
// LAYOUT_DIR holds skin_main.ini, skin_color.ini, skin_advance.ini and LBWarning.ini; the pictures
// are written to OUT_DIR under the names the program loads. With --preview, PNG compositions of each
// window with the program's labels go to PREVIEW_DIR as well.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Pictures.h"
#include "Preview.h"
#include "skin/SkinFiles.h"

namespace {

using skingen::State;

bool Write(const QImage& image, const std::string& dir, std::string_view name) {
  const QString path = QString::fromStdString(dir + std::string(name));
  QImageWriter writer(path);
  if (name.ends_with(".jpg")) {
    writer.setFormat("jpeg");
    writer.setQuality(skingen::metrics::jpegQuality);
  } else {
    writer.setFormat("bmp");
  }
  if (!writer.write(image)) {
    std::fprintf(stderr, "skingen: cannot write %s: %s\n", path.toLocal8Bit().constData(),
                 writer.errorString().toLocal8Bit().constData());
    return false;
  }
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: skingen LAYOUT_DIR OUT_DIR [--preview PREVIEW_DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  // The program's labels are drawn in 宋体; here that face is the Song-style Noto CJK.
  QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
  QFont::insertSubstitution(QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"));

  const QStringList args = app.arguments();
  if (args.size() != 3 && !(args.size() == 5 && args[3] == "--preview")) {
    return Usage();
  }
  const std::string layoutDir = args[1].toStdString();
  const std::string outDir = args[2].toStdString();
  const std::optional<skingen::SkinDesign> design = skingen::ReadSkinDesign(layoutDir);
  if (!design) {
    return EXIT_FAILURE;
  }
  if (!QDir().mkpath(args[2])) {
    std::fprintf(stderr, "skingen: cannot create %s\n", outDir.c_str());
    return EXIT_FAILURE;
  }

  using namespace tamblo;
  const skingen::SkinDesign& d = *design;
  const QImage mainNormal = skingen::DrawMainPage(d, State::Normal);
  bool ok = Write(mainNormal, outDir, MAIN_NORMAL) &&
            Write(skingen::DrawMainPage(d, State::Over), outDir, MAIN_OVER) &&
            Write(skingen::DrawMainPage(d, State::Down), outDir, MAIN_DOWN) &&
            Write(skingen::DrawSliderKnob(d, mainNormal), outDir, DPI_SLIDER) &&
            Write(skingen::DrawMainMask(d), outDir, MAIN_MASK) &&
            Write(skingen::DrawAdvancedPage(d, State::Normal), outDir, ADVANCED_NORMAL) &&
            Write(skingen::DrawAdvancedPage(d, State::Over), outDir, ADVANCED_OVER) &&
            Write(skingen::DrawAdvancedPage(d, State::Down), outDir, ADVANCED_DOWN);

  namespace pal = skingen::palette;
  ok = ok &&
       Write(skingen::DrawColorPage(d, State::Normal, {pal::ledPink, true}), outDir, COLOR_NORMAL_PINK) &&
       Write(skingen::DrawColorPage(d, State::Over, {pal::ledRed, true}), outDir, COLOR_OVER_RED) &&
       Write(skingen::DrawColorPage(d, State::Down, {pal::ledPurple, true}), outDir, COLOR_DOWN_PURPLE) &&
       Write(skingen::DrawColorPage(d, State::Over, {pal::ledBlue, true}), outDir, COLOR_OVER_BLUE) &&
       Write(skingen::DrawColorPage(d, State::Normal, {pal::ledOff, false}), outDir, COLOR_NORMAL_GRAY);

  ok = ok && Write(skingen::DrawFunctionMenu(d, State::Normal), outDir, MENU_NORMAL) &&
       Write(skingen::DrawFunctionMenu(d, State::Over), outDir, MENU_OVER) &&
       Write(skingen::DrawFunctionMenu(d, State::Down), outDir, MENU_DOWN) &&
       Write(skingen::DrawMenuMask(d, MENU_ROWS), outDir, MENU_MASK) &&
       Write(skingen::DrawSubMenu(d, State::Normal), outDir, SUB_MENU_NORMAL) &&
       Write(skingen::DrawSubMenu(d, State::Over), outDir, SUB_MENU_OVER) &&
       Write(skingen::DrawSubMenu(d, State::Down), outDir, SUB_MENU_DOWN) &&
       Write(skingen::DrawMenuMask(d, SUB_MENU_ROWS), outDir, SUB_MENU_MASK);

  ok = ok && Write(skingen::DrawWarning(d, State::Normal), outDir, WARNING_NORMAL) &&
       Write(skingen::DrawWarning(d, State::Over), outDir, WARNING_OVER) &&
       Write(skingen::DrawWarningMask(d), outDir, WARNING_MASK);

  if (ok && args.size() == 5) {
    if (!QDir().mkpath(args[4])) {
      std::fprintf(stderr, "skingen: cannot create %s\n", args[4].toLocal8Bit().constData());
      return EXIT_FAILURE;
    }
    ok = skingen::WritePreviews(d, outDir, args[4].toStdString());
  }
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
