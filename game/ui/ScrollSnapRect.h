// A carousel of whole pages on a scrolling area: the player drags, and on
// release the content glides to the nearest page, or to the next or previous
// page after a quick flick. Keeps a page-number label and optional page icons,
// and can be sent back to its first page after a pause.
//
// Sits on the object that has the engine::ScrollRect; the scroll area's content
// holds one child per page. The pages are laid out once, at start.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Events.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ScrollSnapRect : public engine::Component, public engine::DragHandler {
 public:
  // Settings, set in the scene.
  std::int32_t startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;            // longest flick, seconds of real time
  std::int32_t fastSwipeThresholdDistance = 100;  // shortest flick, content units
  float decelerationRate = 10;                    // glide speed: share of the way per second
  engine::Handle<engine::GameObject> prevButton;
  engine::Handle<engine::GameObject> nextButton;
  engine::Handle<engine::GameObject> pageSelectionIcons;  // one child (with an Image) per page
  std::optional<engine::Sprite> unselectedPage;
  std::optional<engine::Sprite> selectedPage;
  engine::Handle<engine::Text> txtNumCarta;     // current page, counted from 1
  engine::Handle<engine::Text> txtLimiteCarta;  // "/" and the total

  // The total label of the carousel that started last.
  static inline engine::Handle<engine::Text> txtLimite;

  void start() override;
  void update(float deltaTime) override;

  // Jumps to a page (clamped), no glide.
  void SetPage(std::int32_t aPageIndex);
  // Glides to a page (clamped) and shows its number.
  void LerpToPage(std::int32_t aPageIndex);
  void NextScreen();
  void PreviousScreen();
  // The page whose position is nearest the content's; ties go to the lower index.
  std::int32_t GetNearestPage() const;
  void InitPageSelection();
  // Marks the icon of a page as selected and the one marked before as not.
  void SetPageSelection(std::int32_t aPageIndex);

  void onBeginDrag(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;
  void onEndDrag(const engine::PointerEvent& event) override;

  // Back to the first page, gliding, 1.75 s from now.
  void ReiniciarScrollSnap();
  // Writes "/" and the total into the total label of the carousel that started last.
  static void LimiteCarta(std::int32_t limiteCartas);

  void remapReferences(const engine::ObjectRemap& remap) override;

  // Read back by tests and by the scene.
  std::int32_t currentPage() const { return _currentPage; }
  std::int32_t pageCount() const { return _pageCount; }
  const std::vector<engine::Vec2>& pagePositions() const { return _pagePositions; }
  bool isGliding() const { return _lerp; }
  bool showsPageSelection() const { return _showPageSelection; }

 private:
  void SetPagePositions();
  engine::Routine EsperarPanelOculto();
  engine::RectTransform* container() const;
  engine::Vec2 containerPosition() const;
  void setContainerPosition(engine::Vec2 position);

  engine::Handle<engine::ScrollRect> _scrollRectComponent;
  engine::Handle<engine::RectTransform> _container;
  bool _horizontal = true;
  std::int32_t _pageCount = 0;
  std::int32_t _currentPage = 0;
  std::vector<engine::Vec2> _pagePositions;
  bool _lerp = false;
  engine::Vec2 _lerpTo;
  bool _dragging = false;
  double _timeStamp = 0;
  engine::Vec2 _startPosition;
  std::int32_t _fastSwipeThresholdMaxLimit = 0;
  bool _showPageSelection = false;
  std::vector<engine::Handle<engine::Image>> _pageSelectionImages;
  std::int32_t _previousPageSelectionIndex = -1;
};

}  // namespace game
