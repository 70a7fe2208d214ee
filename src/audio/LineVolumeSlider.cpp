/*
 * Links a slider to one volume line: enabling loads the stored value, and moving it saves and
 * applies the new one.
 */
#include "audio/LineVolumeSlider.h"

#include "audio/WorldMixer.h"
#include "platform/ui/Slider.h"

void LineVolumeSlider::OnCreate() {
    if (mixer == nullptr) mixer = WorldMixer(*this);
    slider_ = GetComponent<platform::Slider>();
    if (slider_ != nullptr) slider_->onValueChanged.AddListener(this, &LineVolumeSlider::OnMoved);
}

void LineVolumeSlider::OnEnable() {
    // A notifying set would run OnMoved and write the settings again on each showing.
    if (slider_ != nullptr) slider_->SetValueWithoutNotify(StoredLineVolume(line));
}

void LineVolumeSlider::OnMoved(float value) {
    if (mixer != nullptr) SetLineVolume(*mixer, line, value);
}
