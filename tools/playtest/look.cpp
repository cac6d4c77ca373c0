/*
 * Takes a snapshot of the running game from its UI, its service singletons and its scene, and
 * lists it under fixed names through the `Describe` methods. `Look::Take` runs four gatherers
 * whose order matters: the train is looked at only if the services gave the raid state, and the
 * level only if the train gave a phase. Positions are turned from the game's y-up screen space
 * into pixels from the top left. Controls have no names of their own here, so each is named after
 * the field that refers to it.
 */
#include "playtest/look.h"

#include "engine/content/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/world_text.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/system/ui_system.h"
#include "game/chapters/chapter_manager.h"
#include "game/core/popups/ui_factory.h"
#include "game/core/states/game_state_machine.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/garage/inventory_system.h"
#include "game/items/raid_context.h"
#include "game/train/train_player.h"
#include "game/vitals/health_component.h"

namespace cinder {
namespace {

/// "Class.field", if a component of `object` refers to the control.
std::string NameGivenBy(const Object& object, const Component& control) {
  // The visit goes on to the end, but the first match is kept, so a control that several fields
  // refer to has one name.
  std::string name;
  for (const auto& component : object.Components()) {
    Component& referrer = *component;
    Fields::VisitReferences(referrer, [&](std::string_view field, const Component& target) {
      if (&target == &control && name.empty()) name = fmt::format("{}.{}", ClassName(typeid(referrer)), field);
    });
  }
  return name;
}

// Depth first, the object before its children, and it stops at the first name found.
std::string NameGivenWithin(const Object& tree, const Component& control) {
  std::string name = NameGivenBy(tree, control);
  for (size_t i = 0; name.empty() && i < tree.Children().size(); ++i)
    name = NameGivenWithin(*tree.Children()[i], control);
  return name;
}

std::string NameOfControl(const Component& control) {
  // Whoever refers to a control is nearly always above it.
  const Object* top = &control.GetObject();
  // `exchange` steps `above` to its parent and hands back the object it left, so when the loop
  // runs out `top` is the root.
  for (const Object* above = top; above != nullptr; top = std::exchange(above, above->Parent())) {
    if (std::string name = NameGivenBy(*above, control); !name.empty()) return name;
  }
  // No ancestor refers to it, so the whole tree under the root is searched, side branches
  // included. Failing that, the control's own class serves, and several controls may then share a
  // name.
  const std::string name = NameGivenWithin(*top, control);
  return name.empty() ? ClassName(typeid(control)) : name;
}

/// Finding a name can mean searching the whole scene, and a control keeps its name for life.
const std::string& KnownNameOf(Component& control) {
  // Kept from one look to the next. Entries whose component is gone are dropped first, so the list
  // does not grow with every screen that comes and goes.
  static std::vector<std::pair<Ref<Component>, std::string>> known;
  std::erase_if(known, [](const auto& entry) { return !entry.first; });
  const auto found = std::ranges::find(known, &control, [](const auto& entry) { return entry.first.get(); });
  // The reference points into `known`, and the next call may erase from it or make it grow, so the
  // caller must copy the name at once, as `LookAtUi` does.
  return (found != known.end() ? *found : known.emplace_back(control, NameOfControl(control))).second;
}

void LookAtUi(Look& look) {
  for (const auto& text : UiSystem::Get().VisibleTexts()) look.texts.push_back({text.text, ToPixels(text.rect)});
  for (const auto& control : UiSystem::Get().VisibleControls()) {
    look.controls.push_back(
        {KnownNameOf(*control.component), ToPixels(control.rect), control.usable, control.component});
  }
}

void LookAtServices(Look& look) {
  // Each service may be absent, as in a scene that was never booted; its part of the look then
  // stays empty.
  if (const GameStateMachine* states = GameStateMachine::Instance) {
    if (const auto state = states->CurrentStateId()) look.state = NameOf(*state);
  }
  if (const UIFactory* factory = UIFactory::Instance) {
    for (const CanvasParentName layer : {CanvasParentName::INTERACT, CanvasParentName::DEFAULT}) {
      for (const IPopup* popup : factory->OpenPopups(layer)) look.popups.push_back(NameOf(popup->PopupName()));
    }
  }
  if (const CurrenciesController* wallet = CurrenciesController::Instance) {
    // Made before any balance is read, so a wallet full of zeros still differs from no wallet.
    auto& balances = look.wallet.emplace();
    for (const CurrencyType type : MembersOf<CurrencyType>()) balances[NameOf(type)] = wallet->GetAmount(type);
  }
}

// Needs a main camera. The result still has y up; callers pass it to `ToPixels`.
Vec2 OnScreen(const Object& object, Vec2 localPoint) {
  return Camera::Main()->WorldToScreen(object.ToWorld(localPoint));
}

// The grab point is the centre of the first piece of the shape and not of its bounds, which in an
// L shape could be a spot the item does not cover.
Look::Item LookAtItem(const DragItem& item) {
  Look::Item seen{.type = NameOf(item.GetItem().Type()),
                  .level = item.GetItem().MergeLevel(),
                  .place = item.IsPlacedInInventory() ? "grid" : "belt",
                  .adLocked = item.IsAdLocked(),
                  .grab = ToPixels(OnScreen(item.GetObject(), item.PieceCentre(item.Shape().front())))};
  for (const Vec2i offset : item.Shape()) seen.shape.push_back({offset.x, offset.y});
  for (const Cell cell : item.OccupiedCells()) seen.cells.push_back({cell.row, cell.col});
  return seen;
}

void LookAtTrain(Look& look) {
  // An empty state differs from the text too, so it also returns here. What follows uses the
  // raid's singletons without a test and relies on this check.
  if (look.state != "RaidState") return;
  const InventorySystem& inventory = *InventorySystem::Instance;
  const HealthComponent& health = TrainPlayer::Instance->Health();
  look.phase = NameOf(RaidContext::Get().phase);
  look.train = {health.CurrentHealth(), health.MaxHealth(), health.CurrentShield()};

  for (const auto& item : inventory.BeltController().Items()) look.items.push_back(LookAtItem(*item));
  for (const auto& item : inventory.ItemTracker().Items()) look.items.push_back(LookAtItem(*item));
  for (const auto& cell : inventory.GridSystem().Cells()) {
    const Vec2 centre = OnScreen(cell->GetObject(), Vec2{0});
    // Measures one grid pitch on the screen, through the same transforms as the centre, so the
    // camera's zoom is in it. If a pitch spans 120 pixels, the rect is 120 on each side and
    // neighbours meet without a gap.
    const float side = Distance(centre, OnScreen(cell->GetObject(), {inventory.GridSystem().Pitch().x, 0}));
    look.cells.push_back(
        {cell->Place().row, cell->Place().col, cell->IsLocked(), ToPixels(Rect::Around(centre, Vec2{side}))});
  }
}

void LookAtChapter(Look& look) {
  if (!ChapterManager::Instance) return;
  look.chapter = ChapterManager::Instance->Loader().CurrentChapterNumber();
  if (look.phase) look.level = ChapterManager::Instance->Loader().CurrentLevelNumber();
}

}  // namespace

// The rect {10, 20, 30, 40} has its centre at (25, 40).
Vec2 CentreOf(const PixelRect& rect) { return Vec2{rect[0], rect[1]} + Vec2{rect[2], rect[3]} / 2.F; }

PixelPoint ToPixels(Vec2 screenPoint) {
  // On a screen 1280 high, a y of 1000 becomes 280.
  return {RoundToInt(screenPoint.x), RoundToInt(Screen::Size().y - screenPoint.y)};
}

PixelRect ToPixels(const Rect& screenRect) {
  // With y up, the top left corner has the least x and the greatest y. On a screen 1280 high, a
  // rect from (100, 200) of 50 by 80 reaches up to 280 and becomes {100, 1000, 50, 80}.
  const PixelPoint corner = ToPixels(Vec2{screenRect.min.x, screenRect.Max().y});
  return {corner[0], corner[1], RoundToInt(screenRect.size.x), RoundToInt(screenRect.size.y)};
}

Look Look::Take() {
  Look look{.timeScale = Time::Scale(), .advert = Time::IsSuspended()};
  LookAtUi(look);
  LookAtServices(look);
  LookAtTrain(look);
  LookAtChapter(look);
  return look;
}

void Look::AddWorldTexts() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  for (const WorldText* text : Scene::Get().FindAll<WorldText>()) {
    // Leaves out what a player could not read: disabled, empty or fully transparent texts. The
    // overlap test below does the same for those outside the screen.
    if (!text->IsActiveAndEnabled() || text->Text().empty() || text->GetColor().a <= 0) continue;
    const Rect rect = camera->WorldToScreenMatrix().Bounds(text->Bounds());
    if (rect.Overlaps({{0, 0}, Screen::Size()})) texts.push_back({text->Block().PlainText(), ToPixels(rect)});
  }
}

