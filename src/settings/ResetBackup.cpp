#include "settings/ResetBackup.h"

namespace tamblo {

std::string ResetBackupText(const std::vector<std::string>& backups) {
  std::string files;
  for (const std::string& path : backups) files += path + "\n";
  return "已恢复默认设置。原来的文件已保存为：\n" + files +
         "要找回它们，退出驱动后用这些文件替换原文件（去掉文件名末尾的 .bak）。\n\n"
         "Defaults restored. The previous files were kept as listed above; to get them back, exit "
         "the driver and put them in the place of the originals (drop the .bak from their names).";
}

}  // namespace tamblo
