#pragma once
// The macro editor's side of a macro reset, done by the advanced page while it holds the editor.

#include <memory>

#include "macro/MacroReset.h"

namespace tamblo {

class AdvancedPage;

class AdvancedPageReset : public MacroEditorReset {
 public:
  // page: the program's page, empty until the window exists and after it is gone.
  explicit AdvancedPageReset(const std::unique_ptr<AdvancedPage>& page) : page_(page) {}

  void endRecording() override;
  void refreshMacroList() override;

 private:
  const std::unique_ptr<AdvancedPage>& page_;
};

}  // namespace tamblo