void Look::MoveRight(int pixels) {
  // Only x changes, never a width. It shifts what is in the lists now, so anything added later has
  // to be shifted separately.
  for (Text& text : texts) text.rect[0] += pixels;
  for (Control& control : controls) control.rect[0] += pixels;
  for (Item& item : items) item.grab[0] += pixels;
  for (Cell& cell : cells) cell.rect[0] += pixels;
}

const Look::Control* Look::FindControl(std::string_view name) const {
  const Control* found = nullptr;
  for (const Control& control : controls) {
    // A later control replaces the one found only if it is usable and that one is not. Of three
    // with one name, the first disabled and the others usable, the second is the answer. The
    // pointer is into `controls` and lasts only while that is unchanged.
    if (control.name == name && (found == nullptr || (control.usable && !found->usable))) found = &control;
  }
  return found;
}

bool Look::CanUse(std::string_view controlName) const {
  const Control* control = FindControl(controlName);
  return control != nullptr && control->usable;
}

// Case counts, and an empty `part` is found in any text, so it only tells whether there are texts
// at all.
bool Look::Shows(std::string_view part) const {
  return std::ranges::any_of(texts, [part](const Text& shown) { return shown.text.find(part) != std::string::npos; });
}

bool Look::HasPopup(std::string_view name) const {
  return std::find(popups.begin(), popups.end(), name) != popups.end();
}

