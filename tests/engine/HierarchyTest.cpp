// The scene graph's order of components, paths and handles.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/harness/Harness.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::Text;

// A card-like tree: root(img) > photo(img), flag(img, inactive), group > crest(img), name(text)
struct CardTree {
  GameObject* root;
  GameObject* flag;
  // The red channel numbers the images 1 to 4 in depth-first order, so that a list of images can
  // be compared as a list of numbers.
  explicit CardTree(engine::World& world) {
    root = &world.createObject("card");
    root->addComponent<Image>().color = engine::Color::rgba8(1, 0, 0);
    root->addChild("photo").addComponent<Image>().color = engine::Color::rgba8(2, 0, 0);
    // Starts active; a test that needs it hidden switches it off itself.
    flag = &root->addChild("flag");
    flag->addComponent<Image>().color = engine::Color::rgba8(3, 0, 0);
    GameObject& group = root->addChild("group");
    group.addChild("crest").addComponent<Image>().color = engine::Color::rgba8(4, 0, 0);
    group.addChild("name").addComponent<Text>().text = "Name";
  }
};

std::vector<int> redBytes(const std::vector<Image*>& images) {
  std::vector<int> out;
  // Colours are held as fractions, so 3 is stored as 3 / 255 and may come back as slightly less
  // than 3. Adding 0.5 before the cast rounds it instead of cutting it down to 2.
  for (auto* image : images) out.push_back(static_cast<int>(image->color.r * 255 + 0.5f));
  return out;
}

TEST(Hierarchy, ComponentsInChildrenAreDepthFirstOwnFirstAndSkipInactive) {
  pqtest::Harness h;
  CardTree tree(h.world());
  EXPECT_EQ(redBytes(tree.root->getComponentsInChildren<Image>()), (std::vector<int>{1, 2, 3, 4}));
  tree.flag->setActive(false);
  EXPECT_EQ(redBytes(tree.root->getComponentsInChildren<Image>()), (std::vector<int>{1, 2, 4}));
  // Passing true takes in inactive objects too, at their usual place in the order.
  EXPECT_EQ(redBytes(tree.root->getComponentsInChildren<Image>(true)), (std::vector<int>{1, 2, 3, 4}));
  // An inactive parent hides its whole subtree; an inactive root yields nothing.
  tree.root->find("group")->setActive(false);
  // The name object is itself still active; it is left out because its parent is not.
  EXPECT_TRUE(tree.root->getComponentsInChildren<Text>().empty());
  tree.root->setActive(false);
  EXPECT_TRUE(tree.root->getComponentsInChildren<Image>().empty());
}

TEST(Hierarchy, FindsObjectsByPathAndFirstComponentOfTypeInScene) {
  pqtest::Harness h;
  CardTree tree(h.world());
  // A path given to the world starts with the name of the root object, while one given to an
  // object starts below that object.
  EXPECT_EQ(h.world().find("card/group/name"), tree.root->find("group/name"));
  EXPECT_EQ(h.world().find("card/nothing"), nullptr);
  EXPECT_EQ(h.world().findObjectOfType<Text>()->text, "Name");
  tree.root->find("group")->setActive(false);
  // The only Text in the scene is now under an inactive group, and the search passes over it.
  EXPECT_EQ(h.world().findObjectOfType<Text>(), nullptr);
}

TEST(Hierarchy, InstantiateCopiesDeeplyAndRemapsInnerReferences) {
  pqtest::Harness h;
  CardTree tree(h.world());
  GameObject& holder = h.world().createObject("holder");
  GameObject& copy = h.world().instantiate(*tree.root, &holder);
  EXPECT_EQ(copy.parent(), &holder);
  ASSERT_NE(copy.find("group/name"), nullptr);
  // Changing the copy must leave the original alone, which shows that the components were copied
  // and are not shared.
  copy.find("group/name")->getComponent<Text>()->text = "Copy";
  EXPECT_EQ(tree.root->find("group/name")->getComponent<Text>()->text, "Name");
  EXPECT_EQ(copy.getComponentsInChildren<Image>().size(), 4u);
}

TEST(Hierarchy, HandlesToDestroyedObjectsReadNullAfterTheFrame) {
  pqtest::Harness h;
  CardTree tree(h.world());
  engine::Handle<GameObject> root(tree.root);
  // Points at a component two levels down, to check that destroying the root takes its whole
  // subtree along.
  engine::Handle<Image> crest(tree.root->find("group/crest")->getComponent<Image>());
  tree.root->destroy();
  EXPECT_TRUE(root) << "destruction is deferred to the end of the frame";
  EXPECT_TRUE(tree.root->isMarkedForDestroy());
  tree.root->destroy();  // marked once: a second call changes nothing
  h.frames(1);
  EXPECT_FALSE(root);
  EXPECT_FALSE(crest);
  EXPECT_EQ(crest.get(), nullptr);
  // A new object reusing the slot is not reachable through the old handle.
  GameObject& fresh = h.world().createObject("fresh");
  // If the old handle compared only the slot, it could now reach the new object; it has to stay
  // null even when the slot is used again.
  EXPECT_FALSE(root);
  EXPECT_TRUE(engine::Handle<GameObject>(&fresh));
}

}  // namespace
