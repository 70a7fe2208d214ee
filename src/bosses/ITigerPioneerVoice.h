#pragma once
// The one Tiger Vanguard cue its controller plays itself: the mid-fight line when the player's
// rock solid knocks him out. His cue component (TigerPioneerAudio) implements it; every other cue
// of his is called by his animations.

class ITigerPioneerVoice {
  public:
    ITigerPioneerVoice() = default;
    virtual ~ITigerPioneerVoice() = default;
    ITigerPioneerVoice(const ITigerPioneerVoice&) = delete;
    ITigerPioneerVoice& operator=(const ITigerPioneerVoice&) = delete;

    virtual void PlayDialogueMidHurtAudio() = 0;
};
