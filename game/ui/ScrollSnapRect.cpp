// The page carousel: page layout, jump and glide, flick detection, page icons.
#include "game/ui/ScrollSnapRect.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

// The order of the steps counts: the layout needs the page count and direction, SetPage needs the
// positions the layout stores, and the icon list must be built before one of its icons can be
// marked.
void ScrollSnapRect::start() {
  txtLimite = txtLimiteCarta;

  engine::ScrollRect* scroll = getComponent<engine::ScrollRect>();
  assert(scroll && "a page carousel sits on the object of its scrolling area");
  // The assert is gone in builds with NDEBUG, so this check still keeps a carousel without a
  // scroll area idle there, with no pages.
  if (!scroll) return;
  _scrollRectComponent = scroll;
  _container = scroll->content;
  engine::RectTransform* content = container();
  _pageCount = content ? static_cast<std::int32_t>(content->gameObject().childCount()) : 0;

  if (scroll->horizontal && !scroll->vertical) {
    _horizontal = true;
  } else if (!scroll->horizontal && scroll->vertical) {
    _horizontal = false;
  } else {
    engine::log::warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    _horizontal = true;
  }

  _lerp = false;
  SetPagePositions();
  SetPage(startingPage);
  InitPageSelection();
  // The page SetPage settled on: a starting page beyond the last marks the last.
  SetPageSelection(_currentPage);

  // Bound to this carousel: the buttons may outlive it, their clicks then do nothing.
  if (engine::GameObject* next = nextButton.get()) {
    if (auto* button = next->getComponent<engine::Button>()) {
      button->onClick.connect(*this, [](ScrollSnapRect& snap) { snap.NextScreen(); });
    }
  }
  if (engine::GameObject* prev = prevButton.get()) {
    if (auto* button = prev->getComponent<engine::Button>()) {
      button->onClick.connect(*this, [](ScrollSnapRect& snap) { snap.PreviousScreen(); });
    }
  }
}

engine::RectTransform* ScrollSnapRect::container() const { return _container.get(); }

engine::Vec2 ScrollSnapRect::containerPosition() const {
  engine::RectTransform* content = container();
  return content ? content->anchoredPosition() : engine::Vec2{};
}

void ScrollSnapRect::setContainerPosition(engine::Vec2 position) {
  if (engine::RectTransform* content = container()) content->setAnchoredPosition(position);
}

// Sizes the content to hold all pages in a row, or in a column from the top down, and stores for
// each page the content position that brings it into view.
void ScrollSnapRect::SetPagePositions() {
  _pagePositions.clear();
  const engine::Rect view = engine::localRect(gameObject());
  // Whole units, so that page positions and the content size stay exact.
  const auto pageSize = static_cast<std::int32_t>(_horizontal ? view.width : view.height);
  // A flick must be shorter than one page; a longer drag settles on the nearest page instead.
  _fastSwipeThresholdMaxLimit = pageSize;
  const std::int32_t containerSize = pageSize * _pageCount;

  engine::RectTransform* content = container();
  if (!content) return;
  if (_horizontal) {
    content->sizeDelta = {static_cast<float>(containerSize), 0};
    content->setAnchoredPosition({static_cast<float>(containerSize / 2), 0});
  } else {
    content->sizeDelta = {0, static_cast<float>(containerSize)};
    content->setAnchoredPosition({0, static_cast<float>(containerSize / 2)});
  }

  const std::int32_t halfPage = pageSize / 2;
  const std::int32_t halfContainer = containerSize / 2;
  // Three pages 600 wide make a content of 1800: the pages sit at x -600, 0 and 600, and their
  // stored positions are 600, 0 and -600.
  for (std::int32_t i = 0; i < _pageCount; ++i) {
    engine::Vec2 childPosition;
    if (_horizontal) {
      childPosition = {static_cast<float>(halfPage - halfContainer + i * pageSize), 0};
    } else {
      childPosition = {0, static_cast<float>(halfContainer - halfPage - i * pageSize)};
    }
    engine::GameObject& page = content->gameObject().child(static_cast<std::size_t>(i));
    if (auto* rect = page.getComponent<engine::RectTransform>()) rect->setAnchoredPosition(childPosition);
    // The content moves opposite to the page's offset to show it. The position is stored even for
    // a page without a RectTransform, so that index i always means page i.
    _pagePositions.push_back(engine::Vec2{} - childPosition);
  }
}

