/*
 * Builds the menu's screens in code, as trees of objects with a presenter component on each
 * window's canvas. BuildMenuCanvases is the way in: it sets up the shared services, builds the
 * menu itself, then calls a builder for each further window. Each window built here follows one
 * pattern: a canvas that holds the presenter, a full-size root under it stored in uiRoot, and
 * widgets under that root. Buttons are handed over through the presenter's fields; no click
 * handler is attached here, so a new button also needs a field and code behind it.
 */
#include <string>

#include "car/menu/menu_view.h"
#include "car/screens/offers.h"
#include "car/screens/screen_keys.h"
#include "car/screens/screens_autopilot.h"
#include "car/screens/sign.h"
#include "content/car/ui/car_screens.h"
#include "content/car/ui/car_ui_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/anim/ui_animation.h"

namespace content::car_ui {

using platform::GameObject;
namespace L = look;

// These components sit on objects of their own rather than on a canvas, so switching a window's
// root off leaves them running. The screen keys and the autopilot share one object.
void BuildScreenServices() {
  GameObject::Create("UIAnimation")->AddComponent<ui::UIAnimation>();
  GameObject* keys = GameObject::Create("ScreenKeys");
  keys->AddComponent<car::ScreenKeys>();
  keys->AddComponent<car::ScreensAutopilot>();
}

namespace {

void BuildQuitDialog() {
  GameObject* canvas = Canvas("ShareCanvas", 20);
  auto* share = canvas->AddComponent<car::ShareViewPresenter>();
  GameObject* root = Fill(canvas, "ShareRoot");
  share->uiRoot = root;
  Shade(root, "imgShade");
  auto* panel = Panel(root, "imgShare", {{0.5f, 0.5f}, {0, 0}, {560, 300}})->gameObject();
  // Places are given as anchor, offset from it, size and, where needed, pivot. Here the anchor is
  // the middle of the panel's top edge and the title's centre lies 52 below it. Title and body are
  // both kept in fields, so the presenter can reach them after the build.
  share->txtTitle = Caption(panel, "txtTitle", {{0.5f, 1}, {0, -52}, {500, 60}},
                            car::ShareViewPresenter::kQuit, 44);
  share->txtBody = Caption(panel, "txtShareBody", {{0.5f, 0.5f}, {0, 10}, {520, 40}},
                           car::ShareViewPresenter::kQuitBody, 22, L::kGrey);
  // With centred pivots the pair spans -220 to -20 and 20 to 220, which leaves a gap of 40 and
  // stays inside the panel's half width of 280.
  share->btnYes = CaptionButton(panel, "btnYes", {{0.5f, 0}, {-120, 60}, {200, 70}},
                                platform::TrNoop("YES"), L::kRed);
  share->btnNo = CaptionButton(panel, "btnNo", {{0.5f, 0}, {120, 60}, {200, 70}},
                               platform::TrNoop("NO"), L::kCyan);
  // The close cross, a sign in every language.
  share->btnClose = Button(panel, "btnClose", {{1, 1}, {-34, -34}, {52, 52}}, "X", L::kCarbonLight);
  // Button returns the button, not its text, so the text is looked up among the children. The
  // result is used unchecked: this relies on Button having made a text child.
  share->btnClose->gameObject()->GetComponentInChildren<platform::Text>()->verbatim = true;
  // Only the root goes dark. The presenter sits on the canvas above it, which stays active, so it
  // can switch the root on again.
  root->SetActive(false);
}

void BuildSignBoard() {
  GameObject* canvas = Canvas("SignCanvas", 20);
  auto* sign = canvas->AddComponent<car::Sign>();
  GameObject* root = Fill(canvas, "SignRoot");
  sign->uiRoot = root;
  Shade(root, "imgShade");
  auto* board = Panel(root, "imgSignBoard", {{0.5f, 0.5f}, {0, 0}, {1120, 470}})->gameObject();
  Caption(board, "txtSignTitle", {{0.5f, 1}, {0, -48}, {900, 56}},
          // TRANSLATORS: a reward board: a stamp for each day the player comes back
          platform::TrNoop("DAILY SIGN-IN"), 42);
  Caption(board, "txtSignHint", {{0.5f, 1}, {0, -96}, {900, 30}},
          platform::TrNoop("Come back every day: seven days, seven stamps"), 22, L::kGrey);
  for (int i = 0; i < car::Sign::kDays; ++i) {
    // The start and the step are worked out for seven cards: day 0 lies at -450, day 3 at 0 and
    // day 6 at 450. Cards 132 wide leave gaps of 18, and the outer edges at 516 fit the board's
    // half width of 560. Another number of days needs new figures here, and the test for the amber
    // last day below is fixed at 6 too.
    const float x = -450.0f + 150.0f * static_cast<float>(i);
    GameObject* card =
        Plate(board, "Day" + std::to_string(i), {{0.5f, 0.5f}, {x, 0}, {132, 170}}, L::kCarbonLight)
            ->gameObject();
    sign->txtDays.emplace_back(Label(card, "txtDay" + std::to_string(i),
                                     {{0.5f, 1}, {0, -26}, {120, 30}}, "", 24,
                                     i == 6 ? L::kAmber : L::kWhite));
    // A corner radius of 48 is half the side of 96, which makes the stamp a disc.
    GameObject* got =
        Plate(card, "Geted" + std::to_string(i), {{0.5f, 0.5f}, {0, -18}, {96, 96}}, L::kGreen, 48)
            ->gameObject();
    Caption(got, "txtGot" + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, {96, 40}},
            // TRANSLATORS: the stamp on a day of the sign-in board already collected
            platform::TrNoop("OK"), 32, L::kInk)
        ->shadowColor = {0, 0, 0, 0};
    // Same place and size as the stamp but added later, so it covers the stamp while both are
    // active. Neither is switched off in this loop.
    GameObject* locked =
        Plate(card, "Locked" + std::to_string(i), {{0.5f, 0.5f}, {0, -18}, {96, 96}}, L::kShade)
            ->gameObject();
    Caption(locked, "txtLocked" + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, {96, 30}},
            platform::TrNoop("LOCKED"), 18, L::kGrey);
    // The day labels, stamps and locks are appended once per pass, so index i means the same day
    // in all three lists. Skipping an entry for one day would shift the later ones.
    sign->Geteds.emplace_back(got);
    sign->Locked.emplace_back(locked);
  }
  sign->btnSign = CaptionButton(board, "btnSign", {{0.5f, 0}, {-130, 58}, {240, 72}},
                                // TRANSLATORS: a button: collect today's stamp on the sign-in board
                                platform::TrNoop("SIGN IN"), L::kCyan);
  sign->btnClose = CaptionButton(board, "btnClose", {{0.5f, 0}, {130, 58}, {240, 72}},
                                 platform::TrNoop("CLOSE"), L::kCarbonLight);
  // Runs last, once the lists are full and the buttons are set; the day labels have been empty
  // until now.
  sign->Relabel();
}

