/*
 * Looks up by C name the functions a desktop notification needs, and records an error unless all
 * of them are found.
 */
#include "platform/services/NotifyLibrary.h"

namespace dg {

NotifyLibrary::NotifyLibrary(const std::string& fileName) {
  SharedLibrary library(fileName);
  NotifyFunctions& f = functions_;
  // Stops at the first lookup that fails, so the library's error is read before another lookup
  // follows.
  const bool complete = library.resolve(f.init, "notify_init") &&
                        library.resolve(f.uninit, "notify_uninit") &&
                        library.resolve(f.notificationNew, "notify_notification_new") &&
                        library.resolve(f.notificationShow, "notify_notification_show") &&
                        library.resolve(f.objectUnref, "g_object_unref") &&
                        library.resolve(f.errorFree, "g_error_free");
  if (!complete) error_ = "libnotify is not available: " + library.error();
}

}  // namespace dg
