#pragma once
// Qt's own texts (file dialogs, message-box buttons) in the desktop's language.

class QCoreApplication;

namespace tamblo {

// Installs Qt's translation for the default locale from Qt's translations folder; false when
// there is none (English, or the translations are not installed), and Qt then speaks English.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace tamblo