void BuildPromotion() {
  GameObject* canvas = Canvas("PromotionCanvas", 20);
  auto* promo = canvas->AddComponent<car::PopularizeViewPresenter>();
  GameObject* root = Fill(canvas, "PromotionRoot");
  promo->uiRoot = root;
  Shade(root, "imgShade");
  auto* panel = Panel(root, "imgPromotion", {{0.5f, 0.5f}, {0, 0}, {620, 470}})->gameObject();
  Caption(panel, "txtPromotionTitle", {{0.5f, 1}, {0, -44}, {560, 50}},
          // TRANSLATORS: the title of the window that shows the maker's other games
          platform::TrNoop("MORE FROM THE GARAGE"), 32, L::kAmber);
  auto* icon = Plate(panel, "TGIcon", {{0.5f, 0.5f}, {0, 24}, {300, 220}}, L::kWhite, 0);
  // Keeps a picture's proportions inside the 300 by 220 frame: a square one shows at 220 by 220
  // instead of being stretched.
  icon->preserveAspect = true;
  promo->TGIcon = icon;
  // The promoted game's own name, as its maker writes it.
  promo->TGXc = Label(panel, "TGXc", {{0.5f, 0.5f}, {0, -112}, {560, 36}}, "", 26);
  promo->TGXc->verbatim = true;
  promo->btnGame3 = CaptionButton(panel, "btnGame3", {{0.5f, 0}, {-130, 52}, {230, 66}},
                                  platform::TrNoop("GET IT"), L::kCyan);
  promo->btnClose = CaptionButton(panel, "btnClose", {{0.5f, 0}, {130, 52}, {230, 66}},
                                  platform::TrNoop("CLOSE"), L::kCarbonLight);
  root->SetActive(false);
}

}  // namespace

