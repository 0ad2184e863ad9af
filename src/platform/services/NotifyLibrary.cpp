#include "platform/services/NotifyLibrary.h"

#include <utility>

namespace dg {

NotifyLibrary::NotifyLibrary(std::string fileName) : library_(std::move(fileName)) {
  NotifyFunctions& f = functions_;
  const bool complete = library_.resolve(f.init, "notify_init") &&
                        library_.resolve(f.uninit, "notify_uninit") &&
                        library_.resolve(f.notificationNew, "notify_notification_new") &&
                        library_.resolve(f.notificationShow, "notify_notification_show") &&
                        library_.resolve(f.objectUnref, "g_object_unref") &&
                        library_.resolve(f.errorFree, "g_error_free");
  if (!complete) error_ = "libnotify is not available: " + library_.error();
}

}  // namespace dg