void ScrollSnapRect::SetPage(std::int32_t aPageIndex) {
  // Without pages the clamp's upper bound would be -1, below its lower one, which std::clamp does
  // not allow.
  if (_pageCount == 0) return;  // nothing to show
  aPageIndex = std::clamp(aPageIndex, 0, _pageCount - 1);
  setContainerPosition(_pagePositions[static_cast<std::size_t>(aPageIndex)]);
  _currentPage = aPageIndex;
}

void ScrollSnapRect::LerpToPage(std::int32_t aPageIndex) {
  // Without pages _currentPage stays 0, so this also returns before the clamp and the lookup.
  if (_currentPage >= _pageCount) return;
  aPageIndex = std::clamp(aPageIndex, 0, _pageCount - 1);
  _lerpTo = _pagePositions[static_cast<std::size_t>(aPageIndex)];
  _lerp = true;
  // The target counts as the current page at once, while update still moves the content. Two quick
  // calls of NextScreen from page 1 therefore end on page 3.
  _currentPage = aPageIndex;
  if (engine::Text* label = txtNumCarta.get()) label->text = std::to_string(aPageIndex + 1);
}

void ScrollSnapRect::NextScreen() { LerpToPage(_currentPage + 1); }

void ScrollSnapRect::PreviousScreen() { LerpToPage(_currentPage - 1); }

std::int32_t ScrollSnapRect::GetNearestPage() const {
  const engine::Vec2 at = containerPosition();
  // Stays the answer when there are no positions to compare.
  std::int32_t nearest = _currentPage;
  float best = INFINITY;
  for (std::size_t i = 0; i < _pagePositions.size(); ++i) {
    const float distance = (_pagePositions[i] - at).sqrMagnitude();
    if (distance < best) {  // strictly less: a tie keeps the lower index
      best = distance;
      nearest = static_cast<std::int32_t>(i);
    }
  }
  return nearest;
}

