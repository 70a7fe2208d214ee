#pragma once
// Showing and switching the parts a menu or panel component was handed in the scene. Any of them
// may be unset (the scene left it out, or it is gone): then nothing happens.
//
//   parts::Show(longpress_to_challenge, true);   // a scene object, activated
//   parts::Switch(buttonBackImage, false);        // a component, enabled or not

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace parts {

inline void Show(const platform::Ref<platform::Object>& object, bool shown) {
    if (platform::Object* o = object.Get()) o->SetActive(shown);
}

template <class T>
void Switch(const platform::Ref<T>& component, bool on) {
    if (T* c = component.Get()) c->SetEnabled(on);
}

template <class T>
bool SwitchedOn(const platform::Ref<T>& component) {
    const T* c = component.Get();
    return c != nullptr && c->enabled();
}

}  // namespace parts