// These names are the keys that scripts read in the answer to `look`, so a renamed one breaks
// them.
void Look::Describe(Fields& fields) {
  fields("state", state);
  fields("phase", phase);
  fields("chapter", chapter);
  fields("level", level);
  fields("timeScale", timeScale);
  fields("popups", popups);
  fields("advert", advert);
  fields("errors", errors);
  fields("wallet", wallet);
  fields("train", train);
  fields("texts", texts);
  fields("controls", controls);
  fields("items", items);
  fields("cells", cells);
}

void Look::Text::Describe(Fields& fields) {
  fields("text", text);
  fields("rect", rect);
}

// `component` is left out, being a reference that means something only inside the program.
void Look::Control::Describe(Fields& fields) {
  fields("name", name);
  fields("rect", rect);
  fields("usable", usable);
}

void Look::Train::Describe(Fields& fields) {
  fields("health", health);
  fields("maxHealth", maxHealth);
  fields("shield", shield);
}

void Look::Item::Describe(Fields& fields) {
  fields("type", type);
  fields("level", level);
  fields("place", place);
  fields("adLocked", adLocked);
  fields("shape", shape);
  fields("cells", cells);
  fields("grab", grab);
}

void Look::Cell::Describe(Fields& fields) {
  fields("row", row);
  fields("col", col);
  fields("locked", locked);
  fields("rect", rect);
}

}  // namespace cinder
