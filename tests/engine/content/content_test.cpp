/*
 * Checks how JSON content becomes live objects and how its faults are reported. Templates are
 * defined as text under the id prefix "test/", loaded, and instantiated either at once or through
 * staged builds and compiles, whose results are compared with the direct route. Further tests feed
 * in broken templates, damaged records and unreadable asset files, and match the messages that
 * come back. The last group also runs the content check over the game's own folder, so it depends
 * on the files there as well as on the code.
 */
#include "app/game.h"
#include "engine/content/json.h"
#include "engine/render/renderer.h"
#include "engine/runtime/asset_check.h"
#include "platform/files.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

NAMED_ENUM(Fuel, Coal, Oil);

struct Tender : Asset {
  void Describe(Fields& fields) override { fields("load", load); }
  int load = 0;
};

// Has one field of each kind that a template can fill: number, text, enum, object, component,
// asset and nested template. The names given in Describe are the keys that the JSON below uses.
struct Boiler : Component {
  void Describe(Fields& fields) override {
    fields("pressure", pressure);
    fields("label", label);
    fields("fuel", fuel);
    fields("valve", valve);
    fields("twin", twin);
    fields("tender", tender);
    fields("spare", spare);
  }
  // Keeps what the twin held when this hook ran, so a test can tell whether references were bound
  // and the twin's fields filled before creation hooks. It stays 0 without a twin.
  void OnCreate() override { twinPressureAtCreation = twin ? twin->pressure : 0; }

  float pressure = 1;
  std::string label;
  Fuel fuel = Fuel::Coal;
  Ref<Object> valve;
  Ref<Boiler> twin;
  const Tender* tender = nullptr;
  const Template* spare = nullptr;
  float twinPressureAtCreation = 0;
};

void RegisterTestTypes(TypeRegistry& types) { types.Add<Tender, Boiler>(); }

class ContentTest : public EngineTest {
 protected:
  // The base fixture is built first and the types are added here, before a test body defines
  // content that names them.
  ContentTest() { RegisterTestTypes(Content::Get().Types()); }
};

TEST_F(ContentTest, TemplatesExtendNestAndTakeParameters) {
  // Values are settled along the chain of extension, with the outermost winning. For Back, bar
  // starts at 2 in boiler, becomes 5 in big and 7 in express, while its mark "II" comes from
  // train. A "$bar" standing alone keeps its type as a number, and "${bar}" is put into the text.
  Define(R"({
    "tender": {"type": "Tender", "load": 9},
    "boiler": {"params": {"bar": 2, "mark": "I"}, "children": [{"name": "Valve"}],
               "Boiler": {"pressure": "$bar", "label": "Mk ${mark}/${bar}", "valve": "Valve", "tender": "./tender"}},
    "big": {"extends": "./boiler", "params": {"bar": 5}, "Boiler": {"fuel": "Oil"}},
    "train": {"params": {"extra": []}, "children": [
        {"name": "Front", "extends": "./boiler", "Boiler": {"twin": "Back"}},
        {"name": "Back", "extends": "./big", "params": {"mark": "II"}}, "$extra"]},
    "express": {"extends": "./train", "params": {"extra": [{"name": "Flag"}]},
                "children": [{"name": "Back", "params": {"bar": 7}}], "overrides": {"Back/Valve": {"rotation": 45}}}
  })");
  const Object& express = Make("test/express");
  const auto& front = *express.Find("Front")->Get<Boiler>();
  const Boiler& back = *front.twin;
  EXPECT_EQ(front.label, "Mk I/2");
  EXPECT_EQ(back.label, "Mk II/7");
  EXPECT_EQ(back.fuel, Fuel::Oil);
  // Front comes before Back among the children, so reading 7 here shows that Back's fields were
  // filled before Front's hook ran.
  EXPECT_EQ(front.twinPressureAtCreation, 7);
  EXPECT_EQ(back.valve->Parent(), &back.GetObject());
  EXPECT_EQ(front.valve->LocalRotation(), 0);
  // The override path "Back/Valve" reaches a single nested object, so the valve of Front, made
  // from the same boiler template, keeps its rotation of 0.
  EXPECT_EQ(back.valve->LocalRotation(), 45);
  // An asset named by id is shared: both boilers point at one Tender instead of each holding a
  // copy.
  EXPECT_EQ(front.tender, back.tender);
  // "$extra" is an element of the child list, and the list it stands for is spliced in there, so
  // the flag becomes a direct child at the end.
  EXPECT_EQ(express.Children().back()->Name(), "Flag");
}

