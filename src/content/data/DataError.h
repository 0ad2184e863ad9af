#pragma once
// A fault in one of the game's data files: it names the file, the field path inside it
// ("levels[3].TrackNo") and what is wrong, so the message reads
// "data/levels/race.json: levels[3].TrackNo: track 4 does not exist". It is a SceneDataError,
// so a scene builder that meets it is refused by the scene manager and nothing is switched in.

#include <string>

#include "platform/core/SceneBuild.h"

namespace dg {

class DataError : public SceneDataError {
 public:
  DataError(std::string file, std::string field, std::string reason);

  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string field_;
  std::string reason_;
};

}  // namespace dg
