/*
 * Exercises copying of object trees, together with the references and lookups that depend on which
 * objects exist and are active. The copy tests wire Linker components to each other and to an
 * object outside the tree, then check which targets moved with the copy. The later tests destroy
 * or deactivate objects and check what references and searches still report; destruction shows its
 * effect there after world.Step().
 */
#include <gtest/gtest.h>

#include "Platform/Core/EventList.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Carries several kinds of reference next to a plain value and two NotCopied fields. The wake-up
// count has to be NotCopied: were it copied, the original's 1 plus the copy's own Awake would give
// 2, and a fresh count could not be told from an inherited one.
struct Linker : Component {
  Ref<SceneObject> object;
  Ref<Linker> peer;
  Ref<Transform> transformRef;
  EventList onEvent;
  int value = 0;
  NotCopied<int> live;
  NotCopied<int> awakenings;
  void Awake() override { ++awakenings.value; }
};

TEST(Instantiate, ReferencesInsideTheCopiedTreePointToTheCopies) {
  test::TestWorld world;
  SceneObject& outside = world.scene().CreateObject("outside");
  SceneObject& root = world.scene().CreateObject("root");
  SceneObject& child = world.scene().CreateObject("child", &root.transform());
  auto& a = root.AddComponent<Linker>();
  auto& b = child.AddComponent<Linker>();
  // The three Refs in a point down into the tree, while b.peer points back up to the root.
  // Remapping therefore cannot depend on a target having been copied before the component that
  // refers to it.
  a.object = &child;
  a.peer = &b;
  a.transformRef = &child.transform();
  a.value = 5;
  a.live.value = 9;
  a.onEvent.entries = {{Ref<SceneObject>(&child), "SceneObject.SetActive", false},
                       {Ref<SceneObject>(&outside), "SceneObject.SetActive", false}};
  b.object = &outside;
  b.peer = &a;
  b.transformRef = &outside.transform();

  SceneObject& copy = Instantiate(root, Vector3(1, 2, 3), math::Euler(0, 90, 0));
  ASSERT_NE(&copy, &root);
  EXPECT_EQ(copy.name, "root(Clone)");
  ASSERT_EQ(copy.transform().children().size(), 1u);
  SceneObject& childCopy = copy.transform().children()[0]->gameObject();
  EXPECT_EQ(childCopy.name, "child");
  auto& a2 = *copy.GetComponent<Linker>();
  auto& b2 = *childCopy.GetComponent<Linker>();

  EXPECT_EQ(a2.object.get(), &childCopy);
  EXPECT_EQ(a2.peer.get(), &b2);
  EXPECT_EQ(a2.transformRef.get(), &childCopy.transform());
  EXPECT_EQ(a2.onEvent.entries[0].target.get(), &childCopy);
  // A target outside the copied tree is kept as it is, neither cleared nor duplicated, even when
  // it sits in the same list as a remapped one.
  EXPECT_EQ(a2.onEvent.entries[1].target.get(), &outside);
  EXPECT_EQ(b2.object.get(), &outside);
  EXPECT_EQ(b2.peer.get(), &a2);
  EXPECT_EQ(b2.transformRef.get(), &outside.transform());
  EXPECT_EQ(a2.value, 5);
  EXPECT_EQ(a2.live.value, 0) << "per-instance state starts afresh";
  EXPECT_EQ(a2.awakenings.value, 1);
  EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));

  // The originals are untouched.
  EXPECT_EQ(a.object.get(), &child);
  EXPECT_EQ(b.peer.get(), &a);
  EXPECT_EQ(a.awakenings.value, 1);

  // Copying a copy remaps again, relative to the new tree.
  SceneObject& second = Instantiate(copy);
  EXPECT_EQ(second.GetComponent<Linker>()->object.get(), &second.transform().children()[0]->gameObject());
}

TEST(Instantiate, AnInactiveTemplateGivesAnInactiveCopyThatSleeps) {
  test::TestWorld world;
  SceneObject& original = world.scene().CreateObject("template");
  // Deactivating comes before AddComponent so that the original's Linker never wakes. The copy's
  // count then goes from 0 to 1 purely through its own activation.
  original.SetActive(false);
  original.AddComponent<Linker>();
  SceneObject& copy = Instantiate(original);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.GetComponent<Linker>()->awakenings.value, 0);
  copy.SetActive(true);
  EXPECT_EQ(copy.GetComponent<Linker>()->awakenings.value, 1);
}

TEST(References, ADestroyedObjectOrComponentReadsAsAbsent) {
  test::TestWorld world;
  SceneObject& o = world.scene().CreateObject("o");
  Ref<Linker> component(&o.AddComponent<Linker>());
  Ref<SceneObject> object(&o);
  Ref<Linker> copied = component;

  Destroy(*component);
  // The step lets the pending destruction happen. After it both Refs read as absent, including the
  // one made by copying, so a copied Ref follows the component and not the Ref it came from.
  world.Step();
  EXPECT_FALSE(component);
  EXPECT_FALSE(copied);
  EXPECT_EQ(component.get(), nullptr);
  ASSERT_TRUE(object) << "destroying a component keeps its object";
  EXPECT_EQ(object->GetComponent<Linker>(), nullptr);

  Ref<Transform> transform(&o.transform());
  Destroy(o);
  world.Step();
  EXPECT_FALSE(object);
  EXPECT_FALSE(transform);
}

TEST(Lookup, FindsActiveObjectsOnly) {
  test::TestWorld world;
  SceneObject& shown = world.scene().CreateObject("Player");
  shown.tag = "Player";
  shown.AddComponent<Linker>();
  SceneObject& hidden = world.scene().CreateObject("Hidden");
  hidden.tag = "Player";
  hidden.AddComponent<Linker>();
  hidden.SetActive(false);
  SceneObject& disabledOwner = world.scene().CreateObject("Disabled");
  // Here the component is switched off and its object stays active, the reverse of hidden. That is
  // why the type search below counts 2 of the 3 Linkers.
  disabledOwner.AddComponent<Linker>().enabled = false;

  EXPECT_EQ(FindObject("Player"), &shown);
  EXPECT_EQ(FindObject("Hidden"), nullptr);
  EXPECT_EQ(FindObject("player"), nullptr) << "names compare exactly";
  EXPECT_EQ(FindWithTag("Player"), &shown);
  EXPECT_EQ(FindObjectsWithTag("Player"), std::vector<SceneObject*>{&shown});
  EXPECT_EQ(FindObjectOfType<Linker>(), shown.GetComponent<Linker>());
  EXPECT_EQ(FindObjectsOfType<Linker>().size(), 2u) << "a disabled component on an active object is found";

  DontDestroyOnLoad(shown);
  EXPECT_EQ(FindObject("Player"), &shown) << "kept objects are found too";
}

}  // namespace
}  // namespace zudav