TEST_F(ContentTest, AStagedCopyIsBuiltOutOfSightAndPlacedAsAnInstanceWouldBe) {
  // Thirty extra cars make the template big enough that its building must be split over several
  // steps.
  std::string cars;
  for (int i = 0; i < 30; ++i)
    cars += fmt::format(R"(, {{"name": "Car{}", "extends": "./boiler", "position": [{}, 0]}})", i, i);
  Define(fmt::format(R"({{
    "boiler": {{"params": {{"bar": 2}}, "children": [{{"name": "Valve"}}], "Boiler": {{"pressure": "$bar", "valve": "Valve"}}}},
    "train": {{"position": [0, 3], "children": [
        {{"name": "Front", "extends": "./boiler", "Boiler": {{"twin": "Back"}}}},
        {{"name": "Back", "extends": "./boiler", "params": {{"bar": 7}}}}{}]}}
  }})",
                     cars));
  const Template& train = Content::Get().LoadTemplate(Value("test/train"));
  Object& depot = Object::Create("Depot");
  depot.SetPosition({100, 0});

  StagedBuild staged(train);
  // Starts at 1 because the final Step, the one that returns true, ends the loop without being
  // counted in it.
  int steps = 1;
  while (!staged.Step()) ++steps;
  EXPECT_GT(steps, 5) << "the work is spread";
  EXPECT_THAT(Scene::Get().FindAll<Boiler>(), testing::IsEmpty()) << "nothing of it is in the scene yet";

  const Object& placed = staged.Place(&depot, Vec2{100, 3});
  const Object& made = Instantiate(train, &depot, Vec2{100, 3});
  // Must stop the test on a mismatch, since the loop below indexes both child lists by the length
  // of one.
  ASSERT_EQ(placed.Children().size(), made.Children().size());
  EXPECT_EQ(placed.Parent(), &depot);
  EXPECT_EQ(placed.Position(), made.Position());
  for (size_t i = 0; i < made.Children().size(); ++i) {
    EXPECT_EQ(placed.Children()[i]->Name(), made.Children()[i]->Name());
    EXPECT_EQ(placed.Children()[i]->Position(), made.Children()[i]->Position());
  }
  const auto& front = *placed.Find("Front")->Get<Boiler>();
  EXPECT_EQ(front.twin.get(), placed.Find("Back")->Get<Boiler>()) << "references are bound within the copy";
  EXPECT_EQ(front.twinPressureAtCreation, 7) << "the creation hooks have run";
  // Each copy has a boiler on every child: Front, Back and 30 cars make 32, so the two copies
  // together have 64.
  EXPECT_EQ(Scene::Get().FindAll<Boiler>().size(), 2 * made.Children().size());
}