void ScrollSnapRect::update(float deltaTime) {
  if (!_lerp) return;
  // Each frame covers a share of the way that is left: at rate 10, a frame of 0.02 s covers a
  // fifth. The cap at 1 keeps a long frame from overshooting the page.
  const float t = std::min(decelerationRate * deltaTime, 1.0f);
  const engine::Vec2 at = engine::Vec2::lerp(containerPosition(), _lerpTo, t);
  setContainerPosition(at);
  // Shares of the remaining way shrink without quite arriving, so within half a unit (0.25 is its
  // square) the content is put exactly on the page and the glide ends.
  if ((at - _lerpTo).sqrMagnitude() < 0.25f) {
    setContainerPosition(_lerpTo);
    _lerp = false;
    if (engine::ScrollRect* scroll = _scrollRectComponent.get()) scroll->stopMovement();
  }
  // The icons follow the content's position, not _currentPage, so the mark passes over the pages
  // in between. It also runs on the glide's last frame, which marks the page reached.
  if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::InitPageSelection() {
  _showPageSelection = unselectedPage.has_value() && selectedPage.has_value();
  _pageSelectionImages.clear();
  if (!_showPageSelection) return;
  engine::GameObject* icons = pageSelectionIcons.get();
  // Icons are looked up by page index, so their number has to match the pages.
  if (!icons || static_cast<std::int32_t>(icons->childCount()) != _pageCount) {
    engine::log::warning("Different count of pages and selection icons - will not show page selection");
    _showPageSelection = false;
    return;
  }
  // -1 means that no icon is marked yet: the next SetPageSelection has none to unmark and does not
  // take its page for the one already shown.
  _previousPageSelectionIndex = -1;
  for (std::size_t i = 0; i < icons->childCount(); ++i) {
    engine::Image* image = icons->child(i).getComponent<engine::Image>();
    if (!image) {
      engine::log::warning("Page selection icon at position " + std::to_string(i) + " is missing Image component");
    }
    // A missing image is stored as an empty handle, which keeps the later icons at the index of
    // their page.
    _pageSelectionImages.emplace_back(image);
  }
}

void ScrollSnapRect::SetPageSelection(std::int32_t aPageIndex) {
  // Called on every frame of a glide or drag, so an unchanged page returns before any sprite is
  // touched.
  if (!_showPageSelection || _previousPageSelectionIndex == aPageIndex) return;
  if (aPageIndex < 0 || aPageIndex >= static_cast<std::int32_t>(_pageSelectionImages.size())) return;
  // An icon without an image (already warned about) is skipped, not a crash.
  if (_previousPageSelectionIndex >= 0) {
    if (engine::Image* previous =
            _pageSelectionImages[static_cast<std::size_t>(_previousPageSelectionIndex)].get()) {
      previous->sprite = unselectedPage;
      previous->setNativeSize();
    }
  }
  if (engine::Image* selected = _pageSelectionImages[static_cast<std::size_t>(aPageIndex)].get()) {
    selected->sprite = selectedPage;
    selected->setNativeSize();
  }
  _previousPageSelectionIndex = aPageIndex;
}

void ScrollSnapRect::onBeginDrag(const engine::PointerEvent&) {
  _dragging = false;
  // Ends a running glide, or update would keep pulling the content away from the drag.
  _lerp = false;
}

void ScrollSnapRect::onDrag(const engine::PointerEvent&) {
  // The first move, not the press, sets the time and position a flick is measured from.
  if (!_dragging) {
    _dragging = true;
    _timeStamp = world().time().unscaledTime;
    _startPosition = containerPosition();
  } else if (_showPageSelection) {
    SetPageSelection(GetNearestPage());
  }
}

void ScrollSnapRect::onEndDrag(const engine::PointerEvent&) {
  const engine::Vec2 at = containerPosition();
  // Positive means towards the next page in both directions: the content's x falls as it moves
  // left, its y grows as it moves up.
  const float difference = _horizontal ? _startPosition.x - at.x : at.y - _startPosition.y;
  const double elapsed = world().time().unscaledTime - _timeStamp;
  const float distance = std::fabs(difference);
  // With the default limits and pages of 600, a drag of 150 in 0.2 s turns one page, although the
  // nearest page is still the old one. The limits themselves do not count: exactly 100 units is no
  // flick. Without any onDrag, _dragging is false and the content returns to the nearest page.
  if (_dragging && elapsed < fastSwipeThresholdTime && distance > static_cast<float>(fastSwipeThresholdDistance) &&
      distance < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
    if (difference > 0) {
      NextScreen();
    } else {
      PreviousScreen();
    }
  } else {
    LerpToPage(GetNearestPage());
  }
  _dragging = false;
}

void ScrollSnapRect::ReiniciarScrollSnap() { startRoutine(EsperarPanelOculto()); }

engine::Routine ScrollSnapRect::EsperarPanelOculto() {
  co_await engine::seconds(1.75);
  // Checked after the wait, just before front(), which needs at least one position.
  if (_pageCount == 0) co_return;
  _currentPage = 0;
  _lerpTo = _pagePositions.front();
  _lerp = true;
}

void ScrollSnapRect::LimiteCarta(std::int32_t limiteCartas) {
  if (engine::Text* label = txtLimite.get()) label->text = "/" + std::to_string(limiteCartas);
}

// Covers the object and label handles set in the scene; those to the scroll area, its content and
// the icon images are found by start.
void ScrollSnapRect::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(prevButton);
  remap.apply(nextButton);
  remap.apply(pageSelectionIcons);
  remap.apply(txtNumCarta);
  remap.apply(txtLimiteCarta);
}

}  // namespace game