void BuildMenuCanvases() {
  BuildScreenServices();
  GameObject* canvas = Canvas("MenuCanvas");
  auto* menu = canvas->AddComponent<car::MenuViewPresenter>();
  GameObject* root = Fill(canvas, "MenuRoot");
  menu->uiRoot = root;
  // The name block, top left, on a slanted red strip.
  Plate(root, "imgTitleStrip", {{0, 1}, {0, -128}, {560, 8}, {0, 0.5f}}, L::kRed, 0);
  // The game's name, the same in every language.
  Label(root, "txtTitle", {{0, 1}, {60, -76}, {600, 96}, {0, 0.5f}}, "REDLINE", 88, L::kWhite,
        platform::TextAnchor::MiddleLeft)
      ->verbatim = true;
  Caption(root, "txtSubtitle", {{0, 1}, {64, -156}, {600, 36}, {0, 0.5f}},
          // TRANSLATORS: under the game's name on the car variant's menu
          platform::TrNoop("STREET CARS"), 28, L::kCyan, platform::TextAnchor::MiddleLeft);
  // The profile, bottom left.
  auto* profile = Panel(root, "imgProfile", {{0, 0}, {40, 40}, {420, 110}, {0, 0}})->gameObject();
  // The panel's pivot is its own bottom left corner, so the offset of 40, 40 is a plain margin
  // from the screen's corner. Inside, the two values span 24 to 214 and 220 to 410 of the 420
  // width, so wider numbers have little room to grow.
  Caption(profile, "txtCoinsCaption", {{0, 1}, {24, -34}, {160, 30}, {0, 0.5f}},
          platform::TrNoop("COINS"), 20, L::kGrey, platform::TextAnchor::MiddleLeft);
  // Neither this value nor the best score below is stored in a field of the menu, so code that
  // updates them has to find them in the tree.
  Label(profile, "txtCoins", {{0, 1}, {24, -72}, {190, 40}, {0, 0.5f}}, "0", 34, L::kAmber,
        platform::TextAnchor::MiddleLeft);
  Caption(profile, "txtBestCaption", {{0, 1}, {220, -34}, {180, 30}, {0, 0.5f}},
          platform::TrNoopC("best score", "BEST"), 20, L::kGrey, platform::TextAnchor::MiddleLeft);
  Label(profile, "txtBest", {{0, 1}, {220, -72}, {190, 40}, {0, 0.5f}}, "0", 34, L::kWhite,
        platform::TextAnchor::MiddleLeft);
  // The actions, a column on the right.
  menu->btnPlay = CaptionButton(root, "btnPlay", {{1, 0.5f}, {-210, 110}, {340, 110}},
                                platform::TrNoop("PLAY"), L::kCyan, 48);
  menu->btnSign = CaptionButton(root, "btnDaily", {{1, 0.5f}, {-210, -10}, {340, 74}},
                                platform::TrNoop("DAILY SIGN-IN"), L::kCarbonLight, 26);
  menu->btnMore = CaptionButton(root, "btnMore", {{1, 0.5f}, {-210, -100}, {340, 74}},
                                platform::TrNoop("MORE GAMES"), L::kCarbonLight, 26);
  menu->btnExit = CaptionButton(root, "btnExit", {{1, 0.5f}, {-210, -190}, {340, 74}},
                                platform::TrNoop("QUIT"), L::kRed, 26);
  // The desktop's settings pages, also reachable from the pause menu.
  menu->btnControls = CaptionButton(root, "btnMenuControls", {{1, 0.5f}, {-297, -280}, {166, 62}},
                                    platform::TrNoop("CONTROLS"), L::kCarbonLight, 22);
  // The two small buttons together are as wide as the column above: -380 to -214 and -206 to -40
  // from the right edge, against -380 to -40 for the 340 wide buttons. Change one width and the
  // other offsets must follow.
  menu->btnDisplay = CaptionButton(root, "btnMenuDisplay", {{1, 0.5f}, {-123, -280}, {166, 62}},
                                   platform::TrNoop("DISPLAY"), L::kCarbonLight, 22);
  // The overlay while the garage loads.
  GameObject* overlay = Fill(canvas, "imgLoading");
  // The overlay hangs from the canvas beside the menu's root, not under it, so it can show whether
  // or not the root is active. Being added after the root, it also draws over it.
  overlay->AddComponent<platform::Image>()->color = L::kInk;
  Caption(overlay, "txtLoading", {{0.5f, 0.5f}, {0, 0}, {600, 60}},
          platform::TrNoop("LOADING GARAGE"), 40, L::kCyan);
  menu->go = overlay;
  overlay->SetActive(false);

  // The quit dialog, sign board and promotion use canvas order 20 and the settings pages 14, so
  // those three lie above the settings whatever the order of these calls.
  BuildQuitDialog();
  BuildSettingsScreens(14);  // over the menu
  BuildSignBoard();
  BuildPromotion();
}

}  // namespace content::car_ui
