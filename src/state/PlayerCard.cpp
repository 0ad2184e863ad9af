/*
 * Each read goes straight to the store passed in, so a changed name, avatar or flag shows at the
 * next call without any refresh.
 */
#include "state/PlayerCard.h"

#include "platform/store/KeyValueStore.h"
#include "state/Constants.h"

namespace dg {

std::string PlayerCard::name(const KeyValueStore& store) {
  return store.getString(Constants::PlayerNameKey, Constants::PlayerDefaultName);
}

int PlayerCard::avatarIndex(const KeyValueStore& store) {
  return store.getInt(Constants::PlayerAvatarIndexKey, 0);
}

int PlayerCard::flagIndex(const KeyValueStore& store) {
  return store.getInt(Constants::PlayerFlagIndexKey, 0);
}

}  // namespace dg
