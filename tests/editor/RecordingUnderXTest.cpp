// A real recording on the advanced page: the page takes the keyboard with its X11 grab, keys are
// injected with XTest, and they become the macro's steps without reaching the page's own fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/RecordingUi.h"
#include "macro/MacroFile.h"
#include "macro/MacroName.h"
#include "platform/keysource/X11KeyboardGrab.h"
#include "ui/advanced/AdvancedPage.h"
#include "ui/advanced/CEditableListBox.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef KeyPress  // Xlib's event numbers, not Qt's
#undef KeyRelease

namespace tamblo {
namespace {

// X keycodes of the evdev keymap: evdev code + 8.
constexpr unsigned XK_CODE_A = 30 + 8;
constexpr unsigned XK_CODE_LEFT_SHIFT = 42 + 8;

// Counts the key presses Qt hands to any widget.
class KeyCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++presses;
    return false;
  }
  int presses = 0;
};

TEST(RecordingUnderXTest, InjectedKeysBecomeStepsAndReachNoField) {
  Display* injector = XOpenDisplay(nullptr);
  ASSERT_NE(injector, nullptr) << "needs an X display";
  auto key = [&](unsigned keycode, bool down) {
    XTestFakeKeyEvent(injector, keycode, down ? True : False, 0);
    XSync(injector, False);
  };

  QTemporaryDir dir;
  MacroStore store;
  {
    auto table = store.lock();
    SetMacroName(table->macros[0], u"typed");
    table->macroCount = 1;
  }
  test::RecordingUi ui;
  QWidget window;
  window.resize(500, 400);
  const std::string macroPath = dir.filePath("Macro.dat").toStdString();
  MacroEditor editor(MacroEditorDeps{
      .store = store,
      .ui = ui,
      .exeDir = dir.path().toStdString(),
      .macroPath = macroPath,
      .keys = std::make_unique<X11KeyboardGrab>(),
  });
  AdvancedPage page(AdvancedPageDeps{
      .window = &window,
      .editor = editor,
      .childControlRects = {{{10, 10, 110, 30}, {10, 40, 210, 60}, {10, 70, 210, 270}, {220, 70, 480, 370}}},
  });
  page.createControls();
  page.refreshMacroList();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  page.macroNameEdit()->setFocus();
  QTest::qWait(50);

  // The field takes typed keys before the recording...
  key(XK_CODE_A, true);
  key(XK_CODE_A, false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.macroNameEdit()->text() == "typeda"; }, 3000))
      << page.macroNameEdit()->text().toStdString();

  KeyCounter counter;
  page.regionPressed(ADV_RECORD);
  ASSERT_TRUE(editor.recording()) << (ui.messages().empty() ? "" : ui.messages().front());
  qApp->installEventFilter(&counter);
  key(XK_CODE_LEFT_SHIFT, true);
  key(XK_CODE_A, true);
  key(XK_CODE_A, false);
  key(XK_CODE_LEFT_SHIFT, false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return page.stepList()->count() == 7; }, 3000))
      << page.stepList()->count();
  qApp->removeEventFilter(&counter);
  page.regionPressed(ADV_RECORD);
  EXPECT_FALSE(editor.recording());
  EXPECT_EQ(counter.presses, 0) << "a key reached the window during the recording";

  MacroTable saved;
  LoadMacros(saved, macroPath, [](std::string_view) {});
  const MacroEvent expected[] = {
      {160, ACTION_PRESS}, {65, ACTION_PRESS}, {65, ACTION_RELEASE}, {160, ACTION_RELEASE}};
  ASSERT_EQ(saved.macros[0].stepCount, std::size(expected));
  for (size_t k = 0; k < std::size(expected); ++k)
    EXPECT_EQ(saved.macros[0].events[k], expected[k]) << "step " << k;
  EXPECT_EQ(page.stepList()->item(0)->text(), "[↓]LSHIFT");

  // ...and again once it has ended.
  page.macroNameEdit()->setFocus();
  key(XK_CODE_A, true);
  key(XK_CODE_A, false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return page.macroNameEdit()->text() == "typedaa"; }, 3000));
  XCloseDisplay(injector);
}

}  // namespace
}  // namespace tamblo