TEST_F(ContentTest, ATemplateWorkedOutInStepsMakesTheCopiesThatOneWorkedOutAtOnceMakes) {
  std::string cars;
  for (int i = 0; i < 30; ++i) {
    cars += fmt::format(R"(, {{"name": "Car{}", "extends": "./boiler", "params": {{"bar": {}}}}})", i, i);
  }
  const std::string train = fmt::format(
      R"({{"children": [{{"name": "Front", "extends": "./boiler", "Boiler": {{"twin": "Car3"}}}}{}]}})", cars);
  // The same train is defined under three ids so that each can be worked out by a different route,
  // with no result carried over from another.
  Define(fmt::format(R"({{
    "boiler": {{"params": {{"bar": 2}}, "children": [{{"name": "Valve"}}], "Boiler": {{"pressure": "$bar", "valve": "Valve"}}}},
    "staged": {0}, "whole": {0}, "raced": {0}
  }})",
                     train));
  const Template& staged = Content::Get().LoadTemplate(Value("test/staged"));
  StagedCompile compile(staged);
  int steps = 1;
  while (!compile.Step()) ++steps;
  EXPECT_GT(steps, 3) << "the work is spread";
  EXPECT_TRUE(compile.Step()) << "and stays done";

  const Object& made = Instantiate(staged);
  // This template has not been touched by a StagedCompile, so instantiating it works it out in one
  // go and gives the reference to compare with.
  const Object& reference = Instantiate(Content::Get().LoadTemplate(Value("test/whole")));
  ASSERT_EQ(made.Children().size(), reference.Children().size());
  for (size_t i = 0; i < made.Children().size(); ++i) {
    const Object& car = *made.Children()[i];
    EXPECT_EQ(car.Name(), reference.Children()[i]->Name());
    EXPECT_EQ(car.Get<Boiler>()->pressure, reference.Children()[i]->Get<Boiler>()->pressure);
    // All cars extend one boiler, so this shows that each copy's "Valve" was bound to its own
    // child and not to that of a neighbour.
    EXPECT_EQ(car.Get<Boiler>()->valve->Parent(), &car);
  }
  EXPECT_EQ(made.Find("Car7")->Get<Boiler>()->pressure, 7);
  EXPECT_EQ(made.Find("Front")->Get<Boiler>()->twin.get(), made.Find("Car3")->Get<Boiler>());

  // A copy wanted before the steps are done works out the whole tree itself, and the steps then have nothing left.
  const Template& raced = Content::Get().LoadTemplate(Value("test/raced"));
  StagedCompile late(raced);
  // One step is taken and work must remain, otherwise the instantiation that follows would not
  // interrupt anything.
  EXPECT_FALSE(late.Step());
  EXPECT_EQ(Instantiate(raced).Children().size(), reference.Children().size());
  EXPECT_TRUE(late.Step());
  EXPECT_EQ(Instantiate(raced).Children().size(), reference.Children().size());
}

TEST_F(ContentTest, AStagedCopyThatIsNeverPlacedLeavesNothing) {
  Define(R"({"boiler": {"children": [{"name": "Valve"}], "Boiler": {"valve": "Valve"}}})");
  const Template& boiler = Content::Get().LoadTemplate(Value("test/boiler"));
  // Declared outside the block so that it outlives the staged build and can show whether the
  // object went with it.
  Ref<Object> partial;
  {
    StagedBuild staged(boiler);
    while (!staged.Step()) {
    }
    // The copy under construction is a child of the backstage object until it is placed, and as
    // the newest it is the last child.
    partial = Scene::Get().Backstage().Children().back();
  }
  // A frame is run after the build has gone out of scope, and only then is the object expected to
  // be gone.
  player->Frame();
  EXPECT_FALSE(partial);
}

