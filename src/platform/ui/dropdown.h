#pragma once
// Dropdowns: a choice among text options. A click opens a list of the options
// on top of everything (one button per option, named "Item <index>"); choosing
// one sets the value and closes the list, and a press outside the list or the
// back key closes it without change.

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace platform {

class Dropdown : public Selectable {
 public:
  Dropdown() = default;
  // A copy is closed: the open list belongs to the original.
  Dropdown(const Dropdown& o)
      : Selectable(o),
        options(o.options),
        captionText(o.captionText),
        listColor(o.listColor),
        itemColor(o.itemColor),
        itemTextColor(o.itemTextColor),
        itemHeight(o.itemHeight),
        itemFontSize(o.itemFontSize),
        value_(o.value_) {}
  Dropdown& operator=(const Dropdown&) = delete;

  std::vector<std::string> options;
  // Shows the chosen option's text.
  Ref<Text> captionText;
  UiEvent<int> onValueChanged;

  // Look of the opened list.
  Color listColor = Color::Rgb(40, 44, 52, 245);
  Color itemColor = Color::Rgb(64, 70, 82);
  Color itemTextColor{1, 1, 1, 1};
  float itemHeight = 56;  // canvas units
  int itemFontSize = 26;

  int value() const { return value_; }
  // Clamped to the options; notifies when the value changes.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void RefreshShownValue();

  bool isExpanded() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();
  // The list object while expanded (its buttons are "Item 0", "Item 1"...).
  GameObject* listObject() const { return list_.get(); }

  void OnPointerClick(const PointerEvent& e) override;
  void OnSubmit() override;
  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void Set(int v, bool notify);
  int value_ = 0;
  Ref<GameObject> list_;
};

}  // namespace platform
