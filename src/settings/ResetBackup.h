#pragma once
// What the factory reset says about the files it kept before replacing them.

#include <string>
#include <vector>

namespace tamblo {

// backups: the .bak files kept, one per line in the message.
std::string ResetBackupText(const std::vector<std::string>& backups);

}  // namespace tamblo