TEST_F(ContentTest, EveryFaultNamesItsFileAndLine) {
  // Each pair holds the inside of a broken template and a part of the message it must cause. The
  // text has no line break of its own, so the fault lies on the line where the text is put.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("Boiler": {"presure": 2})", "unknown field \"presure\""},
      {R"("Boiler": {"pressure": "high"})", "expected a number"},
      {R"("Boiler": {"fuel": "Peat"})", "one of Coal Oil"},
      {R"("Boiler": {"valve": "Nowhere"})", "no object \"Nowhere\""},
      {R"("Boiler": {"twin": "Pipe"}, "children": [{"name": "Pipe"}])", "is no Boiler"},
      {R"("Boiler": {"tender": "./none"})", "nothing has the id"},
      {R"("Boiler": {"spare": {"Boiler": {"label": "$who"}}})", "unknown parameter"},
      {R"("Kettle": {})", "unknown component Kettle"},
      {R"("SpriteRenderer": {"sprite": "no/such/thing"})", "there is no Sprite"},
      {R"("layer": "Sky")", "physics layer"},
      {R"("extends": "./plain", "params": {"typo": 1})", "unknown parameter \"typo\""},
      {R"("overrides": {"Ghost": {}})", "no object \"Ghost\""},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    Content::Get().AddFile(fmt::format("bad{}", i), "{\"plain\": {},\n \"entry\": {\n" + cases[i].first + "}}");
  }
  Define(R"({"ouroboros": {"extends": "./ouroboros"}, "doll": {"children": [{"extends": "./doll"}]}})");
  // All files are checked in one call and every case is sought in the one list, so a fault in one
  // file must not keep the others from being reported.
  const std::vector<std::string> faults = Content::Get().Check();
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_THAT(faults, testing::Contains(
                            testing::AllOf(HasSubstr(fmt::format("bad{}.json:3: ", i)), HasSubstr(cases[i].second))));
  }
  EXPECT_THAT(faults, testing::IsSupersetOf({HasSubstr("extends itself"), HasSubstr("contains itself")}));
  // Text that is not valid JSON throws as soon as it is defined, unlike the faults above, which
  // are collected by Check.
  EXPECT_THAT([] { Define("{\n\"a\": {},\n]"); }, testing::ThrowsMessage<ContentError>(HasSubstr("test.json:3: ")));
  EXPECT_THAT([] { ParseJson("{\"a\": 1,\n\"b\": {\"a\": 2},\n\"a\": 3}", "twice.json"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("twice.json:3: \"a\" is set twice")));
}

struct Record {
  void Describe(Fields& fields) {
    fields("fuel", fuel);
    fields("when", when);
    fields("stops", stops);
    fields("share", share);
  }
  Fuel fuel = Fuel::Coal;
  DateTime when;
  std::vector<Vec2> stops;
  float share = 0.1F;
};

