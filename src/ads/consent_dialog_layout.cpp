// A plain layout of the consent dialog: a panel with a question and four
// buttons. The screens may dress it; ConsentUI only needs the names. The
// words are keyed, so the dialog speaks the player's language and follows a
// change of it.

#include "ads/consent_ui.h"
#include "platform/i18n/translate.h"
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

void Label(GameObject* parent, const char* name, platform::TextKey text, int fontSize,
           Color color) {
  GameObject* go = GameObject::Create(name, &parent->transform());
  go->AddComponent<RectTransform>()->Stretch(12, 8, 12, 8);
  auto* label = go->AddComponent<platform::Text>();
  label->SetKey(text);
  label->fontSize = fontSize;
  label->color = color;
}

void AddButton(GameObject* panel, const char* name, platform::TextKey text, Vec2 position,
               Vec2 size, Color color) {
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
        // TRANSLATORS: the advert consent dialog's question; its answers are "Yes,
        // personalised" and "No, thanks"
        platform::TrNoop("Can we use your data to show you adverts that suit you? You can also "
                         "choose adverts that are not personalised."),
        28, Color::Rgb(30, 30, 30));

  // TRANSLATORS: the consent dialog's answers: adverts chosen for the player, or not
  AddButton(panel, "btnConsentYes", platform::TrNoop("Yes, personalised"), {-170, -40}, {300, 70},
            Color::Rgb(40, 150, 70));
  AddButton(panel, "btnConsentNo", platform::TrNoop("No, thanks"), {170, -40}, {300, 70},
            Color::Rgb(90, 90, 100));
  AddButton(panel, "btnConsentAbout", platform::TrNoop("Privacy policy"), {0, -140}, {300, 56},
            Color::Rgb(60, 110, 190));
  // A cross closes, in every language.
  AddButton(panel, "btnConsentClose", "X", {350, 180}, {56, 56}, Color::Rgb(180, 60, 60));
  if (GameObject* cross = panel->FindChild("btnConsentClose/txtLabel"))
    cross->GetComponent<platform::Text>()->verbatim = true;

  auto* ui = canvasObject->AddComponent<ConsentUI>();
  ui->consentObj = panel;
  ui->closeObj = panel->FindChild("btnConsentClose");
  panel->SetActive(false);
  ui->Attach();
  return ui;
}

}  // namespace ads
