// The screen kit in one include: layout boxes, the style constants, labels,
// images, buttons with the press look, panels, the top bar, the bottom menu,
// page carousels, card slots, the scrolling list, the progress bar, the coin
// counter, modal panels, text fields, panel slides, click wiring, views and what
// back closes. See docs/screens.md.
#pragma once

#include "game/ui/Accessibility.h"
#include "game/ui/Back.h"
#include "game/ui/BottomMenu.h"
#include "game/ui/Box.h"
#include "game/ui/Button.h"
#include "game/ui/CardSlot.h"
#include "game/ui/ClosingRow.h"
#include "game/ui/Carousel.h"
#include "game/ui/FlatButton.h"
#include "game/ui/CoinCounter.h"
#include "game/ui/Contrast.h"
#include "game/ui/CopyNote.h"
#include "game/ui/Label.h"
#include "game/ui/Modal.h"
#include "game/ui/Motion.h"
#include "game/ui/NoticeStrip.h"
#include "game/ui/Panel.h"
#include "game/ui/Picture.h"
#include "game/ui/PressDip.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/ScrollList.h"
#include "game/ui/ScrollSnapRect.h"
#include "game/ui/Slider.h"
#include "game/ui/Style.h"
#include "game/ui/TextField.h"
#include "game/ui/TopBar.h"
#include "game/ui/View.h"
#include "game/ui/Wiring.h"
