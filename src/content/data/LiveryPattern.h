#pragma once
// The paint patterns of liveries and suits, and reading one from data.

#include <string>

namespace dg {

class DataNode;

enum class LiveryPattern { Plain, Stripes, Split, Chevron, Flames };

// Reads "plain", "stripes", "split", "chevron" or "flames"; anything else is a DataError.
LiveryPattern readLiveryPattern(const DataNode& field);

}  // namespace dg
