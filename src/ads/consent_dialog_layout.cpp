// A plain layout of the consent dialog: a panel with a question and four
// buttons. The screens may dress it; ConsentUI only needs the names.

#include "ads/consent_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ads {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;

namespace {

GameObject* Element(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* go = GameObject::Create(name, &parent->transform());
  go->AddComponent<RectTransform>()->Place(anchor, position, size);
  return go;
}

// The text gets a child object of its own that stretches with `parent`, so callers size the parent
// and the label follows.
void Label(GameObject* parent, const char* name, const char* text, int fontSize, Color color) {
  GameObject* go = GameObject::Create(name, &parent->transform());
  go->AddComponent<RectTransform>()->Stretch(12, 8, 12, 8);
  auto* label = go->AddComponent<platform::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
}

// No click handler is set here. ConsentUI::Attach looks the button up by `name`, so a name that
// differs from its bindings leaves the button without an action.
void AddButton(GameObject* panel, const char* name, const char* text, Vec2 position, Vec2 size,
               Color color) {
  GameObject* go = Element(name, panel, {0.5f, 0.5f}, position, size);
  go->AddComponent<platform::Image>()->color = color;
  go->AddComponent<platform::Button>();
  Label(go, "txtLabel", text, 26, Color::Rgb(255, 255, 255));
}

}  // namespace

ConsentUI* BuildConsentDialog(GameObject* canvasObject) {
  GameObject* panel = GameObject::Create("ConsentPanel", &canvasObject->transform());
  panel->AddComponent<RectTransform>()->Stretch();
  panel->AddComponent<platform::Image>()->color = Color::Rgb(0, 0, 0, 170);

  GameObject* box = Element("imgConsentBox", panel, {0.5f, 0.5f}, {0, 0}, {760, 420});
  box->AddComponent<platform::Image>()->color = Color::Rgb(245, 245, 240);
  GameObject* question = Element("txtConsent", box, {0.5f, 1.0f}, {0, -110}, {700, 180});
  Label(question, "txtQuestion",
        "Can we use your data to show you adverts that suit you? You can also choose adverts "
        "that are not personalised.",
        28, Color::Rgb(30, 30, 30));

  // The two answers share a row: their centres are 340 apart (-170 and 170) and each is 300 wide,
  // which leaves a gap of 40.
  AddButton(panel, "btnConsentYes", "Yes, personalised", {-170, -40}, {300, 70},
            Color::Rgb(40, 150, 70));
  AddButton(panel, "btnConsentNo", "No, thanks", {170, -40}, {300, 70}, Color::Rgb(90, 90, 100));
  AddButton(panel, "btnConsentAbout", "Privacy policy", {0, -140}, {300, 56},
            Color::Rgb(60, 110, 190));
  AddButton(panel, "btnConsentClose", "X", {350, 180}, {56, 56}, Color::Rgb(180, 60, 60));

  // The panel is not known yet when the component is created, so an Attach run at that point
  // returns without binding anything; the call below does the wiring.
  auto* ui = canvasObject->AddComponent<ConsentUI>();
  ui->consentObj = panel;
  // Must be set before Attach, which may show the dialog at once and then decides whether this
  // button is visible.
  ui->closeObj = panel->FindChild("btnConsentClose");
  // Hiding comes before Attach because Attach may apply an early show request; hiding afterwards
  // would lose that request.
  panel->SetActive(false);
  ui->Attach();
  return ui;
}

}  // namespace ads
