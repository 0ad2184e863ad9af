#pragma once
// The PVP lobby scene ("PVP Mode Loading UI" followed by the interface variant, 1 and 2), one
// canvas scaled from 1920x1080:
//   top         back button, title, the player's cash and gems
//   middle      the player's card (avatar, flag, name, edit button) and the opponent's card
//               (avatar, flag, name) with the search button between them; the play button
//               takes the search button's place once the opponent is settled
//   bottom      the ten PVP levels, the next race's marked
//   over it     the profile editor: avatar with previous and next, the name field, the flags
//               (the chosen one framed) and the save button
// Its behaviours are PVPModeLoading (the lobby) and PlayerProfile (the editor).

namespace dg {

class Scene;
class SceneManager;

void buildPvpLobbyScene(Scene& scene);
void registerPvpLobbyScenes(SceneManager& scenes);

}  // namespace dg
