/*
 * Turns each catalogue rider into its materials and textures, keeping the catalogue's order in the
 * lists so that an index means the same suit, decal or helmet in both. Figures hold pointers to
 * these materials, so a change to one shows on each figure that uses it.
 */
#include "content/rider/RiderLooks.h"

#include <string>

#include "content/data/RiderCatalog.h"
#include "content/textures/LiveryTextures.h"

namespace dg {

namespace {

RiderLooks::Rider looksOf(const RiderCatalog::Rider& r) {
  RiderLooks::Rider out;
  for (const RiderCatalog::Suit& s : r.suits) {
    out.suitTextures.push_back(
        LiveryTextures::paint(r.name + "Suit" + s.name, s.primary, s.secondary, s.pattern));
  }
  // Starts on the first suit, so the catalogue must list at least one; the add-ons below need one
  // too.
  out.suit = makeMaterial(r.name + "Suit", Color::white(), out.suitTextures.front());
  for (const RiderCatalog::AddOn& a : r.addOns) {
    out.addOnTextures.push_back(LiveryTextures::decal(r.name + "AddOn" + a.name, a.base, a.mark));
  }
  out.addOn = makeMaterial(r.name + "AddOn", Color::white(), out.addOnTextures.front());
  for (const RiderCatalog::Helmet& h : r.helmets) {
    out.helmetShells.push_back(
        makeMaterial(r.name + "Helmet" + h.name, Color::white(),
                     LiveryTextures::paint(h.name, h.shell, h.stripe, LiveryPattern::Stripes)));
    // Pushed in the same pass as the shell, which keeps both lists the same length.
    out.helmetVisors.push_back(makeMaterial(r.name + "Visor" + h.name, h.visor));
  }
  out.skin = makeMaterial(r.name + "Skin", r.skin);
  out.gear = makeMaterial(r.name + "Gear", Color::rgb8(30, 30, 34));
  return out;
}

}  // namespace

RiderLooks RiderLooks::create(const RiderCatalog& catalog) {
  RiderLooks looks;
  looks.riders[0] = looksOf(catalog.riders[0]);
  looks.riders[1] = looksOf(catalog.riders[1]);
  return looks;
}

}  // namespace dg
