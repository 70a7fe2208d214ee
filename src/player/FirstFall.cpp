#include "player/FirstFall.h"

#include "platform/core/Object.h"
#include "player/Data.h"

FirstFall& FirstFall::Of(Data& data) {
    if (FirstFall* own = data.GetComponent<FirstFall>()) return *own;
    FirstFall& own = data.object().AddComponent<FirstFall>();
    own.Watch(data);
    return own;
}

void FirstFall::Watch(Data& data) {
    data.OnDie.AddListener(this, [this, &data] { Fall(data); });
    data.OnHealthChange.AddListener(this, &FirstFall::HealthChanged);
}

void FirstFall::Fall(Data& data) {
    if (fallen_) return;
    fallen_ = true;
    first_ = &data;
    onFirstFall.Invoke(data);
}

void FirstFall::HealthChanged(Data& data) {
    // Only the fallen fighter rising again re-arms: the other one's health keeps changing while the
    // end sequence plays.
    if (fallen_ && first_.Get() == &data && data.currentHealth > 0.0f) {
        fallen_ = false;
        first_.Reset();
    }
}
