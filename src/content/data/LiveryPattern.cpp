/*
 * Turns a data field's text into a LiveryPattern by exact, case-sensitive comparison; text that
 * matches no name ends in fail, whose message quotes it beside the accepted names.
 */
#include "content/data/LiveryPattern.h"

#include "content/data/DataNode.h"

namespace dg {

LiveryPattern readLiveryPattern(const DataNode& field) {
  const std::string name = field.asString();
  if (name == "plain") return LiveryPattern::Plain;
  if (name == "stripes") return LiveryPattern::Stripes;
  if (name == "split") return LiveryPattern::Split;
  if (name == "chevron") return LiveryPattern::Chevron;
  if (name == "flames") return LiveryPattern::Flames;
  field.fail("unknown pattern \"" + name + "\" (plain, stripes, split, chevron or flames)");
}

}  // namespace dg
