#pragma once
// The level introduction player. Holds only what the level run needs so far: the instance
// and whether an introduction has ended in this level run.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class CutSceneManager : public Behaviour {
 public:
  static inline Ref<CutSceneManager> Instance;

  bool CutSceneEnd = false;

  void awake() override;
};

}  // namespace dg
