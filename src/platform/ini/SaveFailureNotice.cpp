#include "platform/ini/SaveFailureNotice.h"

#include <cerrno>
#include <cstring>

namespace tamblo {
namespace {

const char* ChineseReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "没有写入权限";
    case EROFS:
      return "所在的文件系统是只读的";
    case ENOSPC:
    case EDQUOT:
      return "磁盘空间已满";
    case EISDIR:
      return "该位置是一个文件夹";
    case ENOENT:
    case ENOTDIR:
      return "所在的文件夹不存在";
    default:
      return "写入失败";
  }
}

}  // namespace

std::string SaveFailureText(const SaveFailure& failure) {
  return "无法保存 " + failure.path + "：" + ChineseReason(failure.error) +
         "。\n当前设置仍然有效，下次保存时会再试。\n\nCould not save " + failure.path + ": " +
         std::strerror(failure.error) + ". The settings stay in effect; the next save tries again.";
}

void SaveFailureNotice::operator()(const SaveFailure& failure) {
  {
    std::lock_guard lock(mutex_);
    if (!told_.insert(failure.path).second) return;
  }
  if (tell_) tell_(SaveFailureText(failure));
}

}  // namespace tamblo
