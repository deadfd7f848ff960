#include "app/AdvancedPageReset.h"

#include <QLineEdit>
#include <QListWidget>

#include "ui/advanced/AdvancedPage.h"
#include "ui/advanced/CEditableListBox.h"

namespace tamblo {

void AdvancedPageReset::endRecording() {
  if (page_ && page_->recording()) page_->ToggleRecording();
}

void AdvancedPageReset::refreshMacroList() {
  if (page_) page_->refreshMacroList();
}

}  // namespace tamblo
