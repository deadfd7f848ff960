// tamblo-wlinput: a pointer and a keyboard for tests on a Wayland compositor that has no input
// devices, through the compositor's virtual-pointer and virtual-keyboard protocols, so every event
// reaches the clients the way a real mouse's or keyboard's would. Also asks for xdg-activation
// tokens, as a launcher does.
// Usage: tamblo-wlinput WIDTH HEIGHT   (the output's size, for absolute motion)
// Commands on stdin, one a line; each is answered "ok" once the compositor has handled it:
//   move X Y | click X Y [right] | press [right] | release [right]
//   key CODE | keydown CODE | keyup CODE   (Linux evdev key codes; the keymap is evdev/pc105/us)
//   token (answers the token)
//   window TITLE   (maps a plain 200 x 100 window of its own, which takes the focus from the others)
#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <list>
#include <sstream>
#include <string>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"
#include "xdg-activation-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

struct Globals {
  wl_seat* seat = nullptr;
  zwlr_virtual_pointer_manager_v1* pointers = nullptr;
  zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
  xdg_activation_v1* activation = nullptr;
  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  xdg_wm_base* shell = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    globals->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
    globals->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
  } else if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
    globals->compositor =
        static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
  } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    globals->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
    globals->shell = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
  } else if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
    globals->activation =
        static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
  }
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener REGISTRY = {OnGlobal, OnGlobalRemove};

void OnToken(void* data, xdg_activation_token_v1*, const char* token) {
  *static_cast<std::string*>(data) = token;
}
const xdg_activation_token_v1_listener TOKEN = {OnToken};

// A virtual keyboard with the default keymap, handed to the compositor through a memory file.
zwp_virtual_keyboard_v1* CreateKeyboard(zwp_virtual_keyboard_manager_v1* manager, wl_seat* seat) {
  if (!manager || !seat) return nullptr;
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  xkb_rule_names names{"evdev", "pc105", "us", "", ""};
  xkb_keymap* keymap =
      context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
  char* text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
  zwp_virtual_keyboard_v1* keyboard = nullptr;
  if (text) {
    const size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size)) {
      keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);
      zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                     static_cast<uint32_t>(size));
    }
    if (fd >= 0) close(fd);
    std::free(text);
  }
  if (keymap) xkb_keymap_unref(keymap);
  if (context) xkb_context_unref(context);
  return keyboard;
}

void OnPing(void*, xdg_wm_base* shell, uint32_t serial) {
  xdg_wm_base_pong(shell, serial);
}
const xdg_wm_base_listener SHELL = {OnPing};

void OnSurfaceConfigure(void* data, xdg_surface* surface, uint32_t serial) {
  xdg_surface_ack_configure(surface, serial);
  *static_cast<bool*>(data) = true;
}
const xdg_surface_listener SURFACE = {OnSurfaceConfigure};

// A plain grey window, mapped once the compositor has configured it.
bool MapWindow(wl_display* display, const Globals& globals, const std::string& title) {
  constexpr int WIDTH = 200, HEIGHT = 100, STRIDE = WIDTH * 4;
  if (!globals.compositor || !globals.shm || !globals.shell) return false;
  wl_surface* surface = wl_compositor_create_surface(globals.compositor);
  xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(globals.shell, surface);
  // The compositor configures the window again later (focus changes): the flag lives as long as
  // the window, which is as long as this program.
  static std::list<bool> configuredFlags;
  bool* configured = &configuredFlags.emplace_back(false);
  xdg_surface_add_listener(shellSurface, &SURFACE, configured);
  xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
  xdg_toplevel_set_title(toplevel, title.c_str());
  wl_surface_commit(surface);
  while (!*configured && wl_display_dispatch(display) >= 0) {
  }
  const int fd = memfd_create("window", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, STRIDE * HEIGHT) != 0) return false;
  void* pixels = mmap(nullptr, STRIDE * HEIGHT, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) return false;
  std::memset(pixels, 0x80, STRIDE * HEIGHT);
  munmap(pixels, STRIDE * HEIGHT);
  wl_shm_pool* pool = wl_shm_create_pool(globals.shm, fd, STRIDE * HEIGHT);
  wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, WIDTH, HEIGHT, STRIDE, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_surface_attach(surface, buffer, 0, 0);
  wl_surface_commit(surface);
  return true;
}

uint32_t Now() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tamblo-wlinput WIDTH HEIGHT\n");
    return 2;
  }
  const uint32_t width = static_cast<uint32_t>(std::atoi(argv[1]));
  const uint32_t height = static_cast<uint32_t>(std::atoi(argv[2]));
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "tamblo-wlinput: no Wayland display\n");
    return 1;
  }
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &REGISTRY, &globals);
  wl_display_roundtrip(display);
  if (!globals.pointers) {
    std::fprintf(stderr, "tamblo-wlinput: the compositor offers no virtual pointer\n");
    return 1;
  }
  zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
  if (globals.shell) xdg_wm_base_add_listener(globals.shell, &SHELL, nullptr);
  zwp_virtual_keyboard_v1* keyboard = CreateKeyboard(globals.keyboards, globals.seat);
  wl_display_roundtrip(display);

  auto move = [&](uint32_t x, uint32_t y) {
    zwlr_virtual_pointer_v1_motion_absolute(pointer, Now(), x, y, width, height);
    zwlr_virtual_pointer_v1_frame(pointer);
  };
  auto button = [&](bool right, bool down) {
    zwlr_virtual_pointer_v1_button(pointer, Now(), right ? BTN_RIGHT : BTN_LEFT,
                                   down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
  };

  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command, option;
    words >> command;
    std::string answer = "ok";
    if (command == "move" || command == "click") {
      uint32_t x = 0, y = 0;
      words >> x >> y >> option;
      move(x, y);
      if (command == "click") {
        // Clients see the motion before the button, as with a real mouse.
        wl_display_roundtrip(display);
        button(option == "right", true);
        wl_display_roundtrip(display);
        button(option == "right", false);
      }
    } else if (command == "press" || command == "release") {
      words >> option;
      button(option == "right", command == "press");
    } else if (command == "key" || command == "keydown" || command == "keyup") {
      uint32_t code = 0;
      words >> code;
      if (!keyboard) {
        answer = "no keyboard";
      } else {
        if (command != "keyup")
          zwp_virtual_keyboard_v1_key(keyboard, Now(), code, WL_KEYBOARD_KEY_STATE_PRESSED);
        if (command == "key") wl_display_roundtrip(display);
        if (command != "keydown")
          zwp_virtual_keyboard_v1_key(keyboard, Now(), code, WL_KEYBOARD_KEY_STATE_RELEASED);
      }
    } else if (command == "window") {
      std::string title;
      std::getline(words >> std::ws, title);
      if (!MapWindow(display, globals, title)) answer = "no window";
    } else if (command == "token") {
      std::string token;
      if (globals.activation) {
        xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(globals.activation);
        xdg_activation_token_v1_add_listener(request, &TOKEN, &token);
        xdg_activation_token_v1_set_app_id(request, "tamblo");
        xdg_activation_token_v1_commit(request);
        while (token.empty() && wl_display_dispatch(display) >= 0) {
        }
        xdg_activation_token_v1_destroy(request);
      }
      answer = token.empty() ? "no token" : token;
    } else if (command == "quit") {
      break;
    } else {
      answer = "unknown command";
    }
    wl_display_roundtrip(display);
    std::printf("%s\n", answer.c_str());
    std::fflush(stdout);
  }
  if (keyboard) zwp_virtual_keyboard_v1_destroy(keyboard);
  zwlr_virtual_pointer_v1_destroy(pointer);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
