// The desktop's theme preference, asked of the freedesktop settings portal over the session bus.
// GIO (with GObject and GLib under it) is loaded when the preference is first asked for: a start
// with a named theme, which never asks, does not load it before the first frame.
#include <dlfcn.h>
#include <gio/gio.h>

#include <cstdlib>
#include <type_traits>

#include "app/theme.h"

namespace vornik {

namespace {

// The GIO functions the question takes, from the library loaded on demand.
struct Gio {
  decltype(&g_bus_get_sync) bus_get_sync;
  decltype(&g_dbus_connection_call_sync) call_sync;
  decltype(&g_variant_new) variant_new;
  decltype(&g_variant_get) variant_get;
  decltype(&g_variant_is_of_type) is_of_type;
  decltype(&g_variant_get_variant) get_variant;
  decltype(&g_variant_get_uint32) get_uint32;
  decltype(&g_variant_unref) variant_unref;
  decltype(&g_clear_error) clear_error;
  decltype(&g_object_unref) object_unref;
};

// Null when the library or one of its functions cannot be found. Never closed.
const Gio* gio() {
  static const Gio* const loaded = []() -> const Gio* {
    void* lib = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    static Gio g;
    bool complete = true;
    auto find = [&](auto& slot, const char* name) {
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(lib, name));
      complete = complete && slot != nullptr;
    };
    find(g.bus_get_sync, "g_bus_get_sync");
    find(g.call_sync, "g_dbus_connection_call_sync");
    find(g.variant_new, "g_variant_new");
    find(g.variant_get, "g_variant_get");
    find(g.is_of_type, "g_variant_is_of_type");
    find(g.get_variant, "g_variant_get_variant");
    find(g.get_uint32, "g_variant_get_uint32");
    find(g.variant_unref, "g_variant_unref");
    find(g.clear_error, "g_clear_error");
    find(g.object_unref, "g_object_unref");
    return complete ? &g : nullptr;
  }();
  return loaded;
}

// A GVariant type is its type string.
const GVariantType* variant_type(const char* type_string) { return reinterpret_cast<const GVariantType*>(type_string); }

}  // namespace

bool system_prefers_dark() {
  // The portal answers org.freedesktop.appearance color-scheme: 1 prefers dark, 2 prefers light, 0
  // has no preference. Without a session bus, or without GIO, there is nothing to ask.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
  const Gio* g = gio();
  if (!g) return true;
  GError* error = nullptr;
  GDBusConnection* bus = g->bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    g->clear_error(&error);
    return true;
  }
  GVariant* reply = g->call_sync(bus, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                 "org.freedesktop.portal.Settings", "Read",
                                 g->variant_new("(ss)", "org.freedesktop.appearance", "color-scheme"),
                                 variant_type("(v)"), G_DBUS_CALL_FLAGS_NONE, 150, nullptr, &error);
  bool dark = true;
  if (reply) {
    GVariant* v = nullptr;
    g->variant_get(reply, "(v)", &v);
    // Read wraps the value in one more variant.
    while (v && g->is_of_type(v, variant_type("v"))) {
      GVariant* inner = g->get_variant(v);
      g->variant_unref(v);
      v = inner;
    }
    if (v && g->is_of_type(v, variant_type("u"))) dark = g->get_uint32(v) != 2;
    if (v) g->variant_unref(v);
    g->variant_unref(reply);
  }
  g->clear_error(&error);
  g->object_unref(bus);
  return dark;
}

}  // namespace vornik
