/*
 * Reads the two riders into a RiderCatalog. readRider builds each one alone, checking its ranges
 * and list sizes; RiderCatalog::read then compares the pair, first their order and then, through
 * checkSameOffer, what they offer.
 */
#include "content/data/RiderCatalog.h"

#include "content/data/DataNode.h"

namespace dg {

namespace {

RiderCatalog::Rider readRider(const DataNode& r) {
  RiderCatalog::Rider out;
  out.name = r.getString("name");
  out.female = r.getBool("female");
  out.skin = r.getColor("skin");
  out.height = r.getFloat("height", 1.4f, 2.1f);
  for (const DataNode& s : r["suits"].elements(RiderCatalog::kMinSuits, 12)) {
    out.suits.push_back({s.getString("name"), s.getColor("primary"), s.getColor("secondary"),
                         readLiveryPattern(s["pattern"])});
  }
  for (const DataNode& h : r["helmets"].elements(RiderCatalog::kMinHelmets, 12)) {
    out.helmets.push_back(
        {h.getString("name"), h.getColor("shell"), h.getColor("stripe"), h.getColor("visor")});
  }
  for (const DataNode& a : r["addOns"].elements(1, 12)) {
    out.addOns.push_back({a.getString("name"), a.getColor("base"), a.getColor("mark")});
  }
  // The helmets already read set the exact number of prices wanted, so this list must come after
  // them; price i belongs to helmet i.
  for (const DataNode& p : r["Helmet_Price"].elements(out.helmets.size(), out.helmets.size())) {
    out.Helmet_Price.push_back(p.asInt(0, 100000));
  }
  return out;
}

// Compares counts only: names, colours and add-ons may differ between the riders. Rider 0 is the
// measure, so a difference is reported at the second rider's list.
void checkSameOffer(const DataNode& second, const RiderCatalog::Rider& a,
                    const RiderCatalog::Rider& b) {
  if (a.suits.size() != b.suits.size()) {
    second["suits"].fail(std::to_string(b.suits.size()) + " suits but rider 0 has " +
                         std::to_string(a.suits.size()) + "; both riders offer the same");
  }
  if (a.helmets.size() != b.helmets.size()) {
    second["helmets"].fail(std::to_string(b.helmets.size()) + " helmets but rider 0 has " +
                           std::to_string(a.helmets.size()) + "; both riders offer the same");
  }
}

}  // namespace

RiderCatalog RiderCatalog::load(const std::filesystem::path& folder,
                                const std::string& relativePath) {
  return read(DataNode::load(folder, relativePath));
}

RiderCatalog RiderCatalog::read(const DataNode& root) {
  RiderCatalog catalog;
  const auto list = root["riders"].elements(2, 2);
  catalog.riders[0] = readRider(list[0]);
  catalog.riders[1] = readRider(list[1]);
  // Wardrobe code can rely on index 0 being male and 1 female, because any other combination
  // fails. One message covers both riders and is reported at rider 0's field.
  if (catalog.riders[0].female || !catalog.riders[1].female) {
    list[0]["female"].fail("rider 0 is the male rider and rider 1 the female rider");
  }
  checkSameOffer(list[1], catalog.riders[0], catalog.riders[1]);
  return catalog;
}

}  // namespace dg
