#pragma once
// The first fall among the fighters it watches. A fighter's record raises OnDie again for every
// blow that lands on it at 0 health and for every physics step it spends outside the arena; what
// must happen once per fall (a death animation, a death cry, the end of the battle, the timer's
// stop) listens here instead and is told once, with the record that fell.
//
//   FirstFall& end = manager.AddComponent<FirstFall>();
//   end.Watch(playerData);
//   end.Watch(bossData);                      // the battle ends with whichever falls first
//   end.onFirstFall.AddListener(...);
//
// The fall stays decided until the record that fell has health again (the new-game channel fills
// it); a later fall of any watched record then counts anew.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

class Data;

class FirstFall : public platform::Component {
  public:
    platform::SceneEvent<Data&> onFirstFall;

    // The fall guard on the fighter's own object that watches its record alone, added on first use.
    static FirstFall& Of(Data& data);

    // Listens to the record's OnDie and OnHealthChange for as long as this component lives.
    void Watch(Data& data);
    bool fallen() const { return fallen_; }
    // The record that fell first, while it lives; nullptr before any fall.
    Data* first() const { return first_.Get(); }

  private:
    void Fall(Data& data);
    void HealthChanged(Data& data);

    bool fallen_ = false;
    platform::Ref<Data> first_;
};
