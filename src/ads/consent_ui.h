#pragma once
// The consent dialog: personalised adverts yes or no, a link to the privacy
// policy, and a close button that is offered only once a choice exists.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace ads {

class ConsentUI : public platform::Component {
 public:
  // The live dialog, set when the component is created.
  static inline platform::Ref<ConsentUI> consentUI;
  platform::Ref<platform::GameObject> consentObj;  // the dialog's panel
  platform::Ref<platform::GameObject> closeObj;    // its close button

  void OnCreated() override;

  void ShowConsent(bool bShow, bool bShowClose);
  // Shows or hides through the live dialog; a request made before the dialog
  // exists is kept and applied when it is created.
  static void Show(bool bShow, bool bShowClose);

  // Button handlers.
  void ConsentYes();
  void ConsentNo();
  void ConsentAbout();
  void ConsentClose();

  // Wires the buttons found by name under the panel ("btnConsentYes",
  // "btnConsentNo", "btnConsentAbout", "btnConsentClose") and applies a show
  // request made before the dialog existed. Runs when created; a builder that
  // sets the panel afterwards calls it again.
  void Attach();

 private:
  struct Request {
    bool show;
    bool close;
  };
  bool bound_ = false;
  static inline bool hasEarlyRequest_ = false;
  static inline Request earlyRequest_{false, false};
};

// A plain dialog panel under `canvasObject` (a canvas) with the four buttons,
// and the ConsentUI on `canvasObject` wired to it. The panel starts hidden.
ConsentUI* BuildConsentDialog(platform::GameObject* canvasObject);

}  // namespace ads
