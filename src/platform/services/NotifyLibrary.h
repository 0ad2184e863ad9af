#pragma once
// libnotify, opened at the first desktop notification instead of linked: headless runs never
// notify, windowed runs seldom, and a linked libnotify would load it and its GLib stack into
// every run (and keep the game from starting where it is missing). The code compiles against
// the -dev headers for the types; the few functions a notification needs are looked up into a
// table, the two GLib ones through libnotify's own dependencies.
//
// Contract: the constructor opens the library and looks the functions up; it is meant to run
// on the one thread that then uses the table (the desktop poster builds it on its own thread
// at its first notification). Where the library or one of its functions is missing,
// available() is false and error() says which in one line: the caller then writes its
// notifications to the log. The library stays loaded until the process ends; a second
// opening is cheap (the loader counts them).

#include <libnotify/notify.h>

#include <string>

#include "platform/services/SharedLibrary.h"

namespace dg {

// The functions of libnotify (and GLib under it) a notification calls, under their C names.
struct NotifyFunctions {
  decltype(&notify_init) init = nullptr;
  decltype(&notify_uninit) uninit = nullptr;
  decltype(&notify_notification_new) notificationNew = nullptr;
  decltype(&notify_notification_show) notificationShow = nullptr;
  decltype(&g_object_unref) objectUnref = nullptr;
  decltype(&g_error_free) errorFree = nullptr;
};

class NotifyLibrary : public FunctionTable<NotifyFunctions> {
 public:
  // Opens the library in `fileName` ("libnotify.so.4"; tests ask for a file that does not
  // exist).
  explicit NotifyLibrary(const std::string& fileName);
};

}  // namespace dg