TEST(Records, SurviveAWriteAndLoseOnlyTheFieldsOfAWrongShape) {
  // The text must come back character for character: fields in the order of Describe, the enum as
  // its number, and shares as 0.1 with no float digits trailing. The tick count ends in 1 and is
  // above 2^53, so passing through a double would change it.
  const std::string json = R"({"fuel":1,"when":638000000000000001,"stops":[{"x":1.5,"y":2.0}],"share":0.1})";
  EXPECT_EQ(ToJson(ToValue(FromValue<Record>(ParseJson(json)).value())), json);
  // An unknown field is ignored, and a missing one keeps the default it had in the record.
  EXPECT_EQ(FromValue<Record>(ParseJson(R"({"later": 1})")).value().share, 0.1F);

  std::vector<std::string> fallenBack;
  // The second stop has text where a number belongs. That element falls back to zero and is
  // reported as "[1]", while the first stop and the fields around the list are kept.
  const std::optional<Record> damaged = FromValue<Record>(
      ParseJson(R"({"fuel": 1, "stops": [{"x": 1, "y": 2}, {"x": "far"}], "share": 0.5})"), Record(), &fallenBack);
  ASSERT_TRUE(damaged);
  EXPECT_EQ(damaged->fuel, Fuel::Oil);
  EXPECT_EQ(damaged->share, 0.5F);
  EXPECT_THAT(damaged->stops, ElementsAre(Vec2{1, 2}, Vec2{0}));  // an element keeps its place
  EXPECT_THAT(fallenBack, ElementsAre("[1]"));
  fallenBack.clear();
  // Here the field itself is no list, so there are no elements to save: it takes its default, an
  // empty list, and is reported by name.
  EXPECT_THAT(FromValue<Record>(ParseJson(R"({"stops": {"x": 1}})"), Record(), &fallenBack)->stops, ElementsAre());
  EXPECT_THAT(fallenBack, ElementsAre("stops"));
  // When the outermost value is not an object there is nothing to fall back within, and no record
  // is returned at all.
  EXPECT_FALSE(FromValue<Record>(ParseJson("[3]")));
  // Nesting this deep has to end in a ContentError instead of exhausting the stack.
  EXPECT_THROW(ParseJson(std::string(100'000, '[')), ContentError);
}

TEST(ShippedContent, HasNoFault) { EXPECT_THAT(CheckContent(), ElementsAre()); }

TEST(ShippedContent, APictureSoundFontOrShaderThatCannotBeOpenedIsAFault) {
  const TempFolder folder;
  const std::string assets = platform::AssetsFolder();
  const auto copy = [&](const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = platform::ReadFile(assets + "/" + from);
    ASSERT_TRUE(bytes) << from;
    ASSERT_TRUE(platform::WriteFileDurably(folder / to, *bytes));
  };
  const auto write = [&](const std::string& to, std::string_view bytes) {
    ASSERT_TRUE(platform::WriteFileDurably(folder / to, bytes));
  };
  copy("sprites/effects/particles/debris.png", "good.png");
  copy("sound/effects/click.ogg", "good.ogg");
  copy("fonts/Mplus2-Black.otf", "good.otf");
  copy("shaders/sprite.vert", "sprite.vert");
  copy("shaders/fill.frag", "good.frag");
  const std::string png = platform::ReadFile(folder / "good.png").value_or("");
  // Half of a real picture still begins with a valid header, so only decoding its data shows the
  // fault. The next file has the signature and nothing usable after it.
  write("cut.png", png.substr(0, png.size() / 2));
  write("noise.png", "\x89PNG\r\n\x1a\n and then nothing like a picture");
  const Vec2i largest = Renderer::LargestPicture();
  // One row above the renderer's limit must be a fault, while the next picture, exactly at the
  // limit, must pass.
  ASSERT_TRUE(platform::WritePng(folder / "tall.png", platform::Bitmap({1, largest.y + 1}, {9, 9, 9, 255})));
  ASSERT_TRUE(platform::WritePng(folder / "tallest.png", platform::Bitmap({1, largest.y}, {9, 9, 9, 255})));
  write("noise.ogg", "OggS and then nothing like a sound");
  write("noise.otf", "OTTO and then nothing like a font");
  // "tint" is never declared, so this shader cannot compile.
  write("wrong.frag", "#version 300 es\nprecision mediump float;\nout vec4 colour;\nvoid main() { colour = tint; }\n");
  // Wrong only as it is built for what lies beneath a tint.
  write("faded.frag",
        "#version 300 es\nprecision mediump float;\nout vec4 colour;\n"
        "void main() {\n  colour = vec4(1.0);\n#ifdef FADE\n  colour = _Nothing;\n#endif\n}\n");

  std::vector<std::string> files;
  for (const char* name : {"good.png", "good.ogg", "good.otf", "good.frag", "cut.png", "noise.png", "tall.png",
                           "tallest.png", "noise.ogg", "noise.otf", "wrong.frag", "faded.frag", "absent.png"}) {
    files.push_back(folder / name);
  }
  const std::vector<std::string> faults = CheckAssetFiles(files);
  std::vector<std::string> faulty;
  faulty.reserve(faults.size());
  // Cuts off the temporary folder and the slash after it, leaving text that is the same on every
  // run.
  for (const std::string& fault : faults) faulty.push_back(fault.substr(folder.Path().size() + 1));
  // The match is exact and in the order the files were listed, so it also proves that the four
  // good files and the tallest picture raise no fault.
  EXPECT_THAT(faulty, ElementsAre(HasSubstr("cut.png"), HasSubstr("noise.png"), HasSubstr("tall.png: 1 x "),
                                  HasSubstr("noise.ogg"), HasSubstr("noise.otf"), HasSubstr("wrong.frag"),
                                  HasSubstr("faded.frag (beneath a tint)"), "absent.png: missing or empty"));
}

TEST(ShippedContent, AMissingFolderIsAFault) {
  EXPECT_THAT(CheckContent({.contentFolder = "/no/such/folder"}), ElementsAre(HasSubstr("/no/such/folder")));
}

}  // namespace
}  // namespace cinder
