#pragma once
// Interface paths: "<node>#<collection index>". One device node can carry several top-level
// collections (the mouse shows both of its collections on one hidraw node), and each collection is
// an interface of its own; notifications name the node, which stands for all its interfaces.

#include <string>
#include <string_view>

namespace tamblo {

std::string MakeInterfacePath(std::string_view node, std::size_t collectionIndex);

// The node part of an interface path (the path itself when it has no collection part).
std::string_view InterfaceNode(std::string_view path);

// True when the notification for `notified` (a node or an interface path) concerns `interfacePath`.
// Letters compare without regard to case, as device paths always have on the mouse's first platform.
bool NotificationConcerns(std::string_view notified, std::string_view interfacePath);

}  // namespace tamblo
