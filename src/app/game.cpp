/*
 * Joins the game to the engine: it registers the component types of every module, creates the
 * first scene and can check the content without playing. The check starts an engine with the same
 * RegisterGameTypes, so content is examined against the game's own types.
 */
#include "app/game.h"

#include "app/boot/first_scene_loader.h"
#include "app/boot/game_controller.h"
#include "app/boot/system_initializer.h"
#include "app/developer/cheat_menu.h"
#include "app/developer/screenshot_tool.h"
#include "engine/runtime/asset_check.h"
#include "game/adverts/register.h"
#include "game/cards/register.h"
#include "game/chapters/register.h"
#include "game/combat/register.h"
#include "game/core/register.h"
#include "game/equipment/register.h"
#include "game/garage/register.h"
#include "game/items/register.h"
#include "game/levels/register.h"
#include "game/lobby/register.h"
#include "game/offers/register.h"
#include "game/raid/register.h"
#include "game/rewards/register.h"
#include "game/settings/register.h"
#include "game/shop/register.h"
#include "game/train/register.h"
#include "game/tutorial/register.h"
#include "game/vitals/register.h"
#include "publisher/register.h"
#include "services/register.h"

namespace cinder {

void RegisterGameTypes(TypeRegistry& types) {
  RegisterServices(types);
  RegisterPublisher(types);
  RegisterCore(types);
  RegisterAdverts(types);
  RegisterTutorial(types);
  RegisterItems(types);
  RegisterCards(types);
  RegisterVitals(types);
  RegisterTrain(types);
  RegisterGarage(types);
  RegisterCombat(types);
  RegisterLevels(types);
  RegisterRewards(types);
  RegisterOffers(types);
  RegisterSettings(types);
  RegisterChapters(types);
  RegisterRaid(types);
  RegisterShop(types);
  RegisterEquipment(types);
  RegisterLobby(types);
  // The components of the app folder have no register function of their own, so a new one is added
  // here.
  types.Add<FirstSceneLoader, SystemInitializer, GameController, CheatMenu, ScreenshotTool>();
}

void BootGame() { Instantiate(Content::Load<const Template>("app/first_scene/scene")); }

// Returns one text per fault, content first and asset files after; an empty list means none was
// found.
std::vector<std::string> CheckContent(const Engine::Options& options) {
  try {
    // Inside the try, so that a ContentError thrown while the engine starts is reported as well.
    const Engine engine(options, RegisterGameTypes);
    std::vector<std::string> faults = Content::Get().Check();
    std::ranges::move(CheckAssetFiles(Engine::AssetFiles()), std::back_inserter(faults));
    return faults;
  } catch (const ContentError& error) {
    // The error ends the check, so its message is then the only entry.
    return {error.what()};
  }
}

}  // namespace cinder
