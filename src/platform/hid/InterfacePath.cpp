#include "platform/hid/InterfacePath.h"

#include <algorithm>
#include <cctype>

namespace tamblo {

namespace {

constexpr char COLLECTION_SEPARATOR = '#';

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string MakeInterfacePath(std::string_view node, std::size_t collectionIndex) {
  return std::string(node) + COLLECTION_SEPARATOR + std::to_string(collectionIndex);
}

std::string_view InterfaceNode(std::string_view path) {
  const auto hash = path.rfind(COLLECTION_SEPARATOR);
  if (hash == std::string_view::npos || hash + 1 == path.size()) return path;
  const auto index = path.substr(hash + 1);
  if (!std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; })) return path;
  return path.substr(0, hash);
}

bool NotificationConcerns(std::string_view notified, std::string_view interfacePath) {
  if (interfacePath.empty()) return false;
  return EqualIgnoringCase(notified, interfacePath) ||
         EqualIgnoringCase(notified, InterfaceNode(interfacePath));
}

}  // namespace tamblo
